#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vyr {

class Scene;

/// The services part of the automation state, member "services" (null without a hub):
///   interstitialsShownAt  real seconds since start-up of each interstitial shown this run
///   options               the `Game` options: the two interstitial intervals, the first-level
///                         block, the A/B version and every feature switch by name
///   abTest                the applied test and the install's group in it (null: none)
///   serverTime            whether the time server's answer is held, and the time now it gives
///                         (UTC; null without an answer)
/// Also member "consent": whether the consent panel asks now, the stored answer ("given",
/// "declined", "notRequired", "none") and whether tracking is on.
void AddServicesState(const Scene& scene, nlohmann::ordered_json& state);

}  // namespace vyr
