/*
 * Performs one HTTP GET with libcurl and returns the reply body as text, or nothing on any
 * failure. Each call makes its own easy handle and header list, owned by unique_ptrs with the
 * deleters below so every early return frees them. The write callback gathers the body into a
 * Reply capped at MaxReplySize, and only a 2xx status turns that body into the result.
 */
#include "platform/CurlHttpGet.h"

#include <curl/curl.h>

#include <memory>

namespace {

struct Reply
{
    QByteArray body;
};

// libcurl calls this for each chunk received; returning less than the chunk's size aborts the
// transfer. E.g. with 60 KiB gathered, an 8 KiB chunk would reach 68 KiB, past the 64 KiB cap, so
// get() returns nothing.
size_t appendToReply(char *data, size_t size, size_t count, void *userData)
{
    auto *reply = static_cast<Reply *>(userData);
    const size_t length = size * count;
    if (reply->body.size() + qsizetype(length) > CurlHttpGet::MaxReplySize)
        return 0; // libcurl ends the transfer with a write error
    reply->body.append(data, qsizetype(length));
    return length;
}

struct EasyDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

struct ListDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

} // namespace

CurlHttpGet::CurlHttpGet(std::chrono::milliseconds connectLimit, std::chrono::milliseconds totalLimit)
    : m_connectLimit(connectLimit), m_totalLimit(totalLimit)
{
}

std::optional<QString> CurlHttpGet::get(const QString &url)
{
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return std::nullopt;
    const QByteArray acceptHeader = QByteArrayLiteral("Accept: ") + Accept;
    // A list holding only the Accept header; null when it could not be allocated.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, acceptHeader.constData()));
    if (!headers)
        return std::nullopt;

    Reply reply;
    const QByteArray urlBytes = url.toUtf8();
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, urlBytes.constData());
    // A URL of any other scheme fails in curl_easy_perform.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, UserAgent.constData());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    // The program never went through a proxy, and an address taken from the environment would
    // send the request somewhere the user did not choose.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // A 3xx reply is not followed, and its status then fails the 2xx check below.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectLimit.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(m_totalLimit.count()));
    // Time limits without SIGALRM, which would reach the whole program.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToReply);
    // The callback fills this stack object only while curl_easy_perform runs.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);

    if (curl_easy_perform(handle) != CURLE_OK)
        return std::nullopt;
    long status = 0;
    // A reply outside 200 to 299, such as 404 or 301, gives nothing even if it had a body.
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status < 200 || status > 299)
        return std::nullopt;
    return QString::fromUtf8(reply.body);
}
