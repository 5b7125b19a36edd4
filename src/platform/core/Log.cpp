/*
 * Sends each message to up to four places: stderr, an open file, a bounded list of records and the
 * registered listeners. `Write` does all of it: it decides from atomics whether the message is
 * echoed and kept, then takes the mutex to build the record, write the file, store the record and
 * copy the listeners, and calls them after unlocking. The setters change the state that the next
 * `Write` reads. An engine reset clears the records and the filter through the registered
 * facility.
 */
#include "platform/core/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

struct LogState {
    // Guards the records, the listeners and the next id. The atomics below are read without it, so
    // a message that goes nowhere but stderr is printed without waiting for the lock.
    std::mutex mutex;
    std::deque<LogRecord> records;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextListenerId = 1;
    std::atomic<LogFilter> filter{LogFilter::Everything};
    std::atomic<bool> echo{true};
    std::atomic<LogLevel> echoLevel{LogLevel::Info};
    std::FILE* file = nullptr;  // guarded by the mutex
};

// Built on first use, so code that logs while another file's globals are being initialised finds a
// complete state.
LogState& State() {
    static LogState state;
    return state;
}

// The kept records and the filter belong to a run. Echo and listeners stay: echo is how the
// program set up its output, and each listener is removed by whoever added it.
const EngineState::Facility kLog{[] {
    Log::ClearRecords();
    Log::SetFilter(LogFilter::Everything);
}};

std::string LocalDateTimeText() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The milliseconds within the current second: a count ending in 12345 leaves 345.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // Fills the caller's own `tm`; `localtime` would return a buffer shared between threads.
    localtime_r(&seconds, &local);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return buffer;
}

std::string StackTraceText() {
    void* frames[32];
    int count = backtrace(frames, 32);
    // One allocated block holds the array and its strings, so a single `free` releases it. It is
    // null when the allocation fails; the trace is then empty and `free` does nothing.
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    // The first frames are this function and the log itself.
    for (int i = 3; symbols != nullptr && i < count; ++i) {
        text += symbols[i];
        text += '\n';
    }
    std::free(symbols);
    return text;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

// Listeners run on copies and outside the lock, since the mutex is not recursive and a listener
// may call `Records` or `RemoveListener`. For the same reason, a listener removed on another
// thread can still receive a message whose `Write` had already copied it. A listener that logs a
// kept message would call itself again without end.
void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const bool kept =
        level != LogLevel::Info || state.filter.load() != LogFilter::WarningsAndErrors;
    const bool echoed = state.echo.load() && level >= state.echoLevel.load();
    // The length is passed explicitly because a `string_view` need not end in a zero byte.
    if (echoed)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    std::vector<Listener> listeners;
    LogRecord record;
    {
        std::lock_guard lock(state.mutex);
        // Leaves before the time text and the costly stack trace are made when neither the file
        // nor the list wants the message.
        if (!kept && !state.file) return;
        record = {std::string(message), level == LogLevel::Error ? StackTraceText() : std::string(),
                  level, LocalDateTimeText()};
        if (state.file) {
            std::fprintf(state.file, "%s [%s] %s\n", record.dateTime.c_str(), LevelName(level),
                         record.message.c_str());
            std::fflush(state.file);
        }
        if (!kept) return;
        state.records.push_back(record);
        // One record goes in per call, so dropping one is enough: the 4001st pushes out the
        // oldest.
        if (state.records.size() > Capacity()) state.records.pop_front();
        for (const auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) listener(record);
}

void Log::SetFilter(LogFilter filter) {
    State().filter.store(filter);
}
LogFilter Log::Filter() {
    return State().filter.load();
}
void Log::SetEcho(bool echo) {
    State().echo.store(echo);
}
void Log::SetEchoLevel(LogLevel level) {
    State().echoLevel.store(level);
}

// The new file is opened before the lock is taken, so other threads keep logging meanwhile. The
// old file is closed in every case: after a failed open no file is in use.
bool Log::SetFile(const std::filesystem::path& file, std::string& error) {
    std::FILE* opened = nullptr;
    if (!file.empty()) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        opened = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
        if (!opened) {
            // Until `fdopen` succeeds the descriptor is owned here; afterwards `fclose` closes it
            // with the stream.
            if (descriptor >= 0) ::close(descriptor);
            error = "cannot write the log file '" + file.string() + "'";
        }
    }
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = opened;
    return file.empty() || opened;
}

std::vector<LogRecord> Log::Records() {
    std::lock_guard lock(State().mutex);
    return {State().records.begin(), State().records.end()};
}

void Log::ClearRecords() {
    std::lock_guard lock(State().mutex);
    State().records.clear();
}

// Ids count up from 1 and a removed one is not handed out again, so removing twice cannot hit a
// later listener.
int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextListenerId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vyr
