/*
 * Maps each review error code to a fixed literal, so the returned view never dangles.
 */
#include "platform/sdk/IInAppReview.h"

namespace vyr {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::ErrorUnknown:
            return "ErrorUnknown";
    }
    // Reached only by a value outside the enumerators, such as a cast 7; with no `default` above,
    // compilers can warn about an unhandled new code.
    return "ErrorUnknown";
}

}  // namespace vyr
