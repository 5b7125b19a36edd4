/*
 * Turns one clock value per tween into shown values and callbacks. Goto clamps the new time,
 * starts the tween once the delay has passed, lets the subclass's Play show the state, then fires
 * the step and completion callbacks for the loops crossed. Locate and EasedAt turn a position into
 * a loop, a place in it and an eased progress. A callback may kill the node, so Fire reports
 * whether it is still alive and Goto stops when it is not.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

namespace vyr {

// Loop counts are normalised here: 0 becomes 1 and -5 becomes -1, so a negative count means
// endless. Whether a target was given is stored apart from the weak reference, which lets
// TargetGone tell a destroyed target from none.
TweenNode::TweenNode(uint64_t serial_, const TweenDef& def, double duration, EaseType defaultEase)
    : serial(serial_),
      ignoreTimeScale(def.ignoreTimeScale),
      timeScale(def.timeScale),
      playing(!def.paused),
      m_Delay(def.delay),
      m_Duration(duration),
      m_Loops(def.loops == 0 ? 1 : std::max(-1, def.loops)),
      m_LoopType(def.loopType),
      m_Ease(def.ease == EaseType::Unset ? defaultEase : def.ease),
      m_Overshoot(def.overshoot),
      m_Period(def.period),
      m_Relative(def.relative),
      m_Snapping(def.snapping),
      m_Id(def.id),
      m_Target(def.target),
      m_HasTarget(def.target != nullptr),
      m_OnStart(def.onStart),
      m_OnUpdate(def.onUpdate),
      m_OnStepComplete(def.onStepComplete),
      m_OnComplete(def.onComplete),
      m_OnKill(def.onKill) {}

// With delay 0.5 and loops of 2 s, a clock of 5.5 is at position 5, in the third loop, giving 6.5.
// Exactly on a boundary (4.5) the loop just finished counts, giving 4.5 again.
double TweenNode::EndOfCurrentLoop() const {
    const double pos = m_Elapsed - m_Delay;
    if (!m_Started || pos <= 0.0 || m_Duration <= 0.0) return m_Delay + m_Duration;
    const double loop = std::max(0.0, std::ceil(pos / m_Duration) - 1.0);
    return m_Delay + (loop + 1.0) * m_Duration;
}

void TweenNode::Goto(double time) {
    if (Dead()) return;
    struct InGoto {
        bool& flag;
        bool was;
        explicit InGoto(bool& f) : flag(f), was(f) { flag = true; }
        ~InGoto() { flag = was; }
    } guard(m_InGoto);

    const double prev = m_Elapsed;
    m_Elapsed = std::max(0.0, IsInfinite() ? time : std::min(time, Span()));
    double prevPos = prev - m_Delay;
    if (!m_Started) {
        if (m_Elapsed < m_Delay || TargetGone()) return;
        m_Started = true;
        Startup();
        if (!Fire(m_OnStart)) return;
        prevPos = -1.0;
    }
    const double pos = std::max(0.0, m_Elapsed - m_Delay);
    Play(prevPos, pos);
    if (Dead() || !Fire(m_OnUpdate)) return;
    RunStepCallbacks(prevPos, pos);
}

void TweenNode::RunStepCallbacks(double prevPos, double pos) {
    const int done = CompletedLoopsAt(pos);
    if (pos < prevPos) {
        // Moved backwards (inside a yoyo sequence): the passes ahead will complete again.
        m_StepsFired = std::min(m_StepsFired, done);
        if (IsInfinite() || pos < m_Duration * m_Loops) m_CompleteFired = false;
        return;
    }
    // One long step can pass several loops: from 0 to 2.5 s with 1 s loops this fires twice.
    while (m_StepsFired < done) {
        ++m_StepsFired;
        if (!Fire(m_OnStepComplete)) return;
    }
    if (!IsInfinite() && pos >= m_Duration * m_Loops && !m_CompleteFired) {
        m_CompleteFired = true;
        Fire(m_OnComplete);
    }
}

// m_Started stays set, so a replay neither captures the start values nor runs onStart again.
void TweenNode::Rewind() {
    if (m_Started && !Dead()) ShowStart();
    m_Elapsed = 0.0;
    m_StepsFired = 0;
    m_CompleteFired = false;
}

bool TweenNode::UsesTarget(const Object* target) const {
    return target && m_HasTarget && m_Target.Get() == target;
}

bool TweenNode::HasId(const TweenKey& id) const {
    return id.IsSet() && m_Id == id;
}

// A finite tween of zero length has all its loops done at position 0, while an endless one has
// none.
int TweenNode::CompletedLoopsAt(double pos) const {
    if (!IsInfinite() && pos >= m_Duration * m_Loops) return m_Loops;
    if (m_Duration <= 0.0) return 0;
    return static_cast<int>(std::floor(pos / m_Duration));
}

TweenNode::LoopPoint TweenNode::Locate(double pos) const {
    if (!IsInfinite() && pos >= m_Duration * m_Loops) return {m_Loops - 1, m_Duration};
    if (pos <= 0.0 || m_Duration <= 0.0) return {0, 0.0};
    // A position exactly on a loop boundary shows the end of the loop that just finished.
    const int loop = std::max(0, static_cast<int>(std::ceil(pos / m_Duration)) - 1);
    return {loop, std::clamp(pos - loop * m_Duration, 0.0, m_Duration)};
}

float TweenNode::EasedAt(LoopPoint point) const {
    double u = m_Duration > 0.0 ? point.local / m_Duration : 1.0;
    // On a backward loop, 0.5 s into 2 s gives 0.25, mirrored to 0.75 before easing.
    if (IsBackwardLoop(point.loop)) u = 1.0 - u;
    return Ease::Evaluate(m_Ease, static_cast<float>(u), m_Overshoot, m_Period);
}

void TweenNode::RefuseEndlessZeroLength(const char* what) {
    if (!IsInfinite() || m_Duration > 0.0) return;
    Log::Warning(std::string("Tween: an endless ") + what +
                 " of zero length would never end; it runs once");
    m_Loops = 1;
}

void TweenNode::RefuseEndless(const char* what) {
    if (!IsInfinite()) return;
    Log::Warning(std::string("Tween: an endless ") + what + " cannot loop forever; it runs once");
    m_Loops = 1;
}

bool TweenNode::Fire(const std::function<void()>& callback) {
    if (callback) callback();
    return !Dead();
}

}  // namespace vyr
