#include "core/image/DeviceRecordLoader.h"

#include "core/common/DecimalText.h"
#include "core/common/TrimControl.h"
#include "core/common/XmlFile.h"
#include "core/params/ParGenDocument.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/ValueChecks.h"

#include <QDomElement>
#include <QFileInfo>

#include <algorithm>

namespace DeviceValue {

std::optional<qint32> toInt32(QStringView text)
{
    return decimalValue(text);
}

qint32 toInt32(QStringView text, qint32 defaultValue)
{
    return toInt32(text).value_or(defaultValue);
}

bool isKeyword(QStringView text, QLatin1String keyword)
{
    return RuleRows::isKeyword(text, keyword);
}

quint32 agentAddress(QStringView text)
{
    // A text that is empty or partly unreadable still gives an address.
    const std::array<quint8, 4> octets = ipAddressBytesOrZero(text.toString());
    return (quint32(octets[0]) << 24) | (quint32(octets[1]) << 16) | (quint32(octets[2]) << 8) | quint32(octets[3]);
}

} // namespace DeviceValue

namespace {

using DeviceValue::isKeyword;
using DeviceValue::toInt32;

// One byte per UTF-16 code unit, its low 8 bits, from the field's first byte; a longer text is
// cut to `maxLength` and the rest of the field is zero.
template <std::size_t N> void storeText(std::array<quint8, N> &field, const QString &text, int maxLength = int(N))
{
    field.fill(0);
    const int length = std::min({int(text.size()), maxLength, int(N)});
    for (int i = 0; i < length; ++i)
        field[std::size_t(i)] = static_cast<quint8>(text[i].unicode() & 0xFF);
}

quint8 low8(qint32 value)
{
    return static_cast<quint8>(static_cast<quint32>(value) & 0xFFU);
}

quint16 low16(qint32 value)
{
    return static_cast<quint16>(static_cast<quint32>(value) & 0xFFFFU);
}

void loadAddress(const ParGenDocument &document, const QString &prefix, const std::array<qint32, 4> &defaults,
                 std::array<quint8, 4> &field)
{
    for (int i = 0; i < 4; ++i) {
        const std::optional<QString> text = document.text(prefix + QString::number(i + 1));
        field[std::size_t(i)] = low8(text ? toInt32(*text, defaults[std::size_t(i)]) : defaults[std::size_t(i)]);
    }
}

qint32 integerElement(const ParGenDocument &document, const QString &name, qint32 defaultValue)
{
    const std::optional<QString> text = document.text(name);
    return text ? toInt32(*text, defaultValue) : defaultValue;
}

quint8 versionFlag(const QString &text)
{
    switch (toInt32(text, 1)) {
    case 1:
        return RequestFlag::Version1;
    case 2:
        return RequestFlag::Version2;
    default:
        return RequestFlag::OtherVersion;
    }
}

quint8 requestMode(const QString &text)
{
    if (isKeyword(text, QLatin1String("GET")))
        return RequestMode::Get;
    if (isKeyword(text, QLatin1String("SET")))
        return RequestMode::Set;
    return RequestMode::Other;
}

bool isYes(const QString &text)
{
    return isKeyword(text, QLatin1String("Y"));
}

void fillRequest(const QDomElement &row, SnmpRequest &request)
{
    const auto attribute = [&row](const QString &name) { return row.attribute(name); };
    request = SnmpRequest();
    request.agentAddress = DeviceValue::agentAddress(attribute(QStringLiteral("IP_Address")));
    request.flags |= versionFlag(attribute(QStringLiteral("Version")));
    storeText(request.community, attribute(QStringLiteral("Community_String")), SnmpRequest::CommunityMaxLength);
    storeText(request.oid, attribute(QStringLiteral("OID")));
    if (isKeyword(attribute(QStringLiteral("Type")), QLatin1String("INT")))
        request.flags |= RequestFlag::TypeInt;
    request.requestMode = requestMode(attribute(QStringLiteral("Mode")));
    if (isYes(attribute(QStringLiteral("On_Change"))))
        request.flags |= RequestFlag::OnChange;
    if (isYes(attribute(QStringLiteral("On_Command"))))
        request.flags |= RequestFlag::OnCommand;
    if (isYes(attribute(QStringLiteral("On_Timer"))))
        request.flags |= RequestFlag::OnTimer;
    request.time = toInt32(attribute(QStringLiteral("Time")), 1000);
    request.position = low16(toInt32(attribute(QStringLiteral("Position")), 0));
    request.numberOfBytes = low8(toInt32(attribute(QStringLiteral("Number_Bytes")), 1));
    request.convertFrom = convertFromCode(attribute(QStringLiteral("ConvertFrom")));
}

} // namespace

quint8 convertFromCode(const QString &text)
{
    const QStringView code = trimControl(QStringView(text));
    if (isKeyword(code, QLatin1String("FLOAT")))
        return ConvertFrom::Float;
    if (isKeyword(code, QLatin1String("FLOAT * 10")))
        return ConvertFrom::FloatTimes10;
    if (isKeyword(code, QLatin1String("FLOAT * 100")))
        return ConvertFrom::FloatTimes100;
    return ConvertFrom::None;
}

namespace {

// As in every reader of the documents, a declaration or comment before the root is passed over.
// Only elements are rows: a comment or processing instruction a hand-edited document holds between
// them would otherwise become a request to agent 0.0.0.0. The rows and which of them are enabled
// follow the rule the editor and its checks apply, so every rule that reaches the device has been
// checked. `visit` gets each enabled row and its table row number, counted from 1 over every rule.
template <typename Visit> void forEachEnabledRow(const QDomDocument &document, Visit visit)
{
    const QDomElement root = firstTopLevelElement(document);
    const QString enableName = QStringLiteral("Enable");
    int tableRow = 0;
    int enabled = 0;
    for (QDomElement row = root.firstChildElement();
         !row.isNull() && tableRow < SnmpManagerDocument::MaxRows && enabled < SnmpRequestCapacity;
         row = row.nextSiblingElement()) {
        ++tableRow;
        const std::optional<QString> enable =
            row.hasAttribute(enableName) ? std::optional<QString>(row.attribute(enableName)) : std::nullopt;
        if (!RuleRows::isEnabled(enable))
            continue;
        visit(row, tableRow);
        ++enabled;
    }
}

} // namespace

void loadParameters(const QString &parGenPath, DeviceParameterBlock &parameters)
{
    if (!QFileInfo::exists(parGenPath))
        return;
    const ParGenDocument document = ParGenDocument::read(parGenPath);

    loadAddress(document, QStringLiteral("SNMP_Manager_IP"), {192, 168, 0, 10}, parameters.managerAddress);
    loadAddress(document, QStringLiteral("SNMP_Manager_SM"), {255, 255, 255, 0}, parameters.managerSubnetMask);
    loadAddress(document, QStringLiteral("SNMP_Manager_GAT"), {192, 168, 0, 1}, parameters.managerGateway);
    // Unlike the editor, which shows the gateway in use only for "1", the device is sent it for
    // any text but "0"; documents the editor wrote hold nothing else.
    const std::optional<QString> gatewayEnabled = document.text(QStringLiteral("SNMP_Manager_EN_GAT"));
    if (!gatewayEnabled || *gatewayEnabled == QLatin1String("0"))
        parameters.managerGateway = {255, 255, 255, 255};

    storeText(parameters.stationName,
              document.text(QStringLiteral("SNMP_Name_of_Station")).value_or(QStringLiteral("devicename1")));
    parameters.slaveAddress = low8(integerElement(document, QStringLiteral("PROFIBUS_Slave_ID_Dev"), 10));
    parameters.inputBytes = integerElement(document, QStringLiteral("PROFIBUS_Slave_NB_IN"), 244);
    parameters.outputBytes = integerElement(document, QStringLiteral("PROFIBUS_Slave_NB_OUT"), 244);
}

void loadSnmpRequests(const QString &snmpManagerPath, DeviceParameterBlock &parameters, SnmpRequestTable &table)
{
    parameters.snmpRequestCount = 0;
    parameters.requestTableConstant = RequestTableConstantValue;
    if (!QFileInfo::exists(snmpManagerPath))
        return;
    forEachEnabledRow(loadXmlDocument(snmpManagerPath), [&](const QDomElement &row, int) {
        fillRequest(row, table[parameters.snmpRequestCount]);
        ++parameters.snmpRequestCount;
    });
}

QVector<RequestSource> requestSources(const QString &snmpManagerPath)
{
    QVector<RequestSource> sources;
    if (!QFileInfo::exists(snmpManagerPath))
        return sources;
    forEachEnabledRow(loadXmlDocument(snmpManagerPath), [&](const QDomElement &row, int tableRow) {
        sources.append({tableRow, row.attribute(QStringLiteral("Mnemonic"))});
    });
    return sources;
}
