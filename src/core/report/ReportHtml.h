#pragma once

#include <QString>

struct CommissioningReport;

// The commissioning report as one XHTML document (also read by QTextDocument for the PDF form).
// Every text from a file or a name is escaped: none of it is ever taken as markup.
namespace ReportHtml {

QString render(const CommissioningReport &report);

// A text as XHTML character data: markup characters as entities, control characters shown as
// \xNN, and what XML cannot hold at all as U+FFFD.
QString escaped(const QString &text);

} // namespace ReportHtml
