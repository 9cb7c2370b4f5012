#pragma once

#include "core/image/DeviceRecord.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

// Filling the device record and the request table from the two documents of a configuration.
// Each loader reads its document itself and applies its own conversions and defaults: the device
// gets a value for every field, whatever a hand-edited document holds. A missing document leaves
// the structures as they are; one that is not well-formed throws XmlParseError, one that cannot be
// read FileError.

// Overrides the addresses, station name, slave address and byte counts from ParGen.xml.
void loadParameters(const QString &parGenPath, DeviceParameterBlock &parameters);

// Fills the table with the enabled rows of SNMP_Manager.xml, packed from record 0 in document
// order, at most SnmpRequestCapacity of them, and sets the request count and the table constant.
void loadSnmpRequests(const QString &snmpManagerPath, DeviceParameterBlock &parameters, SnmpRequestTable &table);

// Where each record of the request table came from: the row of the table (1 for the document's
// first rule) and that row's mnemonic, in record order, as loadSnmpRequests fills the table.
// A missing document has none.
struct RequestSource
{
    int tableRow;
    QString mnemonic;
};
QVector<RequestSource> requestSources(const QString &snmpManagerPath);

// "Float" 1, "Float * 10" 2, "Float * 100" 3, anything else 0; blanks around and case do not count.
quint8 convertFromCode(const QString &text);

// The conversions the loaders share.
namespace DeviceValue {

// The whole text as a signed 32-bit decimal number (an optional sign, then digits only), or
// nothing when it is empty, holds anything else or does not fit.
std::optional<qint32> toInt32(QStringView text);
qint32 toInt32(QStringView text, qint32 defaultValue);

// Whether the text, upper-cased, is the upper-case keyword. Only ASCII letters change case, so no
// locale or full Unicode case mapping can turn another character into a keyword letter.
bool isKeyword(QStringView text, QLatin1String keyword);

// The dotted address as the table editor's address check reads it: four parts, the first three
// each up to the next dot, the last all that remains; a part that is not a number 0..255 counts
// as 0. The first part is the most significant byte; an empty text gives 0.
quint32 agentAddress(QStringView text);

} // namespace DeviceValue
