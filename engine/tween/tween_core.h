#pragma once
// The shared state behind every tween handle, and the engine system that
// advances the tweens in the frame's tween phase. Handles (Tween, Sequence)
// are thin copies of a pointer to this state; game code never touches it.
//
// Time model: a tween waits out its delay, captures its start value, then
// runs `loops` passes of its duration. Its progress is (completed loops,
// position in the current loop), in double precision so that a tween of d
// seconds driven by float frame times ends on the frame at which d seconds
// of game time have passed, not one frame later.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

// What a tween does when one pass ends and another begins: start over, run
// back the other way, or go on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // --- Options ----------------------------------------------------------
    std::string id;
    const Object* target = nullptr;  // compared only, never dereferenced
    std::shared_ptr<LifeToken> targetLife;
    Ease ease = Ease::Unset;
    std::optional<float> easeMagnitude;
    std::function<float(float)> customEase;
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // --- State ------------------------------------------------------------
    bool killed = false;
    bool playing = true;
    bool started = false;  // start value captured, OnStart fired
    bool complete = false;
    double delayElapsed = 0.0;
    int loopIndex = 0;      // completed loops
    double position = 0.0;  // seconds into the current loop
    SequenceCore* parent = nullptr;  // the sequence that drives this one
    double lastSeek = -1.0;          // the parent's last placement, to skip repeats

    // Seconds of one loop.
    virtual double LoopDuration() const = 0;
    // Loops to run; a forever loop inside a sequence runs once.
    int LoopsTotal() const;
    bool RunsForever() const { return LoopsTotal() < 0; }
    bool Finished() const { return !RunsForever() && loopIndex >= LoopsTotal(); }
    // Delay plus every loop: the span a parent sequence gives this tween.
    double FullDuration() const;
    bool TargetGone() const { return targetLife && !targetLife->alive; }
    bool IsNested() const { return parent != nullptr; }

    // A top-level tween's frame step.
    void Update(double deltaSeconds);
    // Puts a nested tween at `time` seconds into its span (delay included).
    void SeekInParent(double time, bool forward);

    void Complete();
    void Kill(bool completeFirst);
    void Restart();
    // Lets go of callbacks, getters, setters and children once the tween is
    // dead, so that a callback that captured its own handle cannot keep the
    // state alive forever.
    virtual void Release();
    // Sets the value to the given end value now and tweens back from it.
    virtual void MakeFrom(bool isRelative);

    float Eased(float t) const;
    virtual Ease DefaultEase() const { return kDefaultEase; }
    // Back to the very start, as a restart or a looping parent needs it.
    virtual void RewindToStart();
    virtual void KillChildren() {}

protected:
    // Captures the start value (when the delay is over).
    virtual void Startup() {}
    // Shows the state at `pos` seconds into loop `loop` (0-based).
    virtual void ApplyAt(int loop, double pos) = 0;

    void Fire(const std::function<void()>& callback, const char* what);

private:
    void Begin();
    void MoveTo(int loop, double pos, bool forward);

    bool busy = false;  // inside its own update: re-entrant jumps are refused
};

// A value tweener's part of the state: a duration and how to show progress.
class TweenerCore : public TweenCore {
public:
    double duration = 0.0;
    double LoopDuration() const override { return duration; }

protected:
    void ApplyAt(int loop, double pos) override;
    // Shows eased progress `eased`; `increments` counts the loops an
    // incremental tween has already added to its start.
    virtual void ApplyEased(float eased, int increments) = 0;
};

// Steps in a timeline; the sequence drives each child by its own clock.
class SequenceCore : public TweenCore {
public:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        size_t order = 0;
    };

    double LoopDuration() const override;
    Ease DefaultEase() const override { return Ease::Linear; }
    void Release() override;

    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Shift(double seconds);
    // Whether `candidate` is this sequence or one of the sequences holding it.
    bool IsSelfOrAncestor(const TweenCore* candidate) const;
    bool Locked() const;

    std::vector<Item> items;  // ordered by start time, then by insertion
    double length = 0.0;      // the end that intervals and callbacks reach
    double lastStart = 0.0;   // where a Join starts

    void RewindToStart() override;
    void KillChildren() override;

protected:
    void ApplyAt(int loop, double pos) override;

private:
    void Render(double to);

    size_t nextOrder = 0;
    int cursorLoop = 0;
    double cursor = 0.0;
    bool cursorInclusive = true;  // a callback exactly at the cursor is still due
};

}  // namespace detail

// The engine's tween system: keeps the top-level tweens and advances them in
// FramePhase::Tweens. Tweens created during the phase start the next frame.
class TweenManager : public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // The live top-level tweens, copied, so that a kill or a new tween made
    // while the caller walks it cannot disturb the walk.
    std::vector<std::shared_ptr<detail::TweenCore>> Snapshot() const;

private:
    void Update();
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

}  // namespace engine
