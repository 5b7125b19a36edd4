#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vyr {

/// The player-facing texts in the player's language. The key of a text is its English
/// wording, so a text no table translates reads in English and a screen never shows an empty
/// or made-up label. "{0}", "{1}" ... in a text take `Format`'s arguments. A table is a JSON
/// object of English text to translation, one file per language ("fr.json"). Main thread
/// only.
class LocalizationWrapper {
public:
    /// Loads `<language>.json` from `folder` and chooses the language. A language without a
    /// file is no error (English serves); a malformed file is, named in `error`, and leaves
    /// the tables as they were.
    static bool Load(const std::filesystem::path& folder, std::string_view language,
                     std::string& error);
    /// Replaces the texts of one language from a JSON text; false with `error` naming the
    /// member at fault (the tables unchanged).
    static bool AddTable(std::string_view language, std::string_view json, std::string& error);
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    /// The translation of `key` into the language, else `key` itself.
    static std::string Get(std::string_view key);
    /// `Get(key)` with "{i}" replaced by the i-th argument.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
    /// No tables, English chosen.
    static void Reset();
};

}  // namespace vyr
