#pragma once

#include "persistence/IJsonService.h"

namespace vyr {

/// The JSON service over nlohmann/json: compact output, strict parsing (no comments, no
/// trailing text, nesting bounded by the engine's reader); floats are written in a
/// locale-independent form that reads back exactly.
class JsonDotNetModule : public IJsonService {
public:
    std::string Dump(const nlohmann::ordered_json& value) const override;
    std::optional<nlohmann::ordered_json> Parse(std::string_view text) const override;
};

}  // namespace vyr
