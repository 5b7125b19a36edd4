#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/tween/TweenDef.h"

namespace vyr {

/// Engine-internal: one tween or sequence owned by the tween engine. It keeps its own clock
/// (`elapsed`, tween seconds since creation with the delay included) and turns a move of that
/// clock into values and callbacks. Game code uses the `Tween` and `Sequence` handles instead.
class TweenNode {
public:
    TweenNode(uint64_t serial, const TweenDef& def, double duration, EaseType defaultEase);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    /// Seconds of one loop.
    double LoopDuration() const { return m_Duration; }
    bool IsInfinite() const { return m_Loops < 0; }
    /// Delay plus every loop; meaningless for infinite tweens.
    double Span() const { return m_Delay + m_Duration * m_Loops; }
    /// The tween's clock position at the end of its current loop (for completing endless ones).
    double EndOfCurrentLoop() const;
    bool IsFinished() const { return !IsInfinite() && m_Started && m_Elapsed >= Span(); }
    /// Has a target that has been destroyed.
    bool TargetGone() const { return m_HasTarget && !m_Target.Get(); }
    /// Killed itself or inside a killed sequence.
    bool Dead() const { return m_Killed || (m_Parent && m_Parent->Dead()); }
    int CompletedLoops() const { return m_StepsFired; }
    double Elapsed() const { return m_Elapsed; }
    bool IsNested() const { return m_Parent != nullptr; }
    const TweenNode* Parent() const { return m_Parent; }
    bool HasStarted() const { return m_Started || m_Elapsed > 0.0; }

    /// Moves the clock to `time` and shows the state there; forward moves run the callbacks
    /// they pass. Returns at once when the node dies in a callback.
    void Goto(double time);
    /// Shows the start values again and resets the clock, without callbacks (a restarting
    /// sequence loop).
    void Rewind();

    /// Whether this tween or one nested in it animates `target` / carries `id`.
    virtual bool UsesTarget(const Object* target) const;
    virtual bool HasId(const TweenKey& id) const;
    /// Every live node nested in this one, depth first.
    virtual void CollectNested(std::vector<TweenNode*>&) {}

    const uint64_t serial;
    const bool ignoreTimeScale;
    float timeScale;
    bool playing;
    bool IsKilled() const { return m_Killed; }

protected:
    struct LoopPoint {
        int loop = 0;
        double local = 0.0;  ///< seconds into that loop
    };

    /// Captures start values; runs once, when the delay has elapsed.
    virtual void Startup() {}
    /// Shows the state at loop position `pos` (seconds after the delay), coming from `prevPos`
    /// (negative: from before the first loop or a rewind).
    virtual void Play(double prevPos, double pos) = 0;
    /// Shows the start of loop 0.
    virtual void ShowStart() = 0;

    LoopPoint Locate(double pos) const;
    /// Eased progress of a point: mirrored on the backward loops of a yoyo.
    float EasedAt(LoopPoint point) const;
    bool IsBackwardLoop(int loop) const { return m_LoopType == LoopType::Yoyo && loop % 2 == 1; }
    bool Snapping() const { return m_Snapping; }
    bool Relative() const { return m_Relative; }
    LoopType GetLoopType() const { return m_LoopType; }
    int Loops() const { return m_Loops; }
    bool Started() const { return m_Started; }
    void SetLoopDuration(double duration) { m_Duration = duration; }
    /// An endless tween of zero length would never end a frame: it runs once instead.
    void RefuseEndlessZeroLength(const char* what);
    /// An endless tween has no end to line others up with: it runs once instead.
    void RefuseEndless(const char* what);
    /// Runs a callback; false when this node died in it.
    bool Fire(const std::function<void()>& callback);

private:
    friend class TweenRegistry;
    friend class SequenceNode;
    int CompletedLoopsAt(double pos) const;
    void RunStepCallbacks(double prevPos, double pos);

    double m_Delay;
    double m_Duration;
    int m_Loops;
    LoopType m_LoopType;
    EaseType m_Ease;
    float m_Overshoot;
    float m_Period;
    bool m_Relative;
    bool m_Snapping;
    TweenKey m_Id;
    WeakRef<Object> m_Target;
    bool m_HasTarget;
    std::function<void()> m_OnStart, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;

    TweenNode* m_Parent = nullptr;
    std::size_t m_RootIndex = 0;
    double m_Elapsed = 0.0;
    bool m_Started = false;
    bool m_Killed = false;
    bool m_InGoto = false;
    bool m_CompleteRequested = false;
    bool m_CompleteFired = false;
    int m_StepsFired = 0;
};

}  // namespace vyr
