#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyr {

/// Fields of an HTML form in sending order; names may repeat.
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

/// The application/x-www-form-urlencoded body of a form.
class HttpForm {
public:
    /// "name=value&name=value", every byte outside A-Z a-z 0-9 - . _ ~ written as %XX, so field
    /// text can never break out into another field.
    static std::string Encode(const HttpFormFields& fields);
    /// One name or value percent-encoded.
    static std::string Escape(std::string_view text);
};

}  // namespace vyr
