#pragma once

#include <QString>

#include <optional>

// One blocking HTTP GET. The program's only own internet request is the version check; everything
// else hands addresses to the browser.
class HttpGet
{
public:
    virtual ~HttpGet() = default;

    // The response body as text, or nothing when the request failed in any way: no connection,
    // a name that does not resolve, a time-out, or a status other than success.
    virtual std::optional<QString> get(const QString &url) = 0;
};
