#pragma once

#include "core/common/NamedValues.h"

#include <QString>
#include <functional>

// The two documents of a configuration folder as plain values: what version control and the
// comparison of two configurations look at instead of two lines of XML.
namespace ConfigurationText {

inline const QString ParametersSection = QStringLiteral("ParGen.xml");

// The 18 parameters by element name in section ParametersSection, then each rule of the table as
// section "rule N" (N from 1, in document order) with its attributes named by `columnName`
// (columns 1 to 15). A parameter or attribute the file lacks has no value. Throws XmlParseError or
// FileError as the document readers do.
QVector<NamedValue> values(const QString &configurationFolder, const std::function<QString(int column)> &columnName);

// One parameter or one rule per line, names as the files have them, values quoted so that blanks,
// quotes and control characters stay visible and every line is read back one way only:
//   ParGen.xml SNMP_Manager_IP1="192"
//   SNMP_Manager.xml row 1: Enable="Y" IP_Address="10.0.0.1" ...
// A missing document or element leaves its lines or its name out.
QString exportText(const QString &configurationFolder);

// The lines of exportText() for one document file, found by its root element: version control
// hands a textconv driver one file under a temporary name. Throws TarsidoError for a file that is
// neither document.
QString exportDocumentText(const QString &documentPath);

// A text in double quotes with backslash, quote and control characters escaped.
QString quoted(const QString &text);

} // namespace ConfigurationText
