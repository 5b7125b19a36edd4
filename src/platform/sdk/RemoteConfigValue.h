#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

/// Where a remote-configuration value came from.
enum class RemoteValueSource {
    Static = 0,   ///< neither fetched nor given a default: the empty text
    Default = 1,  ///< a default set by the game
    Remote = 2,   ///< fetched and activated
};

/// One remote-configuration value: its text and source, with the typed readings the SDK
/// offers. Readings never throw: a text that does not read as the type gives false / 0 / 0.0
/// (the Try forms tell "no such reading" apart).
struct RemoteConfigValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;

    const std::string& StringValue() const { return text; }
    /// "1", "true", "t", "yes", "y", "on" (any case) are true; "0", "false", "f", "no", "n",
    /// "off" and the empty text are false.
    std::optional<bool> TryBooleanValue() const;
    bool BooleanValue() const { return TryBooleanValue().value_or(false); }
    /// A whole decimal number in the int64 range, nothing else around it.
    std::optional<int64_t> TryLongValue() const;
    int64_t LongValue() const { return TryLongValue().value_or(0); }
    /// A finite decimal number ("1.5", "-2", "3e2"); NaN and infinities do not read.
    std::optional<double> TryDoubleValue() const;
    double DoubleValue() const { return TryDoubleValue().value_or(0.0); }
};

}  // namespace vyr
