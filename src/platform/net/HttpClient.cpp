/*
 * Turns a GET or form POST into a configured transfer and hands it to the client's worker thread.
 * Both entry points meet in Start, which checks the URL, builds the transfer, sets up its curl
 * handle and submits it. A request that fails on the way is answered through the worker's Deliver,
 * the same posted route a finished one takes, so callers see one kind of completion.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/HttpUrlPolicy.h"
#include "platform/net/HttpWorker.h"

namespace vyr {

namespace {

// curl's global set-up is not safe to race with other threads; the first client does it once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("HTTP client: curl_global_init failed");
        }
    });
}

}  // namespace

HttpClient::HttpClient(HttpClientSettings settings) : m_Settings(std::move(settings)) {
    InitCurlOnce();
    // The worker creates a curl multi handle in its constructor, so curl's global set-up has to
    // come first.
    m_Worker = std::make_unique<HttpWorker>();
}

HttpClient::~HttpClient() {
    m_Worker->Shutdown();
}

void HttpClient::Get(std::string_view url, HttpCallback done) {
    Start(url, nullptr, std::move(done));
}

void HttpClient::PostForm(std::string_view url, const HttpFormFields& fields, HttpCallback done) {
    const std::string body = HttpForm::Encode(fields);
    // A local body is enough because the transfer copies the text before Start returns.
    Start(url, &body, std::move(done));
}

void HttpClient::Start(std::string_view url, const std::string* formBody, HttpCallback done) {
    HttpUrlVerdict verdict = HttpUrlPolicy::Check(url);
    if (!verdict.allowed) {
        Log::Warning("HTTP client: " + verdict.reason);
        HttpResponse response;
        response.error = std::move(verdict.reason);
        m_Worker->Deliver(std::move(done), std::move(response));
        return;
    }
    auto transfer = std::make_unique<HttpTransfer>(std::move(verdict), formBody, std::move(done));
    std::string error;
    if (!transfer->Configure(m_Settings, error)) {
        HttpResponse response;
        response.error = std::move(error);
        m_Worker->Deliver(transfer->TakeCallback(), std::move(response));
        return;
    }
    m_Worker->Submit(std::move(transfer));
}

}  // namespace vyr
