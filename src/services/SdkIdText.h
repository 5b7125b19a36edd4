#pragma once

#include <string>
#include <string_view>

namespace vyr {

/// How an SDK id, token or key appears in the log: in the development environment the value
/// itself ("null" when blank); elsewhere only whether it is set, so no id reaches a device log
/// or a support mail.
std::string SdkIdText(std::string_view id);

}  // namespace vyr
