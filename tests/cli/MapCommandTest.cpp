/*
 * Tests the map command and what it shares with check, on a temporary configuration with 8 bytes
 * to the master and 4 from it. Map sorts the enabled rules by direction into two data areas: Get
 * and Trap send data to the master, Set and the other modes take it from the master. For each area
 * it lists the rules by offset and the byte ranges no rule uses, then gives findings, errors
 * before notes. Check prints only the errors and warnings; it fails on them only with --strict,
 * while map exits 1 whenever an error is found. Row numbers count every row in the document,
 * disabled ones included.
 */
#include "cli/MapCommand.h"
#include "cli/CheckCommand.h"
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small plant: 8 bytes to the master, 4 from it. Two Get rules overlap on byte 2 and the Set
// rule runs past the end; bytes 4..7 to the master are free.
class MapCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // NB_OUT 8 sets the 8-byte area to the master and NB_IN 4 the 4-byte area from it, as the
        // JSON "bytes" values show.
        writeParGenDocument(path("ParGen.xml"),
                            editorParGen({{"PROFIBUS_Slave_NB_IN", "4"}, {"PROFIBUS_Slave_NB_OUT", "8"}}));
    }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    void writeRules(const QList<NamedTexts> &rows) { writeSnmpManagerDocument(path("SNMP_Manager.xml"), rows); }
    void writeFaultyRules()
    {
        // Row 1 is a Get at offset 0 taking 3 bytes (0..2), and row 2 a Get at 2 taking 2 bytes
        // (2..3), so they share byte 2. Row 3 is disabled and its 200 bytes are ignored. Row 4 is
        // a Set at 1 taking 4 bytes (1..4), and the area ends at 3, so byte 4 is past the end.
        writeRules({editorRow({{"Number_Bytes", "3"}, {"Mnemonic", "Tank \"A\""}}),
                    editorRow({{"OID", "1.3.6.1.2.1.1.6.0"},
                               {"Type", "Int"},
                               {"Position", "2"},
                               {"Number_Bytes", "2"},
                               {"ConvertFrom", "Float * 10"},
                               {"Mnemonic", "Flow"}}),
                    editorRow({{"Enable", "N"}, {"Number_Bytes", "200"}}),
                    editorRow({{"IP_Address", "10.0.0.9"},
                               {"Mode", "Set"},
                               {"Position", "1"},
                               {"Number_Bytes", "4"},
                               {"Mnemonic", "Valve"}})});
    }

    QTemporaryDir folder;
};

TEST_F(MapCommandTest, JsonOfAKnownConfiguration)
{
    writeFaultyRules();
    const CliRun run = runCliCommand(runMapCommand, {folder.path(), QStringLiteral("--json")});
    // An error finding gives exit 1 with nothing on stderr: findings go to stdout as part of the
    // result.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QString());
    // Keys in each object are in alphabetical order and the indentation is four spaces. An area's
    // unused ranges are [first, last] pairs with both ends inclusive; [0, 0] is byte 0 alone.
    // Findings with no rows still carry an empty "rows" array.
    EXPECT_EQ(run.out, QStringLiteral(R"({
    "areas": [
        {
            "area": "to_master",
            "bytes": 8,
            "rules": [
                {
                    "agent": "192.168.1.20",
                    "conversion": "None",
                    "length": 3,
                    "mnemonic": "Tank \"A\"",
                    "mode": "Get",
                    "offset": 0,
                    "oid": "1.3.6.1.2.1.1.5.0",
                    "row": 1,
                    "type": "String"
                },
                {
                    "agent": "192.168.1.20",
                    "conversion": "Float * 10",
                    "length": 2,
                    "mnemonic": "Flow",
                    "mode": "Get",
                    "offset": 2,
                    "oid": "1.3.6.1.2.1.1.6.0",
                    "row": 2,
                    "type": "Int"
                }
            ],
            "unused": [
                [
                    4,
                    7
                ]
            ]
        },
        {
            "area": "from_master",
            "bytes": 4,
            "rules": [
                {
                    "agent": "10.0.0.9",
                    "conversion": "None",
                    "length": 4,
                    "mnemonic": "Valve",
                    "mode": "Set",
                    "offset": 1,
                    "oid": "1.3.6.1.2.1.1.5.0",
                    "row": 4,
                    "type": "String"
                }
            ],
            "unused": [
                [
                    0,
                    0
                ]
            ]
        }
    ],
    "findings": [
        {
            "area": "from_master",
            "first_byte": 4,
            "kind": "past_the_end",
            "last_byte": 4,
            "rows": [
                4
            ],
            "severity": "error"
        },
        {
            "area": "to_master",
            "first_byte": 2,
            "kind": "overlap",
            "last_byte": 2,
            "rows": [
                1,
                2
            ],
            "severity": "error"
        },
        {
            "area": "to_master",
            "first_byte": 4,
            "kind": "unused_bytes",
            "last_byte": 7,
            "rows": [
            ],
            "severity": "note"
        },
        {
            "area": "from_master",
            "first_byte": 0,
            "kind": "unused_bytes",
            "last_byte": 0,
            "rows": [
            ],
            "severity": "note"
        }
    ]
}
)"));
}

TEST_F(MapCommandTest, TableForThePlcProgrammerThenTheFindings)
{
    writeFaultyRules();
    const CliRun run = runCliCommand(runMapCommand, {folder.path()});
    EXPECT_EQ(run.exitCode, 1);
    // Columns are padded to their widest entry, so a longer mnemonic or address shifts every later
    // column. The same findings follow the tables in JSON order, and a single byte prints as "4"
    // instead of "4..4".
    EXPECT_EQ(run.out,
              QStringLiteral("to the master (Get, Trap): 8 bytes\n"
                             "offset  length  row  mnemonic  direction  mode  agent         OID                "
                             "type    conversion\n"
                             "     0       3    1  Tank \"A\"  to master  Get   192.168.1.20  1.3.6.1.2.1.1.5.0  "
                             "String  None\n"
                             "     2       2    2  Flow      to master  Get   192.168.1.20  1.3.6.1.2.1.1.6.0  "
                             "Int     Float * 10\n"
                             "from the master (Set and other modes): 4 bytes\n"
                             "offset  length  row  mnemonic  direction    mode  agent     OID                type    "
                             "conversion\n"
                             "     1       4    4  Valve     from master  Set   10.0.0.9  1.3.6.1.2.1.1.5.0  String  "
                             "None\n"
                             "Error - rows 4; bytes 4 from the master: the rule reaches past the last byte of its "
                             "data area\n"
                             "Error - rows 1, 2; bytes 2 to the master: rules that send data to the master write the "
                             "same bytes\n"
                             "Note - bytes 4..7 to the master: no rule uses these bytes\n"
                             "Note - bytes 0 from the master: no rule uses these bytes\n"))
        << run.out.toStdString();
}

TEST_F(MapCommandTest, CheckAddsTheErrorsAndWarningsWhichFailOnlyWhenStrict)
{
    writeFaultyRules();
    // The unused-byte notes are absent: check reports errors and warnings only.
    const QString expected = QStringLiteral(
        "Error - rows 4; bytes 4 from the master: the rule reaches past the last byte of its data area\n"
        "Error - rows 1, 2; bytes 2 to the master: rules that send data to the master write the same bytes\n");
    // Without --strict, check exits 0 even though errors are printed.
    const CliRun lenient = runCliCommand(runCheckCommand, {folder.path()});
    EXPECT_EQ(lenient.exitCode, 0);
    EXPECT_EQ(lenient.out, expected);
    const CliRun strict = runCliCommand(runCheckCommand, {QStringLiteral("--strict"), folder.path()});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.out, expected);
}

TEST_F(MapCommandTest, ACleanTableHasNoFindingAndPassesStrict)
{
    // A Get of 8 bytes fills the area to the master and a Set of 4 fills the area from it, so
    // there is no gap, overlap or overrun, and no note either.
    writeRules({editorRow({{"Number_Bytes", "8"}}),
                editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}, {"Mode", "Set"}, {"Number_Bytes", "4"}})});
    const CliRun check = runCliCommand(runCheckCommand, {folder.path(), QStringLiteral("--strict")});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, QString());
    const CliRun map = runCliCommand(runMapCommand, {folder.path(), QStringLiteral("--json")});
    EXPECT_EQ(map.exitCode, 0);
    // The empty findings array is still printed, with its brackets on separate lines.
    EXPECT_TRUE(map.out.contains(QStringLiteral("\"findings\": [\n    ]"))) << map.out.toStdString();
}

TEST_F(MapCommandTest, UsageErrorsExitWithTwo)
{
    // Map exits 2 with no folder, an unknown option or a missing folder; check exits 2 when
    // --strict is given without a folder.
    EXPECT_EQ(runCliCommand(runMapCommand, {}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runMapCommand, {QStringLiteral("--xml"), folder.path()}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runMapCommand, {folder.filePath(QStringLiteral("missing"))}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runCheckCommand, {QStringLiteral("--strict")}).exitCode, 2);
}

} // namespace
