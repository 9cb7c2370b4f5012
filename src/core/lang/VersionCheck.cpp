/*
 * Builds the version service and download-page addresses on a host and compares the version text
 * the service returns with the running one. checkVersion sends one GET through the HttpGet seam,
 * and a missing reply becomes an empty text. isNewerVersion treats an empty reply or "VER. 0.000"
 * as no newer version. Both texts pass through versionNumber, and a text it cannot read also
 * counts as not newer.
 */
#include "core/lang/VersionCheck.h"

#include "core/common/DecimalText.h"
#include "core/common/TrimControl.h"
#include "core/lang/LanguageFile.h"
#include "core/seams/HttpGet.h"

namespace VersionCheck {

namespace {

// Compared against the upper-cased reply, so "ver. 0.000" matches too.
const QString NoVersionKnown = QStringLiteral("VER. 0.000");

} // namespace

QString serviceUrl(const QString &host)
{
    return QStringLiteral("http://%1/home/download/GetversionSW.asp?nomesw=%2").arg(host, Product::Code);
}

QString downloadPageUrl(const QString &host)
{
    return QStringLiteral("http://%1/Home/download/download.asp#HD40213").arg(host);
}

QString downloadLinkCaption(const QString &text, const QString &host)
{
    // Both the address and the text are HTML-escaped, so an ampersand in either stays literal
    // inside the anchor.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(downloadPageUrl(host).toHtmlEscaped(), text.toHtmlEscaped());
}

int versionNumber(const QString &versionText)
{
    const qsizetype blank = versionText.indexOf(QLatin1Char(' '));
    // A text without a blank is read whole, so "1.002" gives 1002 just as "VER. 1.002" does.
    const QString tail = trimControl(blank < 0 ? versionText : versionText.mid(blank + 1)).toString();
    if (tail.isEmpty())
        return -1;
    // The point at the second position is skipped: "2.10" reads as 210, since a version has
    // three digits after its point.
    QString digits;
    // A short tail takes what is there: "VER. 1.0" collects the digits "10".
    for (qsizetype position : {0, 2, 3, 4}) {
        if (position < tail.size())
            digits.append(tail[position]);
    }
    return decimalValueOr(digits, -1);
}

bool isNewerVersion(const QString &reply, const QString &runningVersion)
{
    const QString trimmed = trimControl(reply).toString();
    const QString upper = trimmed.toUpper();
    if (upper.isEmpty() || upper == NoVersionKnown)
        return false;
    const int own = versionNumber(runningVersion);
    const int theirs = versionNumber(trimmed);
    // For example, running "VER. 1.002" against the reply "VER. 1.010" gives 1002 < 1010, which is
    // newer.
    return own != -1 && theirs != -1 && theirs > own;
}

bool checkVersion(HttpGet &httpGet, const QString &host)
{
    const std::optional<QString> reply = httpGet.get(serviceUrl(host));
    return isNewerVersion(reply.value_or(QString()));
}

} // namespace VersionCheck
