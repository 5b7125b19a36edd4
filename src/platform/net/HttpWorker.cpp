/*
 * Runs transfers on one background thread and sends their results to the main thread. Submit
 * queues a transfer under the mutex and wakes the thread; Run moves the queue into its own map,
 * lets curl work, collects what has finished and sleeps until curl or a wake-up needs it. The
 * mutex guards the queue and the stop flag, while the map belongs to the thread alone. Results
 * leave through Deliver, whose posted closure checks a shared flag that Shutdown clears.
 */
#include "platform/net/HttpWorker.h"

#include <signal.h>

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"

namespace vyr {

namespace {

// The longest the worker sleeps without a wake-up; curl shortens it for its own timers.
constexpr int POLL_MS = 1000;

}  // namespace

HttpWorker::HttpWorker()
    : m_Multi(curl_multi_init()), m_Alive(std::make_shared<std::atomic<bool>>(true)) {
    if (!m_Multi) {
        Log::Error("HTTP client: cannot create the transfer engine; every request will fail");
        return;
    }
    try {
        // Started last, when the members Run uses are initialised. If this throws, m_Thread stays
        // unjoinable, and Submit then fails each request.
        m_Thread = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        Log::Error(std::string("HTTP client: cannot start its thread (") + e.what() +
                   "); every request will fail");
    }
}

HttpWorker::~HttpWorker() {
    Shutdown();
}

void HttpWorker::Submit(std::unique_ptr<HttpTransfer> transfer) {
    {
        // Woken under the lock so that Shutdown cannot free the multi handle in between.
        std::lock_guard lock(m_Mutex);
        if (m_Thread.joinable() && !m_Stopping) {
            m_Incoming.push_back(std::move(transfer));
            curl_multi_wakeup(m_Multi);
            return;
        }
    }
    Fail(std::move(transfer), "the HTTP client is not running");
}

void HttpWorker::Deliver(HttpCallback done, HttpResponse response) const {
    if (!done) return;
    // The closure shares ownership of the flag because it may run after the worker is destroyed.
    MainThreadDispatcher::Post(
        [alive = m_Alive, done = std::move(done), response = std::move(response)] {
            if (alive->load()) done(response);
        });
}

void HttpWorker::Shutdown() {
    // Cleared first, so completions already posted are skipped too. The multi handle is freed only
    // after the join, when the thread can no longer use it.
    m_Alive->store(false);
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    if (m_Thread.joinable()) {
        // A wake-up sent before the thread reaches its poll is not lost: the next poll returns at
        // once.
        curl_multi_wakeup(m_Multi);
        m_Thread.join();
    }
    m_Incoming.clear();
    if (m_Multi) curl_multi_cleanup(m_Multi);
    m_Multi = nullptr;
}

void HttpWorker::Run() {
    // A peer that closes early would raise SIGPIPE inside a TLS write; on this thread it is
    // blocked, so the write fails with EPIPE and curl reports an error instead.
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, nullptr);

    Active active;
    while (TakeIncoming(active)) {
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        CollectFinished(active);
        curl_multi_poll(m_Multi, nullptr, 0, POLL_MS, nullptr);
    }
    // Aborted transfers get no completion: their client is gone.
    for (auto& [handle, transfer] : active) curl_multi_remove_handle(m_Multi, handle);
}

bool HttpWorker::TakeIncoming(Active& active) {
    // The queue is swapped out under the lock and worked through without it, so Submit does not
    // wait while handles are added.
    std::vector<std::unique_ptr<HttpTransfer>> incoming;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping) return false;
        incoming.swap(m_Incoming);
    }
    for (auto& transfer : incoming) {
        CURL* handle = transfer->Handle();
        if (curl_multi_add_handle(m_Multi, handle) != CURLM_OK) {
            Fail(std::move(transfer), "cannot start the request");
            continue;
        }
        active.emplace(handle, std::move(transfer));
    }
    return true;
}

void HttpWorker::CollectFinished(Active& active) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = active.find(message->easy_handle);
        if (it == active.end()) continue;
        // The result is read before the handle is removed, as the message is not valid afterwards.
        // The removal in turn must precede the end of the transfer, whose destructor cleans up the
        // handle.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(m_Multi, it->first);
        std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
        active.erase(it);
        HttpResponse response = transfer->Finish(result);
        Deliver(transfer->TakeCallback(), std::move(response));
    }
}

void HttpWorker::Fail(std::unique_ptr<HttpTransfer> transfer, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    Deliver(transfer->TakeCallback(), std::move(response));
}

}  // namespace vyr
