/*
 * Gives typed access to a parsed JSON tree, with errors that say where the bad value is. ParseFile
 * yields the tree, a reader is made over its root, and Member and Array step down to new readers
 * whose path grows on the way. The typed reads throw a ConfigError when the value is of the wrong
 * kind. Readers only point into the tree, so it must outlive them and stay unchanged while they
 * are used.
 */
#include "config/ConfigReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {

nlohmann::json ConfigReader::ParseFile(const std::filesystem::path& file,
                                       const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigError(label + ": file cannot be read (" + file.string() + ")");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> value = JsonText::Parse(text.str(), &error);
    if (!value) throw ConfigError(label + ": not valid JSON (" + error + ")");
    // Callers start with Member on the root, which needs an object, so a file holding a bare list
    // or number is refused here.
    if (!value->is_object()) throw ConfigError(label + ": must hold a JSON object");
    // Moves the tree out of the optional, which would otherwise be copied.
    return std::move(*value);
}

ConfigReader::ConfigReader(std::string label, const nlohmann::json& value, std::string path)
    : m_Label(std::move(label)), m_Value(&value), m_Path(std::move(path)) {}

void ConfigReader::Fail(std::string_view problem) const {
    throw ConfigError(Message(problem));
}

// An empty path means the root, so the message names the label alone. Otherwise it reads like
// "boost: member rows[2].count must be an integer from 0 to 50".
std::string ConfigReader::Message(std::string_view problem) const {
    if (m_Path.empty()) return m_Label + ": " + std::string(problem);
    return m_Label + ": member " + m_Path + " " + std::string(problem);
}

// A value that is not an object gives false instead of an error, and a member set to null still
// counts as present.
bool ConfigReader::HasMember(std::string_view name) const {
    return m_Value->is_object() && m_Value->contains(name);
}

bool ConfigReader::IsNull() const {
    return m_Value->is_null();
}

ConfigReader ConfigReader::Member(std::string_view name) const {
    std::string path = m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name);
    if (!m_Value->is_object()) Fail("must be an object");
    auto found = m_Value->find(name);
    if (found == m_Value->end()) {
        // Thrown directly because Fail would name this object's path, not that of the missing
        // member.
        throw ConfigError(m_Label + ": member " + path + " is missing");
    }
    return ConfigReader(m_Label, *found, path);
}

std::vector<ConfigReader> ConfigReader::Array(std::size_t minSize) const {
    if (!m_Value->is_array()) Fail("must be an array");
    if (m_Value->size() < minSize) {
        Fail("must hold at least " + std::to_string(minSize) + " entries");
    }
    std::vector<ConfigReader> elements;
    elements.reserve(m_Value->size());
    for (std::size_t i = 0; i < m_Value->size(); ++i) {
        // The index goes into the path, counted from 0, so an error in the third entry shows [2].
        elements.emplace_back(m_Label, (*m_Value)[i], m_Path + "[" + std::to_string(i) + "]");
    }
    return elements;
}

int ConfigReader::Int(int min, int max) const {
    std::string range =
        "must be an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // A number written as 5.0 is stored as floating point and is refused here although it is
    // whole.
    if (!m_Value->is_number_integer()) Fail(range);
    if (m_Value->is_number_unsigned()) {
        auto value = m_Value->get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) Fail(range);
        return static_cast<int>(value);
    }
    auto value = m_Value->get<int64_t>();
    if (value < min || value > max) Fail(range);
    return static_cast<int>(value);
}

float ConfigReader::Float(float min, float max) const {
    std::ostringstream range;
    range << "must be a number from " << min << " to " << max;
    if (!m_Value->is_number()) Fail(range.str());
    double value = m_Value->get<double>();
    // The limits are checked as double, before narrowing, so a value too large for a float never
    // reaches the cast.
    if (!std::isfinite(value) || value < min || value > max) Fail(range.str());
    return static_cast<float>(value);
}

bool ConfigReader::Bool() const {
    if (!m_Value->is_boolean()) Fail("must be true or false");
    return m_Value->get<bool>();
}

std::string ConfigReader::String(bool allowEmpty) const {
    if (!m_Value->is_string()) Fail("must be a string");
    auto text = m_Value->get<std::string>();
    if (text.empty() && !allowEmpty) Fail("must not be empty");
    return text;
}

Color ConfigReader::ColorValue() const {
    if (!m_Value->is_string()) Fail("must be a colour text \"#RRGGBB\" or \"#RRGGBBAA\"");
    auto text = m_Value->get<std::string>();
    // The leading # is demanded here, before FromHex sees the text.
    auto color = text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
    if (!color) Fail("must be a colour text \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

std::string ConfigReader::FileName() const {
    std::string name = String();
    // Both kinds of slash are refused on every platform, so the name cannot point into another
    // folder.
    bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                 name != "." && name != ".." && name.ends_with(".json");
    if (!plain) Fail("must be a file name ending in .json in the configuration folder");
    return name;
}

}  // namespace vyr
