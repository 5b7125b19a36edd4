#pragma once

#include <functional>
#include <string>

namespace vyr {

/// The outcome of one HTTP request, as its completion receives it.
struct HttpResponse {
    /// True only for a 2xx answer received in full.
    bool success = false;
    /// The HTTP status of the (last) answer; 0 when no answer came (refused, network, timeout).
    int status = 0;
    /// The answer's body as received, also for non-2xx answers; empty when none came or it was
    /// over the size cap.
    std::string body;
    /// Why the request failed, for logs; empty on success.
    std::string error;
};

/// A completion; runs on the main thread (see HttpClient).
using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace vyr
