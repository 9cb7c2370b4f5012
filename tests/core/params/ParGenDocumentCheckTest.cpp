#include "core/params/ParGenDocument.h"
#include "core/params/ParGenFields.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The checks as they meet a document on disk: the texts go through the file format first.
std::optional<int> firstFaultOfDocument(const QStringList &values)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(ParGenDocument::write(values, buffer));
    buffer.seek(0);
    return ParGenFields::fromDocument(ParGenDocument::parse(buffer, QStringLiteral("ParGen.xml"))).firstFault();
}

QStringList defaults()
{
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(ParGenDocument::defaultValue(name));
    return values;
}

TEST(ParGenDocumentCheckTest, GivesTheEntryOfTheFirstFailingField)
{
    const struct
    {
        std::vector<std::pair<const char *, const char *>> values;
        int entry; // 0 when the values pass
    } cases[] = {
        {{}, 0},
        {{{"SNMP_Manager_IP1", "256"}}, 156},
        {{{"SNMP_Manager_IP4", "-1"}}, 159},
        {{{"SNMP_Manager_IP3", ""}}, 158},
        {{{"SNMP_Manager_IP2", "1 "}}, 157},
        {{{"SNMP_Manager_IP1", "007"}, {"SNMP_Manager_IP4", "255"}}, 0},
        {{{"SNMP_Manager_SM1", "x"}}, 160},
        {{{"SNMP_Manager_SM4", "300"}}, 163},
        // The gateway is checked only while it is in use, which only the text "1" means.
        {{{"SNMP_Manager_GAT2", "abc"}}, 0},
        {{{"SNMP_Manager_GAT2", "abc"}, {"SNMP_Manager_EN_GAT", "01"}}, 0},
        {{{"SNMP_Manager_GAT2", "abc"}, {"SNMP_Manager_EN_GAT", "1"}}, 165},
        {{{"SNMP_Manager_GAT4", "256"}, {"SNMP_Manager_EN_GAT", "1"}}, 167},
        {{{"PROFIBUS_Slave_ID_Dev", "0"}}, 260},
        {{{"PROFIBUS_Slave_ID_Dev", "126"}}, 260},
        {{{"PROFIBUS_Slave_ID_Dev", "125"}}, 0},
        {{{"PROFIBUS_Slave_NB_IN", "245"}}, 261},
        {{{"PROFIBUS_Slave_NB_OUT", "245"}}, 262},
        {{{"PROFIBUS_Slave_NB_IN", "0"}, {"PROFIBUS_Slave_NB_OUT", "0"}}, 0},
        // Station name and baud rate are not checked.
        {{{"SNMP_Name_of_Station", ""}, {"PROFIBUS_Slave_Baudrate", "x"}}, 0},
        // Two failing fields: only the first is reported.
        {{{"PROFIBUS_Slave_NB_OUT", "999"}, {"SNMP_Manager_SM2", "999"}}, 161},
    };
    for (const auto &c : cases) {
        QStringList values = defaults();
        QString description;
        for (const auto &[name, text] : c.values) {
            values[ParGenDocument::elementNames().indexOf(QString::fromLatin1(name))] = QString::fromLatin1(text);
            description += QStringLiteral("%1=\"%2\" ").arg(name, text);
        }
        EXPECT_EQ(firstFaultOfDocument(values).value_or(0), c.entry) << description.toStdString();
    }
}

} // namespace
