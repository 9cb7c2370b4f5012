/*
 * Runs each of six saving actions once per disk fault kind, eighteen cases in all, through the
 * real windows of an AppHarness. The fixture writes settings naming the Plant configuration before
 * the harness starts, so every action saves into a known active configuration folder. The test
 * writes a previous file at the action's target and snapshots its folder. It then hands attempt
 * two callbacks: breakDisk applies the DiskFault and snapshots the folder it affects, and between
 * checks the single failure prompt and the untouched folders before lifting the fault. Afterwards
 * the target must hold what check expects, and the folder must differ from the first snapshot in
 * the target alone.
 */
#include "gui/AppHarness.h"
#include "gui/ModalDriver.h"
#include "support/DiskFault.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include "core/gsd/GsdText.h"
#include "core/image/ConfigurationImage.h"
#include "core/params/ParGenDocument.h"
#include "core/program/SettingsFile.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/widgets/PictureButton.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

// Each window's save, through the window, on a disk that fails: the user is told once which file
// failed and why, the previous file stays, nothing is left beside it, and the same action works
// as soon as the fault is gone.

namespace {

using Kind = ScriptedPrompts::Kind;

// Name of the configuration the fixture creates and makes active.
const QString Configuration = QStringLiteral("Plant");
// Smaller than any file the program writes, so the disk stops part way through each.
constexpr qint64 SizeLimit = 64;

// One user action that saves a file. `attempt` saves twice as the user would: it calls `breakDisk`
// just before the first save is started and expects the failure it brings, then calls `between`,
// which lifts the fault, before the second save. `check` then looks at what that save wrote.
struct Action
{
    const char *name;
    std::function<QString(AppHarness &)> target;
    std::function<void(AppHarness &)> writePrevious;
    std::function<void(AppHarness &, ModalDriver &, const std::function<void()> &breakDisk,
                       const std::function<void()> &between)>
        attempt;
    std::function<void(AppHarness &)> check;
};

// Builds a full value list in elementNames order, each element at its default except the input
// byte count, which takes bytesIn; the parameters action saves 10 as the previous file and expects
// 20 after typing it.
QStringList parGenValues(const QString &bytesIn)
{
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(ParGenDocument::defaultValue(name));
    values[ParGenDocument::elementNames().indexOf(QStringLiteral("PROFIBUS_Slave_NB_IN"))] = bytesIn;
    return values;
}

// Fills one rule row through the model as an edit would: the six values land in consecutive
// columns starting at IpAddress, then the OnTimer box is ticked and timer, position, byte count
// and conversion are set.
void setRule(SnmpTableDialog &dialog, int row, const QString &address)
{
    using namespace SnmpColumns;
    GridTableModel &model = dialog.model();
    const QStringList values = {address, "2", "Public", "1.3.6.1.2.1.1.5.0", "Int", "Get"};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(model.setData(model.indexOf(row, IpAddress + i), values[i], Qt::EditRole));
    model.setData(model.indexOf(row, OnTimer), Qt::Checked, Qt::CheckStateRole);
    const std::pair<int, const char *> rest[] = {
        {Time, "1000"}, {Position, "0"}, {NumBytes, "2"}, {SnmpColumns::ConvertFrom, "None"}};
    for (const auto &[column, text] : rest)
        ASSERT_TRUE(model.setData(model.indexOf(row, column), QString::fromLatin1(text), Qt::EditRole));
}

// Serialises the settings into memory with SettingsFile::write, giving the exact bytes a good save
// must leave on disk.
QByteArray settingsBytes(const ProgramSettings &settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(SettingsFile::write(settings, buffer));
    return buffer.data();
}

QString gsdPath(AppHarness &app)
{
    return app.path(QStringLiteral("Out/device.gsd"));
}

// Scripts the prompts one press brings, in the order they come: the file name answered with the
// GSD path, then an overwrite question answered yes when that file already exists, and on the
// failing press one failure message. Both presses see an existing file, since writePrevious writes
// one.
void pressGsd(AppHarness &app, bool fails)
{
    app.prompts.expect(Kind::SaveFileName, gsdPath(app));
    if (QFileInfo::exists(gsdPath(app)))
        app.prompts.expectQuestion(true);
    if (fails)
        app.prompts.expect(Kind::Failure);
    widget<PictureButton>(app.main(), "gsdButton")->click();
}

const std::vector<Action> &actions()
{
    static const std::vector<Action> all = {
        {"CloseTheMainWindow", [](AppHarness &app) { return app.state.settingsFilePath(); }, [](AppHarness &) {},
         [](AppHarness &app, ModalDriver &, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             // Shown first so that isVisible below proves the close took effect.
             app.main().show();
             breakDisk();
             app.prompts.expect(Kind::Failure);
             EXPECT_TRUE(app.main().close()) << "the window closes even when its settings cannot be kept";
             EXPECT_FALSE(app.main().isVisible());
             between();
             app.main().show();
             EXPECT_TRUE(app.main().close());
         },
         [](AppHarness &app) {
             EXPECT_EQ(readFileBytes(app.state.settingsFilePath()), settingsBytes(app.state.settings));
         }},
        {"ConfirmTheOptions", [](AppHarness &app) { return app.state.settingsFilePath(); }, [](AppHarness &) {},
         [](AppHarness &app, ModalDriver &driver, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             // The handler runs once the options dialog is up; the fault starts there, so only the
             // save that accept brings meets it.
             driver.expect([&](QDialog &dialog) {
                 breakDisk();
                 app.prompts.expect(Kind::Failure);
                 dialog.accept();
             });
             widget<PictureButton>(app.main(), "optionsButton")->click();
             between();
             driver.expect([](QDialog &dialog) { dialog.accept(); });
             widget<PictureButton>(app.main(), "optionsButton")->click();
         },
         [](AppHarness &app) {
             EXPECT_EQ(readFileBytes(app.state.settingsFilePath()), settingsBytes(app.state.settings));
         }},
        {"CommunicationParametersOk", [](AppHarness &app) { return app.state.parGenPath(); },
         [](AppHarness &app) { ParGenDocument::save(parGenValues(QStringLiteral("10")), app.state.parGenPath()); },
         [](AppHarness &app, ModalDriver &driver, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             driver.expect([&](QDialog &dialog) {
                 // The modal driver hands over a QDialog; this action opens the parameters editor,
                 // so the cast is to that type.
                 auto &parametersDialog = static_cast<ParametersDialog &>(dialog);
                 EXPECT_EQ(widget<QLineEdit>(parametersDialog, "inputBytesEdit")->text(), QStringLiteral("10"));
                 // Typing 20 over the previous 10 makes a change whose saved file check can tell
                 // from the old one.
                 widget<QLineEdit>(parametersDialog, "inputBytesEdit")->setText(QStringLiteral("20"));
                 breakDisk();
                 app.prompts.expect(Kind::Failure);
                 widget<PictureButton>(parametersDialog, "okButton")->click();
                 EXPECT_TRUE(parametersDialog.isVisible()) << "the dialog stays open with what was typed";
                 EXPECT_EQ(widget<QLineEdit>(parametersDialog, "inputBytesEdit")->text(), QStringLiteral("20"));
                 between();
                 // The second OK is pressed in the same dialog, which is still open with the typed
                 // 20.
                 widget<PictureButton>(parametersDialog, "okButton")->click();
                 EXPECT_FALSE(parametersDialog.isVisible());
                 EXPECT_EQ(parametersDialog.result(), QDialog::Accepted);
             });
             widget<PictureButton>(app.main(), "parametersButton")->click();
         },
         [](AppHarness &app) {
             // The expected bytes come from ParGenDocument::write with the typed value, so the
             // file must match that writer byte for byte.
             EXPECT_EQ(readFileBytes(app.state.parGenPath()), [] {
                 QBuffer buffer;
                 buffer.open(QIODevice::WriteOnly);
                 ParGenDocument::write(parGenValues(QStringLiteral("20")), buffer);
                 return buffer.data();
             }());
         }},
        {"SnmpTableOk", [](AppHarness &app) { return app.state.snmpManagerPath(); },
         [](AppHarness &app) {
             // The previous document: a reset table with one address in row 1, which the dialog
             // must show on opening.
             GridTable table = SnmpColumns::createTable();
             SnmpColumns::resetRows(table);
             table.setCell(1, SnmpColumns::IpAddress, QStringLiteral("10.0.0.1"));
             SnmpManagerDocument::save(table, app.state.snmpManagerPath());
         },
         [](AppHarness &app, ModalDriver &driver, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             driver.expect([&](QDialog &dialog) {
                 auto &snmp = static_cast<SnmpTableDialog &>(dialog);
                 EXPECT_EQ(snmp.table().cell(1, SnmpColumns::IpAddress), QStringLiteral("10.0.0.1"));
                 // Row 1 is rewritten and row 2 added, so the save holds two rules.
                 setRule(snmp, 1, QStringLiteral("10.0.0.2"));
                 setRule(snmp, 2, QStringLiteral("10.0.0.3"));
                 breakDisk();
                 app.prompts.expect(Kind::Failure);
                 widget<PictureButton>(snmp, "okButton")->click();
                 EXPECT_TRUE(snmp.isVisible()) << "the editor stays open with the rules";
                 EXPECT_EQ(snmp.table().cell(2, SnmpColumns::IpAddress), QStringLiteral("10.0.0.3"));
                 between();
                 widget<PictureButton>(snmp, "okButton")->click();
                 EXPECT_FALSE(snmp.isVisible());
                 EXPECT_EQ(snmp.result(), QDialog::Accepted);
             });
             widget<PictureButton>(app.main(), "snmpTableButton")->click();
         },
         [](AppHarness &app) {
             const auto rows = SnmpManagerDocument::read(app.state.snmpManagerPath());
             // Table rows 1 and 2 come back in order as the two rules read from the file.
             ASSERT_EQ(rows.size(), 2);
             EXPECT_EQ(rows[0].attribute(QStringLiteral("IP_Address")), QStringLiteral("10.0.0.2"));
             EXPECT_EQ(rows[1].attribute(QStringLiteral("IP_Address")), QStringLiteral("10.0.0.3"));
         }},
        {"UpdateDevice",
         [](AppHarness &app) { return ConfigurationImage::filePath(app.state.activeConfigurationFolder()); },
         [](AppHarness &app) {
             writeFileBytes(ConfigurationImage::filePath(app.state.activeConfigurationFolder()), "an earlier image");
         },
         [](AppHarness &app, ModalDriver &driver, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             breakDisk();
             app.prompts.expect(Kind::Failure);
             widget<PictureButton>(app.main(), "updateDeviceButton")->click();
             // opened() lists the modal dialogs the driver saw; it must stay empty while the save
             // fails.
             EXPECT_TRUE(driver.opened().empty()) << "nothing goes to the device that is not on disk";
             between();
             // Once the disk is sound the update dialog opens, and the driver cancels it as soon
             // as it does.
             driver.expectAndCancel();
             widget<PictureButton>(app.main(), "updateDeviceButton")->click();
             EXPECT_EQ(driver.opened().size(), 1u) << "the update dialog opens once the image is saved";
         },
         [](AppHarness &app) {
             ConfigurationImage image;
             // Rebuilds the image from the same parameter and SNMP documents the action used,
             // giving the bytes the saved file must hold.
             image.buildImage(app.state.parGenPath(), app.state.snmpManagerPath());
             EXPECT_EQ(readFileBytes(ConfigurationImage::filePath(app.state.activeConfigurationFolder())),
                       image.bytes());
         }},
        {"ProfibusGsd", gsdPath,
         [](AppHarness &app) {
             // The parameter document supplies the GSD text's byte counts; the earlier GSD file is
             // what must survive the failed press.
             ParGenDocument::save(parGenValues(QStringLiteral("20")), app.state.parGenPath());
             writeFileBytes(gsdPath(app), "an earlier GSD file");
         },
         [](AppHarness &app, ModalDriver &, const std::function<void()> &breakDisk,
            const std::function<void()> &between) {
             breakDisk();
             pressGsd(app, true);
             between();
             pressGsd(app, false);
         },
         [](AppHarness &app) {
             const GsdByteCounts counts = GsdByteCounts::read(app.state.parGenPath());
             // The expected text is built from the counts read back from the parameter document,
             // not from fixed bytes.
             EXPECT_EQ(readFileBytes(gsdPath(app)), GsdText::bytes(counts));
         }},
    };
    return all;
}

// Parameters: an index into actions() and the kind of disk fault.
class FailingDiskGuiTest : public ::testing::TestWithParam<std::tuple<int, DiskFault::Kind>>
{
protected:
    void SetUp() override
    {
        ProgramSettings previous;
        previous.activeConfigurationName = Configuration;
        previous.deviceIpAddress = QStringLiteral("10.0.0.9");
        // Written before start so the program opens Plant as its active configuration; the assert
        // below checks that it did.
        SettingsFile::save(previous, m_app.state.settingsFilePath());
        m_app.makeConfiguration(Configuration);
        ASSERT_TRUE(QDir().mkpath(m_app.state.configurationFolder(Configuration) + QStringLiteral("/bin")));
        m_app.start();
        ASSERT_EQ(m_app.state.activeConfigurationFolder(), m_app.state.configurationFolder(Configuration));
    }

    AppHarness m_app;
};

TEST_P(FailingDiskGuiTest, TheUserIsToldOnceThePreviousFileStaysAndTheNextTryWorks)
{
    const Action &action = actions()[std::get<0>(GetParam())];
    const QString target = action.target(m_app);
    const QString folder = QFileInfo(target).absolutePath();
    action.writePrevious(m_app);
    ASSERT_TRUE(QFileInfo(target).isFile());

    // Snapshot of the target's folder before any fault; between and the final checks compare
    // against it.
    const auto before = folderSnapshot(folder);
    DiskFault disk(std::get<1>(GetParam()), target, SizeLimit);
    QMap<QString, QByteArray> duringFault;
    // The folder the fault affects can differ from the target's folder, so it is snapshotted
    // separately, right after the fault begins.
    const auto breakDisk = [&] {
        disk.apply();
        duringFault = folderSnapshot(disk.folderDuringFault());
    };
    const auto between = [&] {
        const QStringList failures = m_app.prompts.texts(Kind::Failure);
        // Exactly one failure message for the first save, naming the target with native separators
        // and the fault's reason.
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(target))) << failures[0].toStdString();
        EXPECT_TRUE(failures[0].contains(disk.reason())) << failures[0].toStdString();
        EXPECT_TRUE(m_app.prompts.allExpectedShown());
        // Unchanged since breakDisk, so the failed save left neither a partial nor a temporary
        // file.
        EXPECT_EQ(folderSnapshot(disk.folderDuringFault()), duringFault) << "nothing written, nothing left behind";
        disk.lift();
        EXPECT_EQ(folderSnapshot(folder), before) << "the previous file as it was";
        // Cleared so that the second save's prompts are counted alone.
        m_app.prompts.clear();
    };

    {
        // The driver is scoped to attempt and ends before the checks of the second save.
        ModalDriver driver;
        action.attempt(m_app, driver, breakDisk, between);
    }

    EXPECT_TRUE(m_app.prompts.texts(Kind::Failure).isEmpty()) << "the second save succeeds";
    EXPECT_TRUE(m_app.prompts.allExpectedShown());
    EXPECT_GT(QFileInfo(target).size(), SizeLimit) << "the size limit stopped the first save part way";
    action.check(m_app);
    auto after = folderSnapshot(folder);
    auto others = before;
    const QString name = QFileInfo(target).fileName();
    // Each snapshot must hold the target exactly once; removing it from both leaves the other
    // files, which must match.
    EXPECT_TRUE(after.remove(name) == 1 && others.remove(name) == 1);
    EXPECT_EQ(after, others) << "the second save wrote its file and nothing else";
    // None of these saves starts a program.
    EXPECT_TRUE(m_app.runner.starts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FailingDiskGuiTest,
                         ::testing::Combine(::testing::Range(0, int(actions().size())),
                                            ::testing::Values(DiskFault::Kind::FileSizeLimit,
                                                              DiskFault::Kind::FolderInTheWay,
                                                              DiskFault::Kind::FolderGone)),
                         [](const ::testing::TestParamInfo<FailingDiskGuiTest::ParamType> &info) {
                             // Test names join the action and the fault, as in ProfibusGsd_
                             // followed by DiskFault::name of the kind.
                             return std::string(actions()[std::get<0>(info.param)].name) + "_" +
                                    DiskFault::name(std::get<1>(info.param));
                         });

} // namespace
