#pragma once

#include "persistence/IJsonService.h"

namespace vyr {

/// The JSON service over the engine's own JSON text (`JsonText`): the same bounded reader as
/// `JsonDotNetModule` and the engine's compact writer, so both services read and write every
/// record alike. The services hub binds `JsonDotNetModule`; this one is for callers that want
/// the engine's JSON.
class EngineJsonModule : public IJsonService {
public:
    std::string Dump(const nlohmann::ordered_json& value) const override;
    std::optional<nlohmann::ordered_json> Parse(std::string_view text) const override;
};

}  // namespace vyr
