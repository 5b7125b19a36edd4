#pragma once

namespace vyr {

/// Pattern for a plain data class.
class Empty {
public:
    int emptyData = 0;
};

}  // namespace vyr
