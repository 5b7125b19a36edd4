#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

/// The document a remote-configuration source serves: one JSON object whose members are the
/// parameters. A text member is taken as it stands, true/false as "true"/"false", a number as
/// its JSON text, an object or array as its compact JSON text; null members are left out.
class RemoteConfigDocument {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The parameters of `text`, or nullopt with `error` set when it is not such a document.
    static std::optional<Values> Parse(std::string_view text, std::string& error);
};

}  // namespace vyr
