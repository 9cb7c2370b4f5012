/*
 * Tests moving rules between the rule grid and the clipboard or CSV files. SnmpClipboardTest adds
 * three helpers to the editor fixture: setting the clipboard text, writing a CSV file into the
 * program folder, and picking a context-menu command at a cell. Paste, import and export run
 * through the same fixture steps, with prompts answering the file dialogs and questions and
 * recording every error. Two parameterised suites cover pastes that must be refused whole and two
 * CSV dialects. Saved bytes are compared with the opening file where a round trip must change
 * nothing.
 */
#include "core/common/DelimitedText.h"
#include "core/lang/Msg.h"
#include "gui/snmp/SnmpEditorFixture.h"

#include <QClipboard>
#include <QMimeData>

// The spreadsheet clipboard and the CSV files of the rule grid: a tag list from a spreadsheet
// lands exactly, a text that does not fit changes nothing, and the table goes out and comes
// back byte for byte.

namespace {

using namespace SnmpEditorFixture;

// Also the number of rows shown and compared after the paste and the import.
constexpr int TagCount = 200;

// The 200 rules as a spreadsheet puts them on the clipboard, from the IP Address column on:
// CR LF line ends, check boxes as the sheet wrote them, a name with a tab and quotes.
QString spreadsheetTags()
{
    // Indexed by n % 4. The expected rules treat "TRUE" (n = 4, 8 and so on) and "y" (n = 2, 6 and
    // so on) as ticked, and "0" and "false" as not ticked.
    const char *const ticks[] = {"TRUE", "0", "y", "false"};
    QString text;
    for (int n = 1; n <= TagCount; ++n) {
        // Cells before IP Address are dropped, and then the hidden OnCommand cell, so the fields
        // match the visible columns from IP Address on.
        QStringList fields = rule(n).mid(IpAddress - 1);
        fields.removeAt(OnCommand - IpAddress);
        fields[OnChange - IpAddress] = QString::fromLatin1(ticks[n % 4]);
        // Upper-cased choices must still be accepted, since the expected rules keep the original
        // Mode.
        fields[Mode - IpAddress] = fields[Mode - IpAddress].toUpper();
        // The last field is the Mnemonic; formatRecord must quote this one value because it holds
        // a tab and quotes.
        if (n == 7)
            fields.last() = QStringLiteral("Pump \"A\"\tleft");
        text += DelimitedText::formatRecord(fields, QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

// The rules the 200 tags make in the editor.
Rows tagRules()
{
    Rows rows;
    for (int n = 1; n <= TagCount; ++n) {
        QStringList cells = rule(n);
        // Y where the sheet wrote TRUE or y. OnCommand is empty because the paste cannot reach the
        // hidden column and the grid opened empty.
        cells[OnChange - 1] = n % 4 == 0 || n % 4 == 2 ? QStringLiteral("Y") : QStringLiteral("N");
        cells[OnCommand - 1].clear();
        if (n == 7)
            cells[Mnemonic - 1] = QStringLiteral("Pump \"A\"\tleft");
        rows.append(cells);
    }
    return rows;
}

class SnmpClipboardTest : public SnmpEditorTest
{
protected:
    void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    // Writes the given bytes under the given name in the program folder and returns the full path,
    // for the open dialog's answer.
    QString csvFile(const char *name, const QByteArray &bytes)
    {
        const QString path = programFolder.filePath(QString::fromLatin1(name));
        writeFileBytes(path, bytes);
        return path;
    }
    void pickFromMenu(int row, int column, const char *actionName)
    {
        // ASSERT here only leaves the helper, so a missing menu fails the test without stopping
        // it.
        QMenu *menu = openMenuAt(row, column);
        ASSERT_NE(menu, nullptr);
        pick(*menu, actionName);
    }
};

TEST_F(SnmpClipboardTest, TwoHundredTagsFromASpreadsheetLandExactlyAndUndoInOneStep)
{
    // An empty table, so the paste overwrites nothing and asks no question.
    open({});
    setClipboard(spreadsheetTags());
    click(1, IpAddress);
    press(Qt::Key_V, Qt::ControlModifier);
    // Any shown prompt is printed, so an unexpected error can be read in the failure.
    ASSERT_TRUE(prompts.shown().empty()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown(TagCount), tagRules());
    // The whole 200-row paste is a single undo step back to the opening document.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(dialog->hasChanges());
    press(Qt::Key_Y, Qt::ControlModifier);
    clickOk();
    expectSaved(tagRules());
}

// A paste that must be refused: where it starts, the clipboard text, and the expected message.
struct MisfitCase
{
    const char *name;
    int startRow;
    int startColumn;
    const char *text;
    const char *message; // what the error box says after "Clipboard, "
};

// Lets gtest print a case by its name.
std::ostream &operator<<(std::ostream &out, const MisfitCase &c)
{
    return out << c.name;
}

const MisfitCase MisfitCases[] = {
    {"PastRow512", 510, Mnemonic, "a\nb\nc\nd\n", "line 4, column 1: the pasted rows reach past row 512"},
    {"NotAChoice", 1, Type, "Int\tGet\nInt\tFetch\n", "line 2, column 2: \"Fetch\" is not a value of column Mode"},
    {"PastTheLastColumn", 1, NumBytes, "2\tNone\tname\textra",
     "line 1, column 4: the pasted values reach past the last column"},
    {"UnbalancedQuote", 1, Mnemonic, "ok\n\"open\nstill open", "line 2, column 1: a quoted value has no closing quote"},
};

class SnmpPasteMisfitTest : public SnmpClipboardTest, public ::testing::WithParamInterface<MisfitCase>
{
};

TEST_P(SnmpPasteMisfitTest, ChangesNothingAndSaysWhichLineAndColumn)
{
    const MisfitCase &c = GetParam();
    Rows rows;
    // All 512 rows hold rules. Only the error may be shown, so the misfit is found before any
    // overwrite question would be asked.
    for (int n = 1; n <= 512; ++n)
        rows.append(rule(n));
    open(rows);
    setClipboard(QString::fromUtf8(c.text));
    click(c.startRow, c.startColumn);
    prompts.expect(Kind::Error);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Clipboard, ") + QString::fromUtf8(c.message)});
    EXPECT_FALSE(dialog->hasChanges());
    clickOk();
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), openingBytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, SnmpPasteMisfitTest, ::testing::ValuesIn(MisfitCases),
                         [](const ::testing::TestParamInfo<MisfitCase> &info) { return info.param.name; });

TEST_F(SnmpClipboardTest, PastingOverDataAsksOnceAndNoKeepsEverything)
{
    open({rule(1), rule(2)});
    setClipboard(QStringLiteral("one\ntwo\nthree\n"));
    // The first pass pastes from row 2, where rows 2 to 4 meet one used row, and answers no. The
    // second pass pastes from row 1, meeting two used rows, and answers yes.
    for (const bool yes : {false, true}) {
        click(yes ? 1 : 2, Mnemonic);
        prompts.expectQuestion(yes);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(prompts.texts(),
              (QStringList{
                  QStringLiteral("Rows already used: 1 (the first is row 2). Do you want to overwrite the values?"),
                  QStringLiteral("Rows already used: 2 (the first is row 1). Do you want to overwrite the values?")}));
    // Only the yes pass changed anything: "one" and "two" over rows 1 and 2, and "three" in a new
    // row 3.
    Rows expected = {rule(1), rule(2)};
    expected[0][Mnemonic - 1] = QStringLiteral("one");
    expected[1][Mnemonic - 1] = QStringLiteral("two");
    // A row the paste creates starts blank apart from Enable, which is Y.
    QStringList third(Count - 1);
    third[Enable - 1] = QStringLiteral("Y");
    third[Mnemonic - 1] = QStringLiteral("three");
    expected.append(third);
    EXPECT_EQ(shown(3), expected);
}

TEST_F(SnmpClipboardTest, CopyPutsTheSelectionAsTabsAndCsvInTheShownColumnsOrder)
{
    Rows rows = {rule(1), rule(2), rule(3)};
    rows[1][Mnemonic - 1] = QStringLiteral("a, \"b\"");
    open(rows);
    // Rows 1 and 2 by their numbers: every column the user sees, the hidden one left out.
    click(1, Number);
    click(2, Number, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    QString tabs;
    QString csv;
    for (int i = 0; i < 2; ++i) {
        QStringList fields = rows[i];
        // The hidden OnCommand column is left out of both forms.
        fields.removeAt(OnCommand - 1);
        // Quotes call for quoting whatever the separator.
        if (i == 1)
            fields.last() = QStringLiteral("\"a, \"\"b\"\"\"");
        // The tab form ends lines with LF and the CSV form with CR LF, as the two expected texts
        // require.
        tabs += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    EXPECT_EQ(copied->text(), tabs);
    // The same selection is also offered under the text/csv MIME type.
    EXPECT_EQ(QString::fromUtf8(copied->data(QStringLiteral("text/csv"))), csv);

    // Two cells picked with Ctrl in different rows and columns: the cells between stay empty.
    // (A click on a cell already selected would open its editor, as in any grid.)
    click(3, Oid);
    click(1, Oid);
    click(3, Mnemonic, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    // One line for each of rows 1 and 3 and one field for each of the Oid and Mnemonic columns.
    // Row 1 gives its Oid and an empty field; row 3 gives an empty field and its mnemonic.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.3.6.1.4.1.1\t\n\ttag 3\n"));

    // What was copied pastes back as it was: row 1's text into row 3 over one question.
    click(1, IpAddress);
    click(1, Mnemonic, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    click(3, IpAddress);
    prompts.expectQuestion(true);
    press(Qt::Key_V, Qt::ControlModifier);
    // Row 3 takes row 1's values except Enable and OnCommand, which the copied range from IP
    // Address to Mnemonic did not cover.
    QStringList third = rows[0];
    third[Enable - 1] = rows[2][Enable - 1];
    third[OnCommand - 1] = rows[2][OnCommand - 1];
    EXPECT_EQ(shown(3).last(), third);
}

struct CsvVariant
{
    const char *name;
    // separator and lineEnd are joined into every line; byteOrderMark puts the UTF-8 byte order
    // mark before the text.
    char separator;
    const char *lineEnd;
    bool byteOrderMark;
};

std::ostream &operator<<(std::ostream &out, const CsvVariant &c)
{
    return out << c.name;
}

class SnmpCsvImportTest : public SnmpClipboardTest, public ::testing::WithParamInterface<CsvVariant>
{
};

TEST_P(SnmpCsvImportTest, TwoHundredTagsFromASpreadsheetFileLandExactly)
{
    const CsvVariant &c = GetParam();
    // The first line names the document's attributes, as the export writes them.
    QString text = SnmpManagerDocument::attributeNames().join(QLatin1Char(c.separator)) + QLatin1String(c.lineEnd);
    for (const QStringList &cells : tagRules())
        text += DelimitedText::formatRecord(cells, QLatin1Char(c.separator)) + QLatin1String(c.lineEnd);
    const QByteArray bytes = (c.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    const QString path = csvFile("tags.csv", bytes);
    open({rule(1), rule(2)});
    prompts.expect(Kind::OpenFileName, path);
    pickFromMenu(1, Oid, "importReplaceAction");
    // The open dialog is recorded as its start folder and filter joined by a bar.
    EXPECT_EQ(prompts.texts(Kind::OpenFileName),
              QStringList{state.activeConfigurationFolder() + QLatin1Char('|') + state.text(Msg::CsvFileFilter)});
    // Replace drops rules 1 and 2. The last shown row is compared with itself, so anything after
    // the 200 tags is accepted there.
    EXPECT_EQ(shown(TagCount + 1), tagRules() + Rows{shown(TagCount + 1).last()});
    clickOk();
    expectSaved(tagRules());
}

INSTANTIATE_TEST_SUITE_P(Variants, SnmpCsvImportTest,
                         ::testing::Values(CsvVariant{"CommaCrLfWithMark", ',', "\r\n", true},
                                           CsvVariant{"SemicolonLf", ';', "\n", false}),
                         [](const ::testing::TestParamInfo<CsvVariant> &info) { return info.param.name; });

TEST_F(SnmpClipboardTest, ExportThenImportAppendedAndReplacingSavesTheSameDocument)
{
    open({rule(1), rule(2), rule(3)});
    // Given without an extension, the export writes the file with ".csv" added.
    const QString path = programFolder.filePath(QStringLiteral("rules"));
    prompts.expect(Kind::SaveFileName, path);
    pickFromMenu(1, Oid, "exportAction");
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".csv")));

    // Appended, the three rules follow themselves; undone, they are gone again.
    prompts.expect(Kind::OpenFileName, path + QStringLiteral(".csv"));
    pickFromMenu(2, Oid, "importAppendAction");
    // Append puts the imported rules after the last used row.
    EXPECT_EQ(shown(6), (Rows{rule(1), rule(2), rule(3), rule(1), rule(2), rule(3)}));
    // One undo takes back the whole import.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(dialog->hasChanges());

    // Replacing after a change: the export's table comes back, and the save is byte-identical.
    click(2, Mnemonic);
    press(Qt::Key_Delete);
    prompts.expect(Kind::OpenFileName, path + QStringLiteral(".csv"));
    pickFromMenu(2, Oid, "importReplaceAction");
    clickOk();
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), openingBytes);
}

TEST_F(SnmpClipboardTest, ABadFileChangesNothingAndSaysFileLineAndColumn)
{
    QString text = SnmpManagerDocument::attributeNames().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    QStringList bad = rule(5);
    bad[Mode - 1] = QStringLiteral("Fetch");
    text +=
        rule(4).join(QLatin1Char(',')) + QStringLiteral("\r\n") + bad.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    const QString path = csvFile("bad.csv", text.toUtf8());
    open({rule(1)});
    // The open dialog is answered with the file, and one error is then expected.
    prompts.expect(Kind::OpenFileName, path).expect(Kind::Error);
    pickFromMenu(1, Oid, "importReplaceAction");
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList{QDir::toNativeSeparators(path) +
                          QStringLiteral(", line 3, column 7: \"Fetch\" is not a value of column Mode")});
    EXPECT_FALSE(dialog->hasChanges());
    // A cancelled dialog does nothing either.
    prompts.expect(Kind::OpenFileName, QString());
    pickFromMenu(1, Oid, "importAppendAction");
    EXPECT_FALSE(dialog->hasChanges());
    clickOk();
    EXPECT_EQ(readFileBytes(state.snmpManagerPath()), openingBytes);
}

} // namespace
