/*
 * Helpers for render tests: one records log messages for later searching, the others compare
 * colours with a tolerance and print them for failure messages.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Log.h"

namespace vyr::test {

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The listener holds this object's address, which is why copying is deleted and the
        // destructor must remove it.
        m_Id = Log::AddListener([this](const LogRecord& r) { m_Lines.push_back(r.message); });
    }
    ~LogCapture() { Log::RemoveListener(m_Id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        return std::any_of(m_Lines.begin(), m_Lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    int m_Id = 0;
    std::vector<std::string> m_Lines;
};

/// Colours equal within `tolerance` per channel (8-bit rounding, filtering).
inline bool Near(Color a, Color b, float tolerance = 2.5f / 255.0f) {
    // Alpha is compared like the other channels, so clear black and opaque black differ. By
    // default a difference of two 8-bit steps passes and three fail. A NaN channel matches
    // nothing.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline std::string Describe(Color c) {
    char text[40];
    std::snprintf(text, sizeof text, "(%ld,%ld,%ld,%ld)", std::lround(c.r * 255),
                  std::lround(c.g * 255), std::lround(c.b * 255), std::lround(c.a * 255));
    return text;
}

}  // namespace vyr::test
