/*
 * Measures building a configuration image from a ParGen document and an SNMP manager table of 512
 * enabled rows, against a floor of merely DOM-parsing the same two files. FullConfiguration writes
 * both files once into a temporary folder, and configuration() hands that single instance to every
 * benchmark. parseBoth loads each file into a QDomDocument, while ConfigurationImage::buildImage
 * takes the two paths. The ratio benchmark runs parse then build in each iteration and sums
 * processor time for each, so it reports how many parses one build costs.
 */
#include "core/image/ConfigurationImage.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// A configuration as the editors leave it, with every one of the 512 rows enabled.
class FullConfiguration
{
public:
    FullConfiguration()
    {
        QFile parGenFile(parGenPath());
        parGenFile.open(QIODevice::WriteOnly);
        QXmlStreamWriter parGenXml(&parGenFile);
        parGenXml.writeStartElement(QStringLiteral("Par_Gen"));
        // Eighteen name and value pairs, written in this order as text elements of Par_Gen.
        const char *const elements[][2] = {
            {"SNMP_Manager_IP1", "192"},     {"SNMP_Manager_IP2", "168"},
            {"SNMP_Manager_IP3", "0"},       {"SNMP_Manager_IP4", "5"},
            {"SNMP_Manager_SM1", "255"},     {"SNMP_Manager_SM2", "255"},
            {"SNMP_Manager_SM3", "255"},     {"SNMP_Manager_SM4", "0"},
            {"SNMP_Manager_GAT1", "192"},    {"SNMP_Manager_GAT2", "168"},
            {"SNMP_Manager_GAT3", "0"},      {"SNMP_Manager_GAT4", "1"},
            {"SNMP_Manager_EN_GAT", "1"},    {"SNMP_Name_of_Station", "devicename1"},
            {"PROFIBUS_Slave_ID_Dev", "10"}, {"PROFIBUS_Slave_Baudrate", "0"},
            {"PROFIBUS_Slave_NB_IN", "244"}, {"PROFIBUS_Slave_NB_OUT", "244"},
        };
        for (const auto &element : elements)
            parGenXml.writeTextElement(QLatin1String(element[0]), QLatin1String(element[1]));
        parGenXml.writeEndElement();
        // Written after the root element closes, so the version comment trails the document.
        parGenXml.writeComment(QStringLiteral("SW_VERSION = 1.000"));

        // Both files are complete only when the constructor returns and the QFile objects close
        // and flush.
        QFile snmp(snmpPath());
        snmp.open(QIODevice::WriteOnly);
        QXmlStreamWriter snmpXml(&snmp);
        snmpXml.writeStartElement(QStringLiteral("SNMP_Agent_Access"));
        for (int i = 0; i < 512; ++i) {
            snmpXml.writeEmptyElement(QStringLiteral("row"));
            snmpXml.writeAttribute(QStringLiteral("Enable"), QStringLiteral("Y"));
            snmpXml.writeAttribute(QStringLiteral("IP_Address"),
                                   QStringLiteral("192.168.%1.%2").arg(i / 250).arg(i % 250));
            snmpXml.writeAttribute(QStringLiteral("Version"), QString::number(1 + i % 3));
            snmpXml.writeAttribute(QStringLiteral("Community_String"), QStringLiteral("Public"));
            snmpXml.writeAttribute(QStringLiteral("OID"), QStringLiteral("1.3.6.1.4.1.99999.1.1.%1.0").arg(i));
            snmpXml.writeAttribute(QStringLiteral("Type"), i % 2 ? QStringLiteral("Int") : QStringLiteral("String"));
            snmpXml.writeAttribute(QStringLiteral("Mode"), i % 3 ? QStringLiteral("Get") : QStringLiteral("Set"));
            snmpXml.writeAttribute(QStringLiteral("On_Change"), QStringLiteral("Y"));
            snmpXml.writeAttribute(QStringLiteral("On_Command"), QStringLiteral("N"));
            snmpXml.writeAttribute(QStringLiteral("On_Timer"), QStringLiteral("Y"));
            snmpXml.writeAttribute(QStringLiteral("Time"), QStringLiteral("1000"));
            // Positions wrap at 244, so rows 244 to 487 reuse positions 0 to 243 and rows 488 to
            // 511 reuse positions 0 to 23.
            snmpXml.writeAttribute(QStringLiteral("Position"), QString::number(i % 244));
            snmpXml.writeAttribute(QStringLiteral("Number_Bytes"), QStringLiteral("1"));
            snmpXml.writeAttribute(QStringLiteral("ConvertFrom"), QStringLiteral("Float * 10"));
            snmpXml.writeAttribute(QStringLiteral("Mnemonic"), QStringLiteral("Value %1 of the plant").arg(i));
        }
        snmpXml.writeEndElement();
        snmpXml.writeComment(QStringLiteral("SW_VERSION = 1.000"));
    }

    QString parGenPath() const { return m_folder.filePath(QStringLiteral("ParGen.xml")); }
    QString snmpPath() const { return m_folder.filePath(QStringLiteral("SNMP_Manager.xml")); }

private:
    // The folder and both files are removed when the static instance is destroyed at program exit.
    QTemporaryDir m_folder;
};

const FullConfiguration &configuration()
{
    // A function-local static, so the files are written on the first call only.
    static const FullConfiguration instance;
    return instance;
}

// The floor: reading and parsing the same two files, nothing more.
void parseBoth()
{
    for (const QString &path : {configuration().parGenPath(), configuration().snmpPath()}) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDomDocument document;
        // Parse errors are not checked; the baseline times the attempt either way.
        document.setContent(&file);
        benchmark::DoNotOptimize(document);
    }
}

void BM_ParseBothDocumentsBaseline(benchmark::State &state)
{
    for (auto _ : state)
        parseBoth();
}
BENCHMARK(BM_ParseBothDocumentsBaseline)->Unit(benchmark::kMillisecond);

void BM_BuildImage512Rows(benchmark::State &state)
{
    // One image object is reused, so every iteration rebuilds into the same object.
    ConfigurationImage image;
    for (auto _ : state) {
        image.buildImage(configuration().parGenPath(), configuration().snmpPath());
        benchmark::DoNotOptimize(image.buffer().constData());
    }
}
BENCHMARK(BM_BuildImage512Rows)->Unit(benchmark::kMillisecond);

// Processor time rather than wall time: other work on a shared machine counts against neither side.
qint64 processorNanoseconds()
{
    // Converts clock ticks to nanoseconds; with CLOCKS_PER_SEC at 1000000 the factor is 1000, so
    // 2500000 ticks become 2500000000 ns.
    return qint64(std::clock()) * (1000000000 / CLOCKS_PER_SEC);
}

// Both in turn in every iteration, so the ratio compares them under the same conditions.
void BM_BuildImageOverParsingRatio(benchmark::State &state)
{
    ConfigurationImage image;
    qint64 parseNanoseconds = 0;
    qint64 buildNanoseconds = 0;
    for (auto _ : state) {
        const qint64 start = processorNanoseconds();
        parseBoth();
        const qint64 parsed = processorNanoseconds();
        image.buildImage(configuration().parGenPath(), configuration().snmpPath());
        buildNanoseconds += processorNanoseconds() - parsed;
        // Each phase is taken from the same three readings, so no time falls between them.
        parseNanoseconds += parsed - start;
    }
    // With parsing summed to 10 ms and building to 30 ms the counter is 3.0; a zero parse total
    // reports 0 instead of dividing by zero.
    state.counters["build_over_parse"] = parseNanoseconds > 0 ? double(buildNanoseconds) / parseNanoseconds : 0.0;
}
BENCHMARK(BM_BuildImageOverParsingRatio)->Unit(benchmark::kMillisecond);

} // namespace
