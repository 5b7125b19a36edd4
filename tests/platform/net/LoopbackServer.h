#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/WaitUntil.h"

namespace vyr::test {

/// An httplib server on 127.0.0.1 and a free port, listening on a thread of its own from
/// Start() until destruction. Add routes before Start().
class LoopbackServer {
public:
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_Server(std::move(server)) {
        // One request per connection, so stopping never waits on an idle keep-alive.
        m_Server->set_keep_alive_max_count(1);
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server* operator->() { return m_Server.get(); }

    void Start() {
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!m_Thread.joinable()) return;
        m_Server->stop();
        m_Thread.join();
    }

    int Port() const { return m_Port; }
    std::string Url(const std::string& path, const std::string& scheme = "http",
                    const std::string& host = "127.0.0.1") const {
        return scheme + "://" + host + ":" + std::to_string(m_Port) + path;
    }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

/// Holds server handlers until opened (or until a safety limit, so a broken test cannot hang).
class Gate {
public:
    void Open() { m_Open = true; }
    /// True when opened, false when the limit ran out.
    bool Wait() const {
        return WaitUntil([this] { return m_Open.load(); });
    }

private:
    std::atomic<bool> m_Open{false};
};

}  // namespace vyr::test
