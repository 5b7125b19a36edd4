/*
 * Masks SDK ids for logging; empty or whitespace-only text counts as blank in every environment,
 * before the development check.
 */
#include "services/SdkIdText.h"

#include "platform/app/Application.h"

namespace vyr {

std::string SdkIdText(std::string_view id) {
    bool blank = id.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank) return "null";
    if (Application::IsDevelopment()) return std::string(id);
    return "(set)";
}

}  // namespace vyr
