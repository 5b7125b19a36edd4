/*
 * Reports how far a run of games has come, as a bar redrawn in place or as spaced-out lines,
 * depending on the flag given at construction. Update calls DrawBar or, when a line is due,
 * PrintLine, which stores the time and count that the next check compares with. Rate and time left
 * are averages since construction.
 */
#include "sim/ProgressReport.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace vyr {

namespace {

constexpr int BAR_WIDTH = 30;
// Plain lines: at most one every this many seconds, and at every tenth of the run.
constexpr double LINE_SECONDS = 10.0;

}  // namespace

ProgressReport::ProgressReport(int total, bool interactive, std::FILE* out)
    : m_Total(std::max(total, 1)),
      m_Interactive(interactive),
      m_Out(out),
      m_Start(std::chrono::steady_clock::now()) {}

bool ProgressReport::StderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

double ProgressReport::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

std::string ProgressReport::Clock(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest second: 59.6 becomes 60 and reads 1:00.
    const long total = static_cast<long>(std::max(0.0, seconds) + 0.5);
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    }
    return text;
}

void ProgressReport::Update(int done) {
    if (m_Interactive) {
        DrawBar(done);
        return;
    }
    const double now = Elapsed();
    // At least 1, so that totals below 10 do not divide by zero. With a total of 250 a tenth is
    // 25, and going from 24 to 26 done moves the quotient from 0 to 1, which prints a line.
    const int tenth = std::max(1, m_Total / 10);
    if (done / tenth != m_LastLineDone / tenth || now - m_LastLine >= LINE_SECONDS) {
        PrintLine(done);
    }
}

void ProgressReport::Finish(int done) {
    if (m_Interactive) {
        DrawBar(done);
        std::fputc('\n', m_Out);
    } else if (done != m_LastLineDone) {
        // Skipped when Update has just printed this count, so the last line does not appear twice.
        PrintLine(done);
    }
    std::fflush(m_Out);
}

void ProgressReport::DrawBar(int done) {
    const double elapsed = Elapsed();
    const double rate = elapsed > 0.0 ? done / elapsed : 0.0;
    // The clamp keeps both string lengths below from going negative; 125 of 250 fills 30 * 125 /
    // 250 = 15 places.
    const int filled = BAR_WIDTH * std::clamp(done, 0, m_Total) / m_Total;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(BAR_WIDTH - filled), '.');
    const std::string left = rate > 0.0 ? Clock((m_Total - done) / rate) : "?";
    // The carriage return goes back to the start of the line, and the closing escape sequence
    // erases what a longer earlier text left behind.
    std::fprintf(m_Out, "\r[%s] %d/%d games  %.1f games/s  %s left\033[K", bar.c_str(), done,
                 m_Total, rate, left.c_str());
    std::fflush(m_Out);
}

void ProgressReport::PrintLine(int done) {
    const double elapsed = Elapsed();
    const double rate = elapsed > 0.0 ? done / elapsed : 0.0;
    const std::string left = rate > 0.0 ? Clock((m_Total - done) / rate) : "unknown";
    std::fprintf(m_Out, "vyr-sim: %d/%d games, %.1f games/s, %s left\n", done, m_Total, rate,
                 left.c_str());
    std::fflush(m_Out);
    m_LastLine = elapsed;
    m_LastLineDone = done;
}

}  // namespace vyr
