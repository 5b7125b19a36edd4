#pragma once

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

namespace vyr {

/// The thread that runs one client's transfers on a curl multi handle, and the gate through
/// which their completions reach the main thread.
class HttpWorker {
public:
    HttpWorker();
    /// Same as Shutdown().
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// Thread-safe. The transfer must be configured; its completion is delivered when it ends.
    void Submit(std::unique_ptr<HttpTransfer> transfer);
    /// Thread-safe. Posts `done(response)` to the main-thread dispatcher; it is skipped when
    /// the drain comes after Shutdown().
    void Deliver(HttpCallback done, HttpResponse response) const;
    /// Main thread. Stops delivering, aborts the transfers in flight and joins the thread; it
    /// waits for no answer. Idempotent.
    void Shutdown();

private:
    using Active = std::map<CURL*, std::unique_ptr<HttpTransfer>>;
    void Run();
    bool TakeIncoming(Active& active);
    void CollectFinished(Active& active);
    void Fail(std::unique_ptr<HttpTransfer> transfer, std::string error);

    CURLM* m_Multi = nullptr;
    std::shared_ptr<std::atomic<bool>> m_Alive;
    std::mutex m_Mutex;
    std::vector<std::unique_ptr<HttpTransfer>> m_Incoming;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace vyr
