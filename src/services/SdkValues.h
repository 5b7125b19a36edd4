#pragma once

#include <string>

#include "platform/sdk/SdkParameter.h"
#include "services/AnalyticParams.h"

namespace vyr {

/// A parameter value as the SDKs take it: integers as longs, floats as doubles, bools as the
/// longs 0 and 1, texts as texts.
SdkValue ToSdkValue(const AnalyticValue& value);
/// Every entry of the map, in order, converted as above.
SdkParameters ToSdkParameters(const AnalyticParams& params);
/// A float as the logs write it: the shortest text that reads back to the same value ("1",
/// "0.25").
std::string FloatText(float value);

}  // namespace vyr
