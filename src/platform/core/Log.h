#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// Which levels pass the log: everything, or warnings and errors only.
enum class LogFilter { Everything, WarningsAndErrors };

/// One message kept in the process-wide in-memory log.
struct LogRecord {
    std::string message;
    std::string stackTrace;  ///< empty unless the message is an error
    LogLevel level = LogLevel::Info;
    std::string dateTime;  ///< local time, "YYYY-MM-DD HH:MM:SS.mmm"
};

/// The process-wide log. Thread-safe: any thread may log. Every message goes to the log file,
/// when one is open, whatever its level; it is echoed to stderr from the echo level up (unless
/// echo is off); and unless the filter drops it, it is kept in a bounded in-memory list (the
/// newest `Capacity()` records) and passed to the listeners.
class Log {
public:
    using Listener = std::function<void(const LogRecord&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetFilter(LogFilter filter);
    static LogFilter Filter();
    /// Whether messages are also printed to stderr (on by default).
    static void SetEcho(bool echo);
    /// The lowest level printed to stderr (everything by default); independent of the filter.
    static void SetEchoLevel(LogLevel level);
    /// Writes every message from now on to `file` ("time [level] message" lines, flushed at
    /// once), replacing its content; the file is private to the user. An empty path closes
    /// it. False, with `error`, when the file cannot be opened (nothing is written then).
    static bool SetFile(const std::filesystem::path& file, std::string& error);

    /// A copy of the kept records, oldest first.
    static std::vector<LogRecord> Records();
    static void ClearRecords();
    static constexpr std::size_t Capacity() { return 4000; }

    /// Listeners run on the thread that logged, after the record is kept; returns an id for
    /// RemoveListener. A listener must not log.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace vyr
