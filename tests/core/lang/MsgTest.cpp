/*
 * Keeps the Msg enumeration and the default texts in step. The first test reads the enum's header
 * as plain text and checks each name's number against its position and against defaultTexts(). The
 * second test picks names and checks that each one lands on the expected English text.
 */
#include "core/lang/Msg.h"
#include "core/lang/DefaultTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// The language files address entries by number, so the enum must name every default text and
// nothing beyond: one name per entry, numbered 0, 1, 2, ... in order, without gaps or repeats.
TEST(MsgEnumTest, NamesEveryDefaultTextOnce)
{
    EXPECT_EQ(defaultTexts().size(), Msg::Count);

    // The header's path comes from the TARSIDO_MSG_HEADER macro, and it is printed if the file
    // cannot be opened.
    QFile header(QStringLiteral(TARSIDO_MSG_HEADER));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly)) << TARSIDO_MSG_HEADER;
    const QString source = QString::fromUtf8(header.readAll());
    // Matches each line of the form "Name = 123," at a line start; capture 1 is the name, capture
    // 2 the number.
    const QRegularExpression entry(QStringLiteral(R"(^\s*(\w+)\s*=\s*(\d+)\s*,)"), QRegularExpression::MultilineOption);
    QSet<QString> names;
    int expected = 0;
    for (auto it = entry.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The n-th match must carry the number n, so a gap or a reordering fails at the first
        // entry out of place.
        EXPECT_EQ(match.captured(2).toInt(), expected) << match.captured(1).toStdString();
        EXPECT_FALSE(names.contains(match.captured(1))) << match.captured(1).toStdString();
        names.insert(match.captured(1));
        ++expected;
    }
    // Every matched line counts here, so an extra line in the "Name = N," form, a Count line
    // included, would push this past Msg::Count.
    EXPECT_EQ(expected, Msg::Count);
    // PasteOverwriteQuestion must be the last entry.
    EXPECT_EQ(Msg::PasteOverwriteQuestion + 1, Msg::Count);
}

// Entries that code reaches through tables of names; a name on the wrong entry shows here as the
// wrong English text.
TEST(MsgEnumTest, NamesLandOnTheirTexts)
{
    const struct
    {
        Msg::Id id;
        const char *text;
    } cases[] = {
        {Msg::Begin, "Begin"},
        {Msg::Step8, "Step 8"},
        {Msg::NameEmpty, "Error! Name Project is not valid"},
        {Msg::NameCannotBeCreated, "Error! Name project is not valid"},
        {Msg::ReadBackConfiguration, "Read Configuration when finish"},
        {Msg::DeviceAddressByte4Hint, "Insert Here the Fourth Byte of the Actual IP Address of the Device"},
        {Msg::ReadBackConfigurationHint, "Enable Read Back the Configuration for Check Errors"},
        {Msg::ManagerMaskByte4Hint, "Insert here the fourth byte of SubNet Mask for SNMP Manager Connection"},
        {Msg::ManagerGatewayByte1Hint, "Insert here the first byte of Default Gateway for SNMP Manager Connection"},
        {Msg::ManagerGatewayByte4Fault, "Error SNMP Manager!! GATEWAY IP 4 must be between 0 and 255"},
        {Msg::OidArcTooLarge, "!! OID string cannot contains number major of 65535 between two \".\""},
        {Msg::ColumnMnemonic, "Mnemonic"},
        {Msg::MnemonicColumnHint, "Description of the SNMP Request"},
        {Msg::ProfibusOutputBytesFault, "Error PROFIBUS Slave!! Number Byte Output must be between 0 and 244"},
        {Msg::GetNeedsOnTimer, "!! If Mode equal to Get, OnTimer must be selected"},
        {Msg::ByteMapButton, "Byte Map"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(defaultTexts().value(c.id), QString::fromUtf8(c.text)) << "entry " << int(c.id);
}
