/*
 * Carries one request from an allowed URL to a response. Configure creates the curl handle and
 * sets its options, curl then passes the body to OnBody piece by piece, and Finish turns curl's
 * result code and the collected body into an HttpResponse. Curl holds raw pointers to this object,
 * its error buffer and its form text, so the object must stay at one address for as long as the
 * handle is in use.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <utility>

namespace vyr {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    return text;
}

// At least 1, because curl reads 0 as no limit for the whole request and as its own default for
// connecting. 15.0 becomes 15000; 0.0002 truncates to 0 and is raised to 1.
long Milliseconds(float seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpUrlVerdict verdict, const std::string* formBody, HttpCallback done)
    : m_Url(std::move(verdict.url)),
      m_Host(std::move(verdict.host)),
      m_Loopback(verdict.loopback),
      m_IsPost(formBody != nullptr),
      m_FormBody(formBody ? *formBody : std::string()),
      m_Done(std::move(done)) {}

// The handle must have left the worker's multi handle before this runs. The header list is freed
// after the handle that refers to it.
HttpTransfer::~HttpTransfer() {
    if (m_Easy) curl_easy_cleanup(m_Easy);
    curl_slist_free_all(m_Headers);
}

bool HttpTransfer::Configure(const HttpClientSettings& settings, std::string& error) {
    m_MaxBody = settings.maxBodyBytes;
    m_Easy = curl_easy_init();
    if (!m_Easy || !SetOptions(settings)) {
        error = "cannot set up the request (out of memory)";
        return false;
    }
    return true;
}

bool HttpTransfer::SetOptions(const HttpClientSettings& settings) {
    CURL* h = m_Easy;
    bool ok = curl_easy_setopt(h, CURLOPT_URL, m_Url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_PRIVATE, this) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_ErrorText) == CURLE_OK;
    // Keeps curl from using signals for its timeouts, which do not suit a process with several
    // threads.
    ok &= curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // Cancelling must not wait for a name look-up thread that may hang for many seconds.
    ok &= curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // A redirect is a new request the policy never saw, so it may only go to https.
    ok &= curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!settings.caFile.empty()) {
        ok &= curl_easy_setopt(h, CURLOPT_CAINFO, settings.caFile.c_str()) == CURLE_OK;
    }
    const long total = Milliseconds(settings.timeoutSeconds);
    ok &= curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, total) == CURLE_OK;
    // Connecting never gets longer than the whole request: with 4 s in total and 10 s for
    // connecting, both limits are 4000.
    ok &=
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(total, Milliseconds(settings.connectTimeoutSeconds))) == CURLE_OK;
    // A declared length over the cap fails before any byte is read.
    ok &= curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(settings.maxBodyBytes)) == CURLE_OK;
    // Answers that declare no length are measured in OnBody as they arrive.
    ok &= curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok &= curl_easy_setopt(h, CURLOPT_USERAGENT, settings.userAgent.c_str()) == CURLE_OK;
    // A proxy cannot reach this machine's loopback; send local requests direct.
    if (m_Loopback) ok &= curl_easy_setopt(h, CURLOPT_NOPROXY, "*") == CURLE_OK;
    if (m_IsPost) {
        m_Headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        ok &= m_Headers != nullptr;
        ok &= curl_easy_setopt(h, CURLOPT_HTTPHEADER, m_Headers) == CURLE_OK;
        ok &= curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(m_FormBody.size())) == CURLE_OK;
        // Curl keeps this pointer without copying the text, so m_FormBody must not change until
        // the transfer ends.
        ok &= curl_easy_setopt(h, CURLOPT_POSTFIELDS, m_FormBody.c_str()) == CURLE_OK;
    }
    return ok;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // The subtraction cannot wrap, since m_Body never grows past m_MaxBody. With a cap of 10 and 8
    // bytes held, 2 more fit and 3 abort the transfer.
    if (bytes > transfer->m_MaxBody - transfer->m_Body.size()) {
        transfer->m_BodyTooLarge = true;
        return 0;  // makes curl abort the transfer
    }
    transfer->m_Body.append(data, bytes);
    return bytes;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Tested before the general failure, because an abort by OnBody arrives as a plain write error
    // that would hide the reason.
    if (m_BodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the response body is larger than " + std::to_string(m_MaxBody) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        response.error = ErrorText(result);
        return response;
    }
    // The body is moved out, so a second call would find it empty. A 404 keeps its body and status
    // but is no success.
    response.body = std::move(m_Body);
    response.success = status >= 200 && status < 300;
    if (!response.success) response.error = "HTTP status " + std::to_string(status);
    return response;
}

// curl's detailed text is the more useful one ("SSL certificate problem: ..."), but it often
// names the host, and callers log error texts while endpoints are never to be logged.
std::string HttpTransfer::ErrorText(CURLcode result) const {
    const std::string detail = m_ErrorText;
    std::string host = Lower(m_Host);
    // Drops the brackets of an IPv6 host, "[::1]" to "::1", so that the search also finds the
    // address written bare.
    if (host.size() >= 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
    if (detail.empty() || host.empty() || Lower(detail).find(host) != std::string::npos) {
        return curl_easy_strerror(result);
    }
    return detail;
}

}  // namespace vyr
