#pragma once

#include <QString>

struct CommissioningReport;

// Saves a commissioning report as PDF, or as HTML when the file name ends in .html or .htm. The
// file is replaced only once the whole report is written; throws FileError naming it and why.
// The PDF form lays text out with Qt Gui, so a QGuiApplication must exist.
namespace ReportFile {

bool isHtmlName(const QString &filePath);
void save(const CommissioningReport &report, const QString &filePath);

} // namespace ReportFile
