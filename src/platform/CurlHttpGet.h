#pragma once

#include "core/seams/HttpGet.h"

#include <QByteArray>

#include <chrono>

// The HTTP client of the version check, on libcurl: one GET over HTTP/1.0 with a browser's Accept
// header and the User-Agent the maker's server has always seen, no cookies, no proxy and no
// redirects. Both time limits are parameters so tests can shorten them.
class CurlHttpGet : public HttpGet
{
public:
    static constexpr std::chrono::milliseconds DefaultConnectLimit{3000};
    static constexpr std::chrono::milliseconds DefaultTotalLimit{8000};
    // A version reply is a dozen bytes; a longer one is not read to the end.
    static constexpr qsizetype MaxReplySize = 64 * 1024;

    static inline const QByteArray Accept =
        QByteArrayLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    static inline const QByteArray UserAgent = QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)");

    explicit CurlHttpGet(std::chrono::milliseconds connectLimit = DefaultConnectLimit,
                         std::chrono::milliseconds totalLimit = DefaultTotalLimit);

    std::optional<QString> get(const QString &url) override;

private:
    std::chrono::milliseconds m_connectLimit;
    std::chrono::milliseconds m_totalLimit;
};
