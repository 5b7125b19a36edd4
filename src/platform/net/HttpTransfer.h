#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpUrlPolicy.h"

namespace vyr {

/// One request on its curl easy handle, with the body collected so far. Created on the calling
/// thread, then used only by the worker.
class HttpTransfer {
public:
    /// `verdict` must allow the URL; a null `formBody` makes a GET.
    HttpTransfer(HttpUrlVerdict verdict, const std::string* formBody, HttpCallback done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Creates and sets up the handle; false with `error` when curl refuses (out of memory).
    bool Configure(const HttpClientSettings& settings, std::string& error);
    CURL* Handle() const { return m_Easy; }
    /// The response once curl is done with `result`. Call once.
    HttpResponse Finish(CURLcode result);
    HttpCallback TakeCallback() { return std::move(m_Done); }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    bool SetOptions(const HttpClientSettings& settings);
    std::string ErrorText(CURLcode result) const;

    std::string m_Url;
    std::string m_Host;
    bool m_Loopback = false;
    bool m_IsPost = false;
    std::string m_FormBody;
    HttpCallback m_Done;
    CURL* m_Easy = nullptr;
    curl_slist* m_Headers = nullptr;
    std::size_t m_MaxBody = 0;
    std::string m_Body;
    bool m_BodyTooLarge = false;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
};

}  // namespace vyr
