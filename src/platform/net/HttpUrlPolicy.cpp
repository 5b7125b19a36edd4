/*
 * Decides whether a URL may be requested and returns the normalised text to request. Check lets
 * curl parse the URL and then judges the scheme and host that curl found, so the decision and the
 * later transfer rest on the same parser. IsLoopbackHost compares parsed addresses, not text
 * prefixes, and the calls share no state.
 */
#include "platform/net/HttpUrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

namespace vyr {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using UrlText = std::unique_ptr<char, TextDeleter>;

UrlText Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // Curl allocates the text and UrlText releases it with curl_free. A part that cannot be read
    // gives null, which the caller has to test for.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return UrlText(text);
}

HttpUrlVerdict Refuse(std::string reason) {
    HttpUrlVerdict verdict;
    verdict.reason = "Refused: " + std::move(reason);
    return verdict;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return out;
}

}  // namespace

bool HttpUrlPolicy::IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string name = Lower(host);
    if (name == "localhost" || name == "localhost.") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

HttpUrlVerdict HttpUrlPolicy::Check(std::string_view url) {
    // The C string passed to curl below would end at the NUL, so a shorter text than the caller's
    // would be judged.
    if (url.find('\0') != std::string_view::npos) return Refuse("the URL holds a NUL byte");
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return Refuse("out of memory");
    const std::string text(url);
    // With no flags curl does not guess a missing scheme, so "example.com/x" is refused here.
    const CURLUcode rc = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0);
    if (rc != CURLUE_OK)
        return Refuse(std::string("malformed URL (") + curl_url_strerror(rc) + ")");
    const UrlText scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const std::string schemeName = scheme ? Lower(scheme.get()) : std::string();
    if (schemeName != "https" && schemeName != "http") {
        return Refuse("unsupported scheme \"" + schemeName + "\"");
    }
    const UrlText host = Part(parsed.get(), CURLUPART_HOST);
    const UrlText normalised = Part(parsed.get(), CURLUPART_URL);
    if (!host || !normalised) return Refuse("the URL has no host");
    const bool loopback = IsLoopbackHost(host.get());
    if (schemeName == "http" && !loopback) {
        // The host stays out of the text: endpoints are settings that are never logged.
        return Refuse("plain http is only allowed to this machine; use https");
    }
    HttpUrlVerdict verdict;
    verdict.allowed = true;
    verdict.loopback = loopback;
    verdict.url = normalised.get();
    verdict.host = host.get();
    return verdict;
}

}  // namespace vyr
