/*
 * Steps the frame loop with the same duration each time, first running the actions queued under
 * the frame's number, which keeps counting across RunFrames calls.
 */
#include "platform/app/HeadlessRunner.h"

#include "platform/app/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace vyr {

HeadlessRunner::HeadlessRunner(Scene& scene, Options options) : m_Loop(scene), m_Options(options) {
    Time::Reset();
    Random::Seed(options.seed);
    Application::SetHeadless(true);
}

void HeadlessRunner::At(int64_t frame, std::function<void()> action) {
    m_Queue[frame].push_back(std::move(action));
}

int64_t HeadlessRunner::RunFrames(int64_t frames, const std::function<void()>& render) {
    int64_t ran = 0;
    while (ran < frames && !Application::IsQuitRequested()) {
        ++m_Frames;
        if (auto it = m_Queue.find(m_Frames); it != m_Queue.end()) {
            // Actions may queue more actions for this same frame; take them as they come.
            for (std::size_t i = 0; i < it->second.size(); ++i) {
                // Copied out first, because an action that queues another for this frame can grow
                // the vector and move the stored functions while it runs.
                auto action = it->second[i];
                action();
            }
            m_Queue.erase(m_Frames);
        }
        m_Loop.RunFrame(m_Options.frameTime, render);
        ++ran;
    }
    return ran;
}

}  // namespace vyr
