/*
 * Converts analytics parameters to the SDKs' narrower set of value types. ToSdkParameters applies
 * ToSdkValue to each entry and keeps the map's iteration order.
 */
#include "services/SdkValues.h"

#include "persistence/NumberText.h"

namespace vyr {

SdkValue ToSdkValue(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> SdkValue {
            using T = std::decay_t<decltype(v)>;
            // The type is chosen at compile time for each alternative, so a new numeric
            // alternative needs its own branch or it falls through to the last one.
            if constexpr (std::is_same_v<T, bool>) {
                return int64_t{v ? 1 : 0};
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                // Widening keeps the float's exact value: 0.1f becomes about 0.100000001, not 0.1.
                return static_cast<double>(v);
            } else {
                return v;
            }
        },
        value);
}

SdkParameters ToSdkParameters(const AnalyticParams& params) {
    SdkParameters out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) out.push_back({name, ToSdkValue(value)});
    return out;
}

std::string FloatText(float value) {
    return NumberText::Format(value);
}

}  // namespace vyr
