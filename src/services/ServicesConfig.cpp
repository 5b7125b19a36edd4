/*
 * Answers the platform-dependent questions about the authored configuration: which remote keys
 * exist, which version entry applies and which A/B tests run. The version choice compares the
 * lower-cased platform, while the test filter passes it on as authored.
 */
#include "services/ServicesConfig.h"

#include <algorithm>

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
    return LowerAscii(platform) == "ios" ? versionIOS : versionAndroid;
}

std::vector<const ABTestConfig*> ServicesConfig::GetListAbTestConfig() const {
    std::vector<const ABTestConfig*> list;
    for (const ABTestConfig& test : abTestConfigs) {
        if (!isVersionByPlatform || test.IsPlatform(platform)) list.push_back(&test);
    }
    return list;
}

// Each flag is overwritten, so a version entry that names no authored test leaves all of them
// inactive.
void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform) return;
    const std::string& active = GetPlatformVersion().abTest;
    for (ABTestConfig& test : abTestConfigs) test.IsActive = test.KeyName == active;
}

}  // namespace vyr
