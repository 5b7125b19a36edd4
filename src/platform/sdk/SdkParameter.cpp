/*
 * Names the type by the variant's index, so the cases must follow the order of SdkValue's
 * alternatives: int64_t is index 1, "long".
 */
#include "platform/sdk/SdkParameter.h"

namespace vyr {

std::string_view SdkValueTypeName(const SdkValue& value) {
    switch (value.index()) {
        case 0:
            return "string";
        case 1:
            return "long";
        default:
            return "double";
    }
}

}  // namespace vyr
