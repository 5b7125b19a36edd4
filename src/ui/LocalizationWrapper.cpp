/*
 * Holds translation tables per language and answers text lookups from the one chosen language.
 * JSON text goes through ParseTable into a table that AddTable stores under its language; Load
 * does this for a file and then switches the language. Get and Format read through Find and fall
 * back to the key itself when either the language or the text is absent. The tables and the chosen
 * language share one State object, so Reset clears both together.
 */
#include "ui/LocalizationWrapper.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Tables {
    std::map<std::string, Table, std::less<>> byLanguage;
    std::string language = "en";
};

// Built on first call, so the tables exist even when another static initialiser asks for them
// first.
Tables& State() {
    static Tables tables;
    return tables;
}

const EngineState::Facility kTexts{[] { LocalizationWrapper::Reset(); }};

// The pointer leads into the stored table and dies when AddTable replaces that language or Reset
// runs; Get therefore copies the text at once.
const std::string* Find(std::string_view language, std::string_view key) {
    const auto table = State().byLanguage.find(language);
    if (table == State().byLanguage.end()) return nullptr;
    const auto text = table->second.find(key);
    return text == table->second.end() ? nullptr : &text->second;
}

// Parses without exceptions: malformed JSON gives a discarded value, which fails the object test
// like an array would. On a non-string member, `table` keeps the members read before it, so the
// caller must drop it on failure.
bool ParseTable(std::string_view json, Table& table, std::string& error) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        error = "the texts are not a JSON object";
        return false;
    }
    for (const auto& [key, text] : document.items()) {
        if (!text.is_string()) {
            error = "text '" + key + "' is not a string";
            return false;
        }
        table[key] = text.get<std::string>();
    }
    return true;
}

bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

bool LocalizationWrapper::AddTable(std::string_view language, std::string_view json,
                                   std::string& error) {
    // Filled apart from the shared state and moved in only when complete, so a bad member halfway
    // leaves the old table whole. The move replaces the language's table; it does not merge the
    // two.
    Table table;
    if (!ParseTable(json, table, error)) return false;
    State().byLanguage[std::string(language)] = std::move(table);
    return true;
}

bool LocalizationWrapper::Load(const std::filesystem::path& folder, std::string_view language,
                               std::string& error) {
    const std::filesystem::path file = folder / (std::string(language) + ".json");
    std::string text;
    if (std::filesystem::exists(file)) {
        if (!ReadFile(file, text)) {
            error = file.string() + ": cannot be read";
            return false;
        }
        if (!AddTable(language, text, error)) {
            error = file.string() + ": " + error;
            return false;
        }
    }
    // Reached only without an error, so a failed load also keeps the previous language.
    SetLanguage(language);
    return true;
}

void LocalizationWrapper::SetLanguage(std::string_view language) {
    State().language = language;
}

const std::string& LocalizationWrapper::Language() {
    return State().language;
}

std::string LocalizationWrapper::Get(std::string_view key) {
    if (const std::string* text = Find(State().language, key)) return *text;
    return std::string(key);
}

std::string LocalizationWrapper::Format(std::string_view key,
                                        std::initializer_list<std::string_view> args) {
    std::string text = Get(key);
    std::size_t index = 0;
    for (std::string_view arg : args) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted argument, so an argument that itself contains
        // "{0}" cannot make the loop run forever. "{0} of {1}" with "3" and "10" becomes "3 of
        // {1}", then "3 of 10".
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + arg.size())) {
            text.replace(at, marker.size(), arg);
        }
    }
    return text;
}

void LocalizationWrapper::Reset() {
    State() = Tables{};
}

}  // namespace vyr
