/*
 * Derives the complete remote-key list and the version record of the current platform from the
 * authored configuration, returning the list as a copy.
 */
#include "services/ServicesConfig.h"

#include <algorithm>
#include <cctype>

namespace vyr {

std::vector<RemoteConfigData> ServicesConfig::GetRemoteConfigs() const {
    std::vector<RemoteConfigData> list = remoteConfigs;
    if (remoteCustomEventFirebase &&
        std::find(list.begin(), list.end(), *remoteCustomEventFirebase) == list.end()) {
        list.push_back(*remoteCustomEventFirebase);
    }
    return list;
}

const VersionConfig& ServicesConfig::GetPlatformVersion() const {
    std::string lower = platform;
    // The unsigned char cast is needed because tolower is undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "ios" ? versionIOS : versionAndroid;
}

}  // namespace vyr
