/*
 * Reads the facts of an A/B test out of its authored names: the date is the number ending KeyName,
 * the version the number ending a group name. Lookups that find nothing answer with an empty
 * optional or 0, and the action names fall back from authored text to a prefix plus the date.
 */
#include "services/ABTestConfig.h"

#include "persistence/NumberText.h"

namespace vyr {

namespace {

// "AB_7" with '_' gives 7, and "AB_7_v3" with 'v' gives 3. A missing mark or a rest that does not
// parse gives 0, which callers cannot tell from a written zero.
int32_t NumberAfterLast(std::string_view text, char mark) {
    const std::size_t at = text.rfind(mark);
    if (at == std::string_view::npos) return 0;
    return NumberText::ParseInt(text.substr(at + 1)).value_or(0);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Changes only A to Z, so the result does not depend on the locale and other bytes stay as
        // they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ABTestDate::FullVersion() const {
    return (config ? config->KeyName : std::string()) + "_v" + std::to_string(version);
}

int32_t ABTestConfig::Date() const {
    return NumberAfterLast(KeyName, '_');
}

int32_t ABTestConfig::GetVersion(std::string_view abValue) {
    return NumberAfterLast(abValue, 'v');
}

ABTestDate ABTestConfig::GetAbTestDate(std::string_view abValue) const {
    // The result points back at this config, which must outlive it.
    return {this, Date(), GetVersion(abValue)};
}

std::optional<std::string> ABTestConfig::GroupName(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ListEventsAB.size()) return std::nullopt;
    return ListEventsAB[static_cast<std::size_t>(index)];
}

std::optional<std::string> ABTestConfig::GetLastAbName() const {
    if (ListEventsAB.empty()) return std::nullopt;
    return ListEventsAB.back();
}

bool ABTestConfig::IsPlatform(std::string_view platformName) const {
    // A blank name on either side restricts nothing; whitespace alone counts as blank.
    if (IsBlank(platform) || IsBlank(platformName)) return true;
    return LowerAscii(platform) == LowerAscii(platformName);
}

std::string ABTestConfig::GetUpdateAbTestAction() const {
    if (!IsBlank(customUpdateAction)) return customUpdateAction;
    return std::string(UPDATE_PREFIX) + std::to_string(Date());
}

std::string ABTestConfig::GetResultAbTestAction() const {
    if (!IsBlank(customResultAction)) return customResultAction;
    return std::string(RESULT_PREFIX) + std::to_string(Date());
}

}  // namespace vyr
