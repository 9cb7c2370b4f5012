/*
 * Times the SNMP table editor dialog on a 512-rule configuration: opening it, checking and saving
 * through its OK button, pasting 512 rules from the clipboard, and undoing that paste.
 * FullConfiguration creates a program state in a temporary folder, opens a Bench configuration in
 * it and writes its ParGen and table files once; configuration() shares that instance. The open
 * and save benchmarks time only their own step and divide it by one cached QDomDocument parse of
 * the table file. PasteSetup gives each paste benchmark a prepared dialog, the clipboard text and
 * the current cell.
 */
#include "OfflineServices.h"
#include "core/program/ProgramState.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/WidgetLookup.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

// Goals: opening the editor on a full table (prepareToShow, reading included) within 4 times what
// QDomDocument alone needs to parse the same file, and checking plus saving it within 3 times.
// The editor benchmarks report that ratio as the counter "x_dom_parse". Pasting 512 rules from
// the clipboard and undoing that paste: each under 50 ms.

namespace {

using Clock = std::chrono::steady_clock;

// A configuration whose table holds 512 valid rules, every attribute filled.
struct FullConfiguration
{
    // programFolder is declared before state, so it exists and has a path when ProgramState is
    // constructed.
    FullConfiguration() : state(programFolder.path())
    {
        state.catalog.useDefaultTexts();
        // The configuration folder is made and opened before the two files are written to the
        // paths the state then reports.
        QDir().mkpath(state.configurationFolder(QStringLiteral("Bench")));
        state.openConfiguration(QStringLiteral("Bench"));
        QFile parGenFile(state.parGenPath());
        parGenFile.open(QIODevice::WriteOnly);
        // Input 200 bytes and output 244 bytes.
        parGenFile.write("<Par_Gen><PROFIBUS_Slave_NB_IN>200</PROFIBUS_Slave_NB_IN>"
                         "<PROFIBUS_Slave_NB_OUT>244</PROFIBUS_Slave_NB_OUT></Par_Gen><!--SW_VERSION = 1.000-->");
        QFile table(state.snmpManagerPath());
        table.open(QIODevice::WriteOnly);
        table.write("<SNMP_Agent_Access>");
        for (int row = 1; row <= 512; ++row) {
            table.write(QStringLiteral("<row Enable=\"Y\" IP_Address=\"192.168.%1.%2\" Version=\"2\" "
                                       "Community_String=\"Public\" OID=\"1.3.6.1.4.1.2021.10.1.3.%3\" Type=\"Int\" "
                                       "Mode=\"%4\" On_Change=\"N\" On_Command=\"N\" On_Timer=\"Y\" Time=\"1000\" "
                                       "Position=\"%5\" Number_Bytes=\"2\" ConvertFrom=\"Float * 10\" "
                                       "Mnemonic=\"Rule number %3 of the pump station\"/>")
                            .arg(row / 256)
                            .arg(row % 256)
                            .arg(row)
                            .arg(row % 2 ? QStringLiteral("Get") : QStringLiteral("Set"))
                            .arg(row % 120)
                            .toUtf8());
        }
        table.write("</SNMP_Agent_Access><!--SW_VERSION = 1.000-->");
    }

    QTemporaryDir programFolder;
    ProgramState state;
    // Built with true, so every question the dialog asks is answered yes.
    OfflineServices offline{true};
    // Bound to the member declared just above, which lives as long as this struct.
    Services &services = offline.services();
};

FullConfiguration &configuration()
{
    static FullConfiguration instance;
    return instance;
}

void parseWithDom(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    const bool parsed = bool(document.setContent(&file));
    benchmark::DoNotOptimize(parsed);
}

// The time of one plain parse, measured once and shared by the editor benchmarks.
double domParseSeconds()
{
    // Measured on the first call only: 20 untimed warm-up parses, then the mean of 200.
    static const double seconds = [] {
        const QString path = configuration().state.snmpManagerPath();
        for (int i = 0; i < 20; ++i)
            parseWithDom(path);
        constexpr int Runs = 200;
        const auto start = Clock::now();
        for (int i = 0; i < Runs; ++i)
            parseWithDom(path);
        return std::chrono::duration<double>(Clock::now() - start).count() / Runs;
    }();
    return seconds;
}

void reportRatio(benchmark::State &state, Clock::duration measured)
{
    const double perIteration = std::chrono::duration<double>(measured).count() / double(state.iterations());
    state.counters["x_dom_parse"] = perIteration / domParseSeconds();
}

void BM_QDomDocumentParse512Rows(benchmark::State &state)
{
    const QString path = configuration().state.snmpManagerPath();
    for (auto _ : state)
        parseWithDom(path);
}
BENCHMARK(BM_QDomDocumentParse512Rows)->Unit(benchmark::kMillisecond);

void BM_SnmpEditorFormShow512Rows(benchmark::State &state)
{
    FullConfiguration &config = configuration();
    domParseSeconds();
    SnmpTableDialog dialog(config.state, config.services, nullptr);
    Clock::duration measured{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // Only prepareToShow falls inside the benchmark's own clock, which the ratio uses instead
        // of the framework's time.
        const bool opened = dialog.prepareToShow();
        measured += Clock::now() - start;
        benchmark::DoNotOptimize(opened);
    }
    reportRatio(state, measured);
}
BENCHMARK(BM_SnmpEditorFormShow512Rows)->Unit(benchmark::kMillisecond);

void BM_SnmpEditorValidateAndSave512Rows(benchmark::State &state)
{
    FullConfiguration &config = configuration();
    domParseSeconds();
    SnmpTableDialog dialog(config.state, config.services, nullptr);
    dialog.prepareToShow();
    Clock::duration measured{};
    for (auto _ : state) {
        // Reset first, so a result of Accepted can only come from this click.
        dialog.setResult(QDialog::Rejected);
        const auto start = Clock::now();
        widget<PictureButton>(dialog, "okButton")->click();
        measured += Clock::now() - start;
        // Accepted is taken as proof that the table passed its checks and was saved.
        if (dialog.result() != QDialog::Accepted)
            state.SkipWithError("the table did not pass its checks or was not saved");
    }
    reportRatio(state, measured);
}
BENCHMARK(BM_SnmpEditorValidateAndSave512Rows)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The clipboard's text of 512 rules from a spreadsheet, every one different from the table's, to
// be pasted at row 1 over the IP Address column and the columns right of it.
QString spreadsheetRules()
{
    QString text;
    for (int row = 1; row <= 512; ++row) {
        text +=
            QStringLiteral("10.1.%1.%2\t2\tPrivate\t1.3.6.1.4.1.9.%3\tInt\tGet\tN\tY\t500\t%4\t2\tNone\tpasted %3\n")
                .arg(row / 256)
                .arg(row % 256)
                .arg(row)
                .arg(row % 120);
    }
    return text;
}

// The editor with its clipboard loaded and the current cell where the paste goes.
struct PasteSetup
{
    PasteSetup() : dialog(configuration().state, configuration().services, nullptr)
    {
        dialog.prepareToShow();
        QGuiApplication::clipboard()->setText(spreadsheetRules());
        // The paste lands at the current cell, row 1 and column 2 of the model.
        widget<GridView>(dialog, "grid")->setCurrentIndex(dialog.model().indexOf(1, 2));
        paste = dialog.findChild<QAction *>(QStringLiteral("pasteAction"));
        undo = dialog.findChild<QAction *>(QStringLiteral("undoAction"));
    }
    // Only the last row's text is checked: "pasted 512" there means the whole paste landed.
    bool pasted() { return dialog.table().cell(512, 15) == QStringLiteral("pasted 512"); }

    SnmpTableDialog dialog;
    QAction *paste = nullptr;
    QAction *undo = nullptr;
};

// Goal: under 50 ms.
void BM_SnmpEditorPaste512Rows(benchmark::State &state)
{
    PasteSetup setup;
    for (auto _ : state) {
        setup.paste->trigger();
        // The check and the undo are paused out of the timing, so every iteration pastes over the
        // original table.
        state.PauseTiming();
        if (!setup.pasted())
            state.SkipWithError("the paste did not land");
        setup.undo->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SnmpEditorPaste512Rows)->Unit(benchmark::kMillisecond);

// Goal: under 50 ms.
void BM_SnmpEditorUndoPaste512Rows(benchmark::State &state)
{
    PasteSetup setup;
    for (auto _ : state) {
        state.PauseTiming();
        // The paste is untimed; only the undo that follows is measured.
        setup.paste->trigger();
        state.ResumeTiming();
        setup.undo->trigger();
        state.PauseTiming();
        // If the last row still reads "pasted 512", the undo did not restore it.
        if (setup.pasted())
            state.SkipWithError("the undo left the paste");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SnmpEditorUndoPaste512Rows)->Unit(benchmark::kMillisecond);

} // namespace
