/*
 * Runs every writer in the program against failing output through one Writer table built by
 * writers(). Five core writers supply both a device entry point and a path save, and two commands
 * supply only a save. FailingDeviceTest gives each device entry point a FailingDevice that accepts
 * only a byte budget. FailingDiskTest pairs each writer index with each FaultCase: it applies a
 * DiskFault at the target, saves, checks both folders, lifts the fault and saves again. Both tests
 * compare output with writer.bytes, the content a successful save produces.
 */
#include "support/CliRun.h"
#include "support/DiskFault.h"
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include "cli/GsdCommand.h"
#include "cli/ImageCommand.h"
#include "core/common/Errors.h"
#include "core/gsd/GsdText.h"
#include "core/image/ConfigurationImage.h"
#include "core/params/ParGenDocument.h"
#include "core/program/SettingsFile.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

// Every writer of the program against a disk that fails: the previous file stays as it was, nothing
// is left beside it, the error names the file and the system's reason, and once the fault is gone
// the same save succeeds.

namespace {

// The ImageCommand target "Plant/bin/bank.bin" repeats this name, so changing one means changing
// the other.
const QString Configuration = QStringLiteral("Plant");

// Takes each element's default and overrides three by name; the two byte counts are the same
// numbers as Counts.
QStringList parGenValues()
{
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(ParGenDocument::defaultValue(name));
    values[ParGenDocument::elementNames().indexOf(QStringLiteral("PROFIBUS_Slave_NB_OUT"))] = QStringLiteral("100");
    values[ParGenDocument::elementNames().indexOf(QStringLiteral("PROFIBUS_Slave_NB_IN"))] = QStringLiteral("20");
    values[ParGenDocument::elementNames().indexOf(QStringLiteral("SNMP_Name_of_Station"))] = QStringLiteral("Pumps");
    return values;
}

// Rows 1 to 3 get the same 15 values in columns 1 to 15; column 0 is left as createTable and
// resetRows make it.
GridTable snmpTable()
{
    GridTable table = SnmpColumns::createTable();
    SnmpColumns::resetRows(table);
    const QStringList rule = {"Y",    "10.0.0.7", "2", "Public", "1.3.6.1.2.1.1.5.0",
                              "Int",  "Get",      "N", "N",      "Y",
                              "1000", "0",        "2", "None",   "Level"};
    for (int row = 1; row <= 3; ++row)
        for (int column = 0; column < rule.size(); ++column)
            table.setCell(row, column + 1, rule[column]);
    return table;
}

// Non-default values, so a written file differs from what the defaults would give.
ProgramSettings settings()
{
    ProgramSettings settings;
    settings.activeConfigurationName = Configuration;
    settings.deviceIpAddress = QStringLiteral("10.0.0.5");
    settings.languageName = QStringLiteral("Italiano");
    settings.internetEnabled = true;
    settings.jumpFieldTables = true;
    return settings;
}

// Reads both documents from the configuration folder, so writeConfiguration must have run first.
ConfigurationImage builtImage(const QString &configuration)
{
    ConfigurationImage image;
    image.buildImage(configuration + QStringLiteral("/ParGen.xml"),
                     configuration + QStringLiteral("/SNMP_Manager.xml"));
    return image;
}

const GsdByteCounts Counts{100, 20};

// What the caller of a save learnt: for the core writers the error they threw, for the commands
// their exit code and what they printed.
struct Outcome
{
    bool failed = false;
    QString message;
};

// A thrown FileError becomes a failed Outcome carrying its text; success gives the default
// Outcome, and any other exception passes through.
template <typename Save> Outcome caught(Save save)
{
    try {
        save();
    } catch (const FileError &error) {
        return {true, error.text()};
    }
    return {};
}

Outcome ranCommand(int (*command)(CliContext &), const QStringList &arguments)
{
    // A command's results must agree: exit code 0 exactly when standard error is empty and
    // standard output is not.
    const auto [exitCode, out, err] = runCliCommand(command, arguments);
    EXPECT_EQ(exitCode == 0, err.isEmpty()) << err.toStdString();
    EXPECT_EQ(exitCode == 0, !out.isEmpty()) << "a failed command prints no result: " << out.toStdString();
    return {exitCode != 0, err};
}

struct Writer
{
    const char *name;
    // Where the file goes, relative to the test folder, which holds the configuration folder with
    // both documents.
    const char *target;
    // What a successful save writes.
    std::function<QByteArray(const QString &configuration)> bytes;
    // The writer's entry point for a device; none for the commands, which write files only.
    std::function<bool(const QString &configuration, QIODevice &device)> write;
    // Saves and reports the outcome. The image command ignores the path and writes inside the
    // configuration's bin folder, which is why its target lies there.
    std::function<Outcome(const QString &configuration, const QString &path)> save;
};

// Writes into memory and expects success; the bytes are the reference a real save must reproduce.
QByteArray writtenToBuffer(const std::function<bool(QIODevice &)> &write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(write(buffer));
    return buffer.data();
}

const std::vector<Writer> &writers()
{
    // Built once on first call, including the call from INSTANTIATE_TEST_SUITE_P, which needs the
    // count while the tests are being registered.
    static const std::vector<Writer> all = [] {
        std::vector<Writer> list;
        // Derives bytes from the same write function the device test calls, so the reference
        // content and the device path cannot drift apart.
        const auto add = [&list](const char *name, const char *target,
                                 std::function<bool(const QString &, QIODevice &)> write,
                                 std::function<void(const QString &, const QString &)> save) {
            list.push_back({name, target,
                            [write](const QString &configuration) {
                                return writtenToBuffer([&](QIODevice &device) { return write(configuration, device); });
                            },
                            write,
                            [save](const QString &configuration, const QString &path) {
                                return caught([&] { save(configuration, path); });
                            }});
        };
        add(
            "SettingsFile", "Program/Tarsido.xml",
            [](const QString &, QIODevice &device) { return SettingsFile::write(settings(), device); },
            [](const QString &, const QString &path) { SettingsFile::save(settings(), path); });
        add(
            "ParGenDocument", "Other/ParGen.xml",
            [](const QString &, QIODevice &device) { return ParGenDocument::write(parGenValues(), device); },
            [](const QString &, const QString &path) { ParGenDocument::save(parGenValues(), path); });
        add(
            "SnmpManagerDocument", "Other/SNMP_Manager.xml",
            [](const QString &, QIODevice &device) { return SnmpManagerDocument::write(snmpTable(), device); },
            [](const QString &, const QString &path) { SnmpManagerDocument::save(snmpTable(), path); });
        add(
            "ConfigurationImage", "Other/bank.bin",
            [](const QString &configuration, QIODevice &device) { return builtImage(configuration).write(device); },
            [](const QString &configuration, const QString &path) { builtImage(configuration).saveImage(path); });
        add(
            "GsdText", "Out/Device.gsd",
            [](const QString &, QIODevice &device) { return GsdText::write(Counts, device); },
            [](const QString &, const QString &path) { writeGsdText(path, Counts); });

        // The commands have no device entry point, so write is null and their reference bytes come
        // from the core code they are expected to match.
        list.push_back({"ImageCommand", "Plant/bin/bank.bin",
                        [](const QString &configuration) { return builtImage(configuration).bytes(); }, nullptr,
                        [](const QString &configuration, const QString &) {
                            return ranCommand(runImageCommand, {configuration});
                        }});
        list.push_back({"GsdCommand", "Out/device.gsd", [](const QString &) { return GsdText::bytes(Counts); }, nullptr,
                        [](const QString &configuration, const QString &path) {
                            return ranCommand(runGsdCommand, {configuration, path, QStringLiteral("--force")});
                        }});
        return list;
    }();
    return all;
}

// Creates the configuration folder with its bin folder and the two documents that builtImage and
// the image command read; a failed ASSERT here leaves only this helper.
void writeConfiguration(const QString &configuration)
{
    ASSERT_TRUE(QDir().mkpath(configuration + QStringLiteral("/bin")));
    ParGenDocument::save(parGenValues(), configuration + QStringLiteral("/ParGen.xml"));
    SnmpManagerDocument::save(snmpTable(), configuration + QStringLiteral("/SNMP_Manager.xml"));
}

TEST(FailingDeviceTest, EveryWriterStopsAtTheFirstRefusedByteAndSaysSo)
{
    QTemporaryDir folder;
    const QString configuration = folder.filePath(Configuration);
    writeConfiguration(configuration);
    for (const Writer &writer : writers()) {
        // Skips the commands, whose write is null.
        if (!writer.write)
            continue;
        SCOPED_TRACE(writer.name);
        const QByteArray whole = writer.bytes(configuration);
        // Over 100 bytes keeps the four budgets distinct, so no two collapse into the same prefix.
        ASSERT_GT(whole.size(), 100);
        // For 1000 bytes the budgets are 0, 1, 500 and 999. Each write must report failure having
        // passed exactly that prefix, with nothing skipped or rewritten.
        for (const qint64 budget : {qint64(0), qint64(1), qint64(whole.size() / 2), qint64(whole.size() - 1)}) {
            FailingDevice device(budget);
            EXPECT_FALSE(writer.write(configuration, device)) << "after " << budget << " bytes";
            EXPECT_EQ(device.taken(), whole.left(budget)) << "after " << budget << " bytes";
        }
        // A budget of exactly the size must succeed, which shows the writer sends nothing after
        // the content.
        FailingDevice roomy(whole.size());
        EXPECT_TRUE(writer.write(configuration, roomy));
        EXPECT_EQ(roomy.taken(), whole);
    }
}

// Where a file-size limit stops the disk, for the faults that have one.
enum class Stop { AtTheFirstByte, AfterOneByte, Halfway, AtTheLastByte, Nowhere };

struct FaultCase
{
    DiskFault::Kind kind;
    Stop stop;
    const char *name;
};

// For a size of 1000 this gives 1, 500 or 999 for the three middle stops, and 0 for AtTheFirstByte
// and Nowhere.
qint64 limitFor(Stop stop, qint64 size)
{
    switch (stop) {
    case Stop::AfterOneByte:
        return 1;
    case Stop::Halfway:
        return size / 2;
    case Stop::AtTheLastByte:
        return size - 1;
    case Stop::AtTheFirstByte:
    case Stop::Nowhere:
        break;
    }
    return 0;
}

class FailingDiskTest : public ::testing::TestWithParam<std::tuple<int, FaultCase>>
{
};

TEST_P(FailingDiskTest, KeepsThePreviousFileNamesItAndTheReasonAndSucceedsOnceTheFaultIsGone)
{
    // The test parameter is an index into writers(), which also names the generated test.
    const Writer &writer = writers()[std::get<0>(GetParam())];
    const FaultCase fault = std::get<1>(GetParam());
    QTemporaryDir folder;
    const QString configuration = folder.filePath(Configuration);
    writeConfiguration(configuration);
    const QString target = folder.filePath(QLatin1String(writer.target));
    const QString targetFolder = QFileInfo(target).absolutePath();
    const QByteArray whole = writer.bytes(configuration);
    // Differs from every writer's output, so any overwrite would show in the snapshot.
    writeFileBytes(target, "the previous file, which must survive");

    const auto before = folderSnapshot(targetFolder);
    DiskFault disk(fault.kind, target, limitFor(fault.stop, whole.size()));
    disk.apply();
    // Taken after apply, because the fault may change what the folder holds; the failed save must
    // leave that state untouched.
    const auto duringFault = folderSnapshot(disk.folderDuringFault());

    const Outcome failed = writer.save(configuration, target);

    EXPECT_TRUE(failed.failed);
    EXPECT_TRUE(failed.message.contains(QDir::toNativeSeparators(target))) << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains(disk.reason()))
        << "expected \"" << disk.reason().toStdString() << "\" in: " << failed.message.toStdString();
    EXPECT_EQ(folderSnapshot(disk.folderDuringFault()), duringFault) << "nothing written, nothing left behind";
    disk.lift();
    // Once the fault is lifted, the folder must equal its state before the fault, with the
    // previous file intact and nothing added.
    EXPECT_EQ(folderSnapshot(targetFolder), before);

    const Outcome retried = writer.save(configuration, target);
    EXPECT_FALSE(retried.failed) << retried.message.toStdString();
    EXPECT_EQ(readFileBytes(target), whole);
    // Hidden and system entries are listed too, so a leftover temporary file beside the target
    // would fail here.
    EXPECT_EQ(QDir(targetFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QFileInfo(target).fileName()});
}

const FaultCase FaultCases[] = {
    {DiskFault::Kind::FileSizeLimit, Stop::AtTheFirstByte, "DiskFullAtTheFirstByte"},
    {DiskFault::Kind::FileSizeLimit, Stop::AfterOneByte, "DiskFullAfterOneByte"},
    {DiskFault::Kind::FileSizeLimit, Stop::Halfway, "DiskFullHalfway"},
    {DiskFault::Kind::FileSizeLimit, Stop::AtTheLastByte, "DiskFullAtTheLastByte"},
    {DiskFault::Kind::FolderInTheWay, Stop::Nowhere, "FolderInTheWay"},
    {DiskFault::Kind::FolderGone, Stop::Nowhere, "FolderGone"},
};

// Every writer index is paired with every fault case, 7 × 6 = 42 tests, named as writer_fault, for
// example GsdText_DiskFullHalfway.
INSTANTIATE_TEST_SUITE_P(EveryWriter, FailingDiskTest,
                         ::testing::Combine(::testing::Range(0, int(writers().size())),
                                            ::testing::ValuesIn(FaultCases)),
                         [](const ::testing::TestParamInfo<FailingDiskTest::ParamType> &info) {
                             return std::string(writers()[std::get<0>(info.param)].name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
