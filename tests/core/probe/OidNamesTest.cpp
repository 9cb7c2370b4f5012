/*
 * Checks OidNames, which turns numeric OIDs into module-qualified names and back using a built-in
 * table plus MIB files loaded from a folder. It also checks the oid command built on it. Lookups
 * keep any instance suffix after the known prefix, and unknown input gives an empty result rather
 * than a guess.
 */
#include "core/probe/OidNames.h"
#include "cli/OidCommand.h"
#include "support/CliRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NamePair
{
    const char *number;
    const char *name;
};

class BuiltInNamesTest : public testing::TestWithParam<NamePair>
{
};

// Each pair must map in both directions, including table columns with and without an instance
// suffix.
TEST_P(BuiltInNamesTest, TranslateBothWays)
{
    OidNames names;
    const QString number = QString::fromLatin1(GetParam().number);
    const QString name = QString::fromLatin1(GetParam().name);
    EXPECT_EQ(names.nameOf(number), name);
    EXPECT_EQ(names.numberOf(name), number);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInNamesTest,
    testing::Values(NamePair{"1.3.6.1.2.1.1.5.0", "SNMPv2-MIB::sysName.0"},
                    NamePair{"1.3.6.1.2.1.2.2.1.10.3", "IF-MIB::ifInOctets.3"},
                    NamePair{"1.3.6.1.2.1.2.2.1.1", "IF-MIB::ifIndex"},
                    NamePair{"1.3.6.1.2.1.31.1.1.1.6.12", "IF-MIB::ifHCInOctets.12"},
                    NamePair{"1.3.6.1.2.1.25.3.3.1.2.196608", "HOST-RESOURCES-MIB::hrProcessorLoad.196608"},
                    NamePair{"1.3.6.1.2.1.25.2.3.1.6.1", "HOST-RESOURCES-MIB::hrStorageUsed.1"},
                    NamePair{"1.3.6.1.2.1.33.1.2.4.0", "UPS-MIB::upsEstimatedChargeRemaining.0"},
                    NamePair{"1.3.6.1.2.1.99.1.1.1.4.1001", "ENTITY-SENSOR-MIB::entPhySensorValue.1001"}));

TEST(OidNamesTest, ReadsNamesWithoutModuleAndLeavesUnknownOnesAlone)
{
    OidNames names;
    // A name without its module prefix is still found.
    EXPECT_EQ(names.numberOf(QStringLiteral("ifOutOctets.2")), QStringLiteral("1.3.6.1.2.1.2.2.1.16.2"));
    // Blanks around a numeric OID are trimmed, and a number with no known name comes back as
    // itself.
    EXPECT_EQ(names.numberOf(QStringLiteral(" 1.3.6.1.4.1.9 ")), QStringLiteral("1.3.6.1.4.1.9"));
    // A module that does not define the name is not taken for one that does.
    EXPECT_FALSE(names.numberOf(QStringLiteral("UPS-MIB::ifInOctets.1")));
    // Unknown names, a non-numeric suffix and empty input all give an empty result.
    EXPECT_FALSE(names.numberOf(QStringLiteral("noSuchThing.0")));
    EXPECT_FALSE(names.numberOf(QStringLiteral("ifInOctets.x")));
    EXPECT_FALSE(names.numberOf(QString()));
    // No built-in prefix covers this number, so nameOf gives an empty string.
    EXPECT_EQ(names.nameOf(QStringLiteral("1.3.6.1.4.1.9.9")), QString());
    // A prefix must end at an arc: 1.3.6.1.2.1.1.10 is not sysDescr.0 but the tenth of system.
    EXPECT_EQ(names.nameOf(QStringLiteral("1.3.6.1.2.1.1.10")), QStringLiteral("SNMPv2-MIB::system.10"));
    EXPECT_EQ(names.nameOf(QStringLiteral("not an oid")), QString());
}

// A module that needs nothing from outside, and one the parser cannot read.
const char *const GoodMib = "TARSIDO-TEST-MIB DEFINITIONS ::= BEGIN\n"
                            "tarsidoTest OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 99999 }\n"
                            "pumpSpeed OBJECT-TYPE\n"
                            "    SYNTAX INTEGER\n"
                            "    ACCESS read-only\n"
                            "    STATUS mandatory\n"
                            "    DESCRIPTION \"Speed of the pump.\"\n"
                            "    ::= { tarsidoTest 7 }\n"
                            "END\n";
// The OID clause of brokenThing is never closed, so the parser cannot read this module.
const char *const BrokenMib = "BROKEN-TEST-MIB DEFINITIONS ::= BEGIN\n"
                              "brokenRoot OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 99998 }\n"
                              "brokenThing OBJECT-TYPE\n"
                              "    SYNTAX INTEGER\n"
                              "    ::= { brokenRoot \n"
                              "END\n";

// Writes both modules into one folder and loads it. loadMibFolder returns one text per unreadable
// file, shaped "file: reason". The size check proves a reason follows the prefix, and the good
// module is still loaded.
TEST(OidNamesTest, LoadsTheMibsThatParseAndNamesTheOneThatDoesNot)
{
    QTemporaryDir folder;
    for (const auto &[name, text] :
         {std::pair{"TARSIDO-TEST-MIB.txt", GoodMib}, std::pair{"BROKEN-TEST-MIB.txt", BrokenMib}}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    OidNames names;
    const QStringList failures = names.loadMibFolder(folder.path());
    ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failures.first().startsWith(QStringLiteral("BROKEN-TEST-MIB.txt: "))) << failures.first().toStdString();
    EXPECT_GT(failures.first().size(), QStringLiteral("BROKEN-TEST-MIB.txt: ").size());

    // pumpSpeed is arc 7 under the module's root, and the trailing .0 instance is carried through
    // in both directions.
    EXPECT_EQ(names.numberOf(QStringLiteral("TARSIDO-TEST-MIB::pumpSpeed.0")), QStringLiteral("1.3.6.1.4.1.99999.7.0"));
    EXPECT_EQ(names.nameOf(QStringLiteral("1.3.6.1.4.1.99999.7.0")), QStringLiteral("TARSIDO-TEST-MIB::pumpSpeed.0"));
    // The built-in table still answers first.
    EXPECT_EQ(names.nameOf(QStringLiteral("1.3.6.1.2.1.1.3.0")), QStringLiteral("SNMPv2-MIB::sysUpTime.0"));
    // A module-qualified name the loaded module does not define is not found.
    EXPECT_FALSE(names.numberOf(QStringLiteral("TARSIDO-TEST-MIB::noSuchObject.0")));
}

// The command prints the translation and exits 0. An unknown name exits 1 with nothing on stdout,
// and a missing argument exits 2.
TEST(OidCommandTest, TranslatesBothWaysAndFailsOnUnknownNames)
{
    CliRun run = runCliCommand(runOidCommand, {QStringLiteral("IF-MIB::ifInOctets.3")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("1.3.6.1.2.1.2.2.1.10.3\n"));
    run = runCliCommand(runOidCommand, {QStringLiteral("1.3.6.1.2.1.2.2.1.10.3")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("IF-MIB::ifInOctets.3\n"));
    run = runCliCommand(runOidCommand, {QStringLiteral("nothingKnown.1")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(runCliCommand(runOidCommand, {}).exitCode, 2);
}

} // namespace
