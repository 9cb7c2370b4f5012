/*
 * Drives the start-up steps against a fresh temporary program folder and checks what each one
 * leaves behind. These steps create the MASTER, PROJECTS and LANGUAGE folders, load the settings
 * or fall back to the defaults, fall back to English for the language, reopen the remembered
 * configuration and copy the examples into PROJECTS once. Tests call createProgramFolders first,
 * because the loaders and the example copy work inside those folders. Each load step reports a
 * problem as returned text, which stays empty when there is nothing to report.
 */
#include "core/program/StartUp.h"
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary directory as the program root, and QTemporaryDir removes it
// when the fixture is destroyed.
class StartUpTest : public ::testing::Test
{
protected:
    // Writes through the real settings writer to the path the state reads from, so a later
    // loadSettings sees exactly these values.
    void saveSettings(const ProgramSettings &settings) { SettingsFile::save(settings, m_state.settingsFilePath()); }
    QTemporaryDir m_dir;
    // Built from m_dir's path, so m_dir must stay declared above it, because members are
    // constructed in declaration order.
    ProgramState m_state{m_dir.path()};
};

TEST_F(StartUpTest, FirstStartInAnEmptyFolder)
{
    StartUp::createProgramFolders(m_state);
    for (const char *folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(QFileInfo(m_dir.filePath(folder)).isDir()) << folder;
    // A missing settings file is not a problem: the result is empty and the defaults stay in
    // place.
    EXPECT_EQ(StartUp::loadSettings(m_state), "");
    EXPECT_EQ(StartUp::loadLanguage(m_state), "");
    // Nothing is remembered yet, so there is nothing to reopen.
    EXPECT_FALSE(StartUp::reopenLastConfiguration(m_state));
    EXPECT_EQ(m_state.settings, ProgramSettings());
    EXPECT_EQ(m_state.settings.deviceIpAddress, "192.168.2.205");
    EXPECT_EQ(m_state.settings.languageName, "English");
    EXPECT_FALSE(m_state.hasOpenConfiguration());
    EXPECT_EQ(m_state.text(Msg::NoConfigurationOpen), "None Configuration Opened ");
    // Starting on the defaults does not write a settings file.
    EXPECT_FALSE(QFileInfo::exists(m_state.settingsFilePath()));
}

TEST_F(StartUpTest, ReopensTheRememberedConfigurationOnlyWhenItsFolderExists)
{
    StartUp::createProgramFolders(m_state);
    ProgramSettings settings;
    settings.activeConfigurationName = QStringLiteral("Line 3");
    saveSettings(settings);
    StartUp::loadSettings(m_state);
    // The remembered name has no folder under PROJECTS yet, so reopening fails, but the name stays
    // in the settings.
    EXPECT_FALSE(StartUp::reopenLastConfiguration(m_state));
    EXPECT_EQ(m_state.settings.activeConfigurationName, "Line 3") << "kept to be tried at the next start";

    QDir().mkpath(m_state.configurationFolder("Line 3"));
    EXPECT_TRUE(StartUp::reopenLastConfiguration(m_state));
    EXPECT_EQ(m_state.activeConfigurationFolder(), m_dir.filePath("PROJECTS/Line 3"));
    EXPECT_EQ(m_state.parGenPath(), m_dir.filePath("PROJECTS/Line 3/ParGen.xml"));
    EXPECT_EQ(m_state.snmpManagerPath(), m_dir.filePath("PROJECTS/Line 3/SNMP_Manager.xml"));
}

TEST_F(StartUpTest, RememberedNameNeverLeavesTheProjectsFolder)
{
    StartUp::createProgramFolders(m_state);
    QDir().mkpath(m_dir.filePath("Outside"));
    QDir().mkpath(m_state.configurationFolder("A"));
    // Each name climbs out of PROJECTS, names PROJECTS itself or its parent, takes a detour
    // through a parent reference, or is absolute. All are refused, even where the target exists,
    // as Outside and A do.
    for (const char *name : {"../Outside", ".", "..", "A/../A", "/tmp"}) {
        m_state.settings.activeConfigurationName = QString::fromUtf8(name);
        EXPECT_FALSE(StartUp::reopenLastConfiguration(m_state)) << name;
        EXPECT_FALSE(m_state.hasOpenConfiguration()) << name;
    }
}

TEST_F(StartUpTest, UnreadableSettingsStartOnTheDefaultsAndSayWhichFile)
{
    StartUp::createProgramFolders(m_state);
    ProgramSettings settings;
    settings.languageName = "Deutsch";
    saveSettings(settings);
    // Overwrites the saved file with an unterminated element, so it no longer parses.
    writeFileBytes(m_state.settingsFilePath(), "<Conf_Settings><lastlang>");
    // A non-default value in memory shows that a failed load resets everything to the defaults
    // instead of keeping the old state.
    m_state.settings.languageName = "Deutsch";
    const QString problem = StartUp::loadSettings(m_state);
    EXPECT_TRUE(problem.contains(m_state.settingsFilePath())) << problem.toStdString();
    EXPECT_EQ(m_state.settings, ProgramSettings());
}

TEST_F(StartUpTest, MissingLanguageFileIsStoredAsEnglish)
{
    StartUp::createProgramFolders(m_state);
    // The fresh LANGUAGE folder holds no language file for this name.
    m_state.settings.languageName = "Deutsch";
    EXPECT_EQ(StartUp::loadLanguage(m_state), "");
    // The fallback is silent: there is no problem text, and the stored name becomes English.
    EXPECT_EQ(m_state.settings.languageName, "English");
}

// Before each test, puts a PumpStation example into EXAMPLES by copying both configuration
// documents from the folder that TARSIDO_EXAMPLE_CONFIGURATION names. An ASSERT failure in SetUp
// stops the test.
class ExampleCopyTest : public StartUpTest
{
protected:
    void SetUp() override
    {
        StartUp::createProgramFolders(m_state);
        const QString example = m_dir.filePath("EXAMPLES/PumpStation");
        ASSERT_TRUE(QDir().mkpath(example));
        for (const char *document : {"ParGen.xml", "SNMP_Manager.xml"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TARSIDO_EXAMPLE_CONFIGURATION "/") + document,
                                    example + QLatin1Char('/') + document));
    }
};

TEST_F(ExampleCopyTest, FirstStartCopiesTheExampleIntoEmptyProjects)
{
    // The result lists the names of the examples that were copied.
    EXPECT_EQ(StartUp::copyExampleConfigurations(m_state), QStringList{"PumpStation"});
    for (const char *document : {"ParGen.xml", "SNMP_Manager.xml"}) {
        EXPECT_EQ(readFileBytes(m_state.configurationFolder("PumpStation") + "/" + document),
                  readFileBytes(QStringLiteral(TARSIDO_EXAMPLE_CONFIGURATION "/") + document))
            << document;
    }
    // A second call finds PumpStation in PROJECTS and copies nothing.
    EXPECT_EQ(StartUp::copyExampleConfigurations(m_state), QStringList()) << "only into an empty PROJECTS";
}

TEST_F(ExampleCopyTest, ProjectsHoldingAnythingIsLeftAlone)
{
    // Each entry gets its own root. A trailing slash makes a folder and the other entries become
    // files, and a dot-named hidden file counts as content too.
    for (const char *entry : {"Line 3/", "notes.txt", ".hidden"}) {
        QTemporaryDir dir;
        ProgramState state(dir.path());
        StartUp::createProgramFolders(state);
        QDir().mkpath(dir.filePath("EXAMPLES/PumpStation"));
        const QString path = state.projectsFolder() + "/" + entry;
        if (path.endsWith('/'))
            QDir().mkpath(path);
        else
            writeFileBytes(path, "x");
        EXPECT_EQ(StartUp::copyExampleConfigurations(state), QStringList()) << entry;
        EXPECT_FALSE(QFileInfo::exists(state.configurationFolder("PumpStation"))) << entry;
    }
}

TEST_F(StartUpTest, WithoutExamplesProjectsStaysEmpty)
{
    StartUp::createProgramFolders(m_state);
    EXPECT_EQ(StartUp::copyExampleConfigurations(m_state), QStringList());
    EXPECT_TRUE(QDir(m_state.projectsFolder()).isEmpty());
}

} // namespace
