#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"

namespace vyr {

/// The one error of a configuration load: the file and the member at fault.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Typed, range-checked access to one value of an authored configuration file. Every failed
/// check throws `ConfigError` with one message naming the file and the member path, e.g.
/// "level_config.json: member rateFruitSpawn[2].rateFruit_3 must be an integer from 0 to
/// 1000000". Members a reader never asks for are ignored. Used only while loading.
class ConfigReader {
public:
    /// Reads and parses a whole file; `label` names it in messages.
    static nlohmann::json ParseFile(const std::filesystem::path& file, const std::string& label);

    ConfigReader(std::string label, const nlohmann::json& value, std::string path = {});

    /// A member that must be present (null counts as present).
    ConfigReader Member(std::string_view name) const;
    bool HasMember(std::string_view name) const;
    bool IsNull() const;
    /// The elements of an array of at least `minSize` elements.
    std::vector<ConfigReader> Array(std::size_t minSize = 0) const;

    int Int(int min, int max) const;
    float Float(float min, float max) const;
    bool Bool() const;
    /// A string; empty ones are refused unless allowed.
    std::string String(bool allowEmpty = false) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color ColorValue() const;
    /// A plain file name ending in ".json" in the same folder (no folders, no "..").
    std::string FileName() const;

    /// Throws the error for this member.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The message `Fail` would throw, for a problem the loader plays on from.
    std::string Message(std::string_view problem) const;
    const std::string& Label() const { return m_Label; }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Label;
    const nlohmann::json* m_Value;
    std::string m_Path;
};

}  // namespace vyr
