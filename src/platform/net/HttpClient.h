#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpForm.h"
#include "platform/net/HttpResponse.h"

namespace vyr {

class HttpWorker;

/// Settings of one client, fixed at construction.
struct HttpClientSettings {
    /// Longest a request may take, connect to last byte, in real seconds.
    float timeoutSeconds = 15.0f;
    /// Longest the connection (name look-up, TCP, TLS handshake) may take, in real seconds.
    float connectTimeoutSeconds = 10.0f;
    /// Bodies larger than this fail the request, so a broken server cannot exhaust memory.
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    /// A PEM bundle to trust instead of the system's certificate authorities (tests, pinning).
    /// Verification of peer and host name stays on either way.
    std::string caFile;
    std::string userAgent = "Vyr";
};

/// An HTTP client: requests run on a worker thread of their own, and every completion runs on
/// the main thread through MainThreadDispatcher, in a later drain, never inside the call that
/// started it. TLS peer and host verification are always on; plain http is allowed to the
/// loopback host only (see HttpUrlPolicy). Requests of one client run concurrently.
///
/// Destroying the client cancels the requests in flight without waiting for their answers, and
/// no completion of this client runs afterwards, not even one already posted; so completions
/// may safely capture the client's owner. Start requests and destroy the client on the main
/// thread.
class HttpClient {
public:
    explicit HttpClient(HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// GET `url`; the completion gets the body as text. Exactly one completion per request
    /// while the client lives; a refused URL completes (failed) in the next drain.
    void Get(std::string_view url, HttpCallback done);
    /// POST `fields` as an application/x-www-form-urlencoded form; completion as for Get.
    void PostForm(std::string_view url, const HttpFormFields& fields, HttpCallback done);

    const HttpClientSettings& Settings() const { return m_Settings; }

private:
    void Start(std::string_view url, const std::string* formBody, HttpCallback done);

    HttpClientSettings m_Settings;
    std::unique_ptr<HttpWorker> m_Worker;
};

}  // namespace vyr
