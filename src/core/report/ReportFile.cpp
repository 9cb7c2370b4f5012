/*
 * Saves a report by rendering it once to HTML with ReportHtml, then either storing that HTML as
 * UTF-8 or laying it out with QTextDocument onto an A4 landscape PDF. Both forms go through
 * writeFileAtomically, where the callback's result decides whether the write counts as complete.
 */
#include "core/report/ReportFile.h"

#include "core/common/SafeWrite.h"
#include "core/report/CommissioningReport.h"
#include "core/report/ReportHtml.h"

#include <QFont>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace ReportFile {

bool isHtmlName(const QString &filePath)
{
    // The test ignores case, so "REPORT.HTM" is saved as HTML; any other ending, or none, gives a
    // PDF.
    return filePath.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           filePath.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

void save(const CommissioningReport &report, const QString &filePath)
{
    const QString html = ReportHtml::render(report);
    if (isHtmlName(filePath)) {
        writeFileAtomically(filePath, [&html](QIODevice &device) {
            const QByteArray bytes = html.toUtf8();
            // A short write returns false, and the existing file is not replaced.
            return device.write(bytes) == bytes.size();
        });
        return;
    }
    writeFileAtomically(filePath, [&html, &report](QIODevice &device) {
        QTextDocument document;
        // The rule table has 17 columns: a small font on a landscape page keeps them legible.
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        document.setHtml(html);
        QPdfWriter writer(&device);
        writer.setTitle(report.title + QStringLiteral(" - ") + report.configurationName);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        // print returns nothing, so the PDF callback always reports success.
        document.print(&writer);
        return true;
    });
}

} // namespace ReportFile
