#pragma once

namespace vyr {

/// The resident memory of this process in KiB (VmRSS of /proc/self/status); 0 when unknown.
long ResidentKiB();

}  // namespace vyr
