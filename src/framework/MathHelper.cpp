/*
 * Lists the free indices first and then draws one of them, so a single draw is enough however many
 * are taken. The list is static and refilled by each call.
 */
#include "framework/MathHelper.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace vyr {

namespace {

std::vector<int>& Scratch() {
    static std::vector<int> scratch;
    return scratch;
}

}  // namespace

int MathHelper::GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
    std::vector<int>& free = Scratch();
    free.clear();
    for (int i = 0; i < itemCount; ++i) {
        if (std::find(listUsed.begin(), listUsed.end(), i) == listUsed.end()) free.push_back(i);
    }
    if (free.empty()) {
        Log::Error("GetRandomIndexByList: no free index among " + std::to_string(itemCount));
        return -1;
    }
    // With `listUsed` {0, 2} and 4 items the list is {1, 3}, so the draw picks position 0 or 1.
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

}  // namespace vyr
