#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace vyr {

/// The simulator's progress on stderr: a bar redrawn in place (games done, games per second,
/// time left) when stderr is a terminal, otherwise a plain line now and then, so a log file or
/// a CI run gets readable lines and no control characters.
class ProgressReport {
public:
    /// `interactive`: draw the bar (true for a terminal). `out` is where it goes.
    ProgressReport(int total, bool interactive, std::FILE* out = stderr);
    /// stderr is a terminal.
    static bool StderrIsTerminal();

    void Update(int done);
    /// The final state: the bar's line is ended.
    void Finish(int done);

    /// "1:05" or "12:03:07" for a number of seconds (never negative).
    static std::string Clock(double seconds);

private:
    double Elapsed() const;
    void DrawBar(int done);
    void PrintLine(int done);

    int m_Total;
    bool m_Interactive;
    std::FILE* m_Out;
    std::chrono::steady_clock::time_point m_Start;
    double m_LastLine = -1.0;
    int m_LastLineDone = -1;
};

}  // namespace vyr
