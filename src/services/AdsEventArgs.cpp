/*
 * Defines the shared ad results; they are built during static initialisation, so static
 * initialisers in other source files must not read them.
 */
#include "services/AdsEventArgs.h"

namespace vyr {

const AdsEventArgs AdsEventArgs::FAIL(false, "", true);
const AdsEventArgs AdsEventArgs::FAIL_NO_ID(false, "Empty ads ID", true);
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED(false, "Empty ads ID", true);
const AdsEventArgs AdsEventArgs::DONE(true, "", true);
const AdsEventArgs AdsEventArgs::DONE_SKIP(true, "", true);
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP(true, "", false);

}  // namespace vyr
