#pragma once

#include <string>
#include <string_view>

namespace vyr {

/// What the client may do with a URL.
struct HttpUrlVerdict {
    bool allowed = false;
    /// The host is this machine (127.0.0.0/8, ::1, localhost): no proxy, plain http allowed.
    bool loopback = false;
    /// The URL as it will be requested (normalised); empty when refused.
    std::string url;
    /// The host part of `url` (IPv6 in brackets); empty when refused.
    std::string host;
    /// Why it was refused; empty when allowed.
    std::string reason;
};

/// Which URLs leave the process: https anywhere, plain http only to the loopback host (local
/// test servers), nothing else (no ftp, file, or scheme-less text). Pure; any thread.
class HttpUrlPolicy {
public:
    static HttpUrlVerdict Check(std::string_view url);
    /// "localhost", an IPv4 address in 127.0.0.0/8, or ::1 (with or without brackets, IPv4-
    /// mapped forms included). Names that merely start or end like these do not count.
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace vyr
