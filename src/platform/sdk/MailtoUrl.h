#pragma once

#include <string>
#include <string_view>

namespace vyr {

/// "mailto:" addresses for the system mail handler.
class MailtoUrl {
public:
    /// "mailto:<address>?subject=<subject>&body=<body>", every part percent-encoded (UTF-8
    /// bytes; only letters, digits and "-._~" stay, plus "@" in the address) and line breaks
    /// of the body sent as CR LF, so no text can add or change a field of the URL.
    static std::string Build(std::string_view address, std::string_view subject,
                             std::string_view body);
    /// Percent-encodes every byte but the unreserved ones and those in `keep`.
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});
};

}  // namespace vyr
