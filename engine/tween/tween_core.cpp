/*
 * Advances tweens and sequences and keeps the list of top-level ones. Once a frame TweenManager
 * steps each live top-level tween through Update, while a sequence places its own steps through
 * SeekInParent. Both turn time into a loop and a position and hand them to MoveTo, which shows the
 * state through the virtual ApplyAt and fires the callbacks. A sequence's ApplyAt renders its
 * timeline, which seeks its children in turn. Callbacks may kill a tween at almost any point, so
 * killed is checked again after calls that can run them, and dead tweens let go of their captures
 * in Sweep.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace detail {

namespace {
// Frame times are floats; a pass that is this close to its end has ended.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// A forever loop counts as one pass inside a sequence, because the parent needs a finite span for
// it. Otherwise loops 0 and 1 both give 1, and a negative count gives -1.
int TweenCore::LoopsTotal() const {
    if (loops < 0) return parent ? 1 : -1;
    return std::max(1, loops);
}

// With a delay of 0.5 and three loops of 2 seconds this is 6.5. A top-level forever loop, whose
// total is -1, is measured as one pass.
double TweenCore::FullDuration() const {
    int total = LoopsTotal();
    return delay + std::max(1, total) * LoopDuration();
}

float TweenCore::Eased(float t) const {
    if (customEase) return customEase(t);
    Ease curve = ease == Ease::Unset ? DefaultEase() : ease;
    return easeMagnitude ? EvaluateEase(curve, t, *easeMagnitude) : EvaluateEase(curve, t);
}

void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    // A copy: the callback may kill this tween, and a kill must not destroy
    // the function while it runs.
    std::function<void()> call = callback;
    Engine::Guarded(what, call);
}

// The start value is captured before OnStart runs. The flag goes up first, so a sequence already
// counts as locked inside its own OnStart.
void TweenCore::Begin() {
    started = true;
    Startup();
    Fire(onStart, "tween OnStart");
}

void TweenCore::MoveTo(int loop, double pos, bool forward) {
    if (!forward) {
        loopIndex = loop;
        position = pos;
        // Moving back from the end clears the flag, so a replay under a looping parent can fire
        // OnComplete again.
        complete = Finished();
        if (loop == 0 && pos <= 0.0)
            RewindToStart();
        else if (complete)
            ApplyAt(LoopsTotal() - 1, LoopDuration());
        else
            ApplyAt(loopIndex, position);
        return;
    }
    double duration = LoopDuration();
    int crossed = 0;
    while (loopIndex < loop) {
        // Every pass shows its end, so a sequence runs the steps and
        // callbacks of a pass that a long frame jumped over.
        ApplyAt(loopIndex, duration);
        // Showing a pass can run the callbacks of a sequence's steps, and one of them may kill
        // this tween.
        if (killed) return;
        ++loopIndex;
        ++crossed;
        if (Finished()) break;
    }
    // Once finished, loopIndex equals the total, and applying that index would show a pass that
    // does not exist. The loop above has already shown the end of the last one.
    position = Finished() ? 0.0 : pos;
    if (!Finished()) {
        ApplyAt(loopIndex, position);
        if (killed) return;
    }
    Fire(onUpdate, "tween OnUpdate");
    for (int i = 0; i < crossed && !killed; ++i) Fire(onStepComplete, "tween OnStepComplete");
    if (killed) return;
    // A parent may seek a finished step forward again; the complete flag keeps OnComplete from
    // firing twice.
    if (Finished() && !complete) {
        complete = true;
        Fire(onComplete, "tween OnComplete");
    }
}

void TweenCore::Update(double deltaSeconds) {
    if (killed || !playing || complete || parent) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    busy = true;
    // The destructor clears the flag on every way out, early returns and exceptions included. A
    // flag left set would make later Complete and Restart calls be refused.
    struct Unbusy {
        bool& flag;
        ~Unbusy() { flag = false; }
    } unbusy{busy};

    // Time left over from the delay goes into the first pass: with a delay of 0.5, 0.48 elapsed
    // and a step of 0.03, the tween starts 0.01 seconds in.
    if (delayElapsed < delay) {
        delayElapsed += deltaSeconds;
        if (delayElapsed < delay - kTimeEpsilon) return;
        deltaSeconds = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    if (!started) {
        Begin();
        if (killed) return;
    }
    double duration = LoopDuration();
    int loop = loopIndex;
    double pos = position + deltaSeconds;
    if (duration <= 0.0) {
        // An empty pass ends at once; a forever loop of them ends one a frame.
        loop = RunsForever() ? loopIndex + 1 : LoopsTotal();
        pos = 0.0;
    } else {
        // Takes off one duration for each pass crossed: 2.25 with one-second passes adds two loops
        // and leaves 0.25. The tolerance can leave a tiny negative rest, which max turns into 0.
        while (pos >= duration - kTimeEpsilon) {
            pos = std::max(0.0, pos - duration);
            ++loop;
            if (!RunsForever() && loop >= LoopsTotal()) {
                loop = LoopsTotal();
                pos = 0.0;
                break;
            }
        }
    }
    MoveTo(loop, pos, true);
    // OnComplete has run by now, so it comes before OnKill. With autoKill off the tween stays in
    // the list, complete, and Update skips it until a Restart.
    if (complete && autoKill && !killed) Kill(false);
}

// Takes an absolute time, not a step. With a delay of 1 and three loops of 2 seconds, time 5.5 is
// 4.5 past the delay, which is loop 2 at 0.5.
void TweenCore::SeekInParent(double time, bool forward) {
    busy = true;
    struct Unbusy {
        bool& flag;
        ~Unbusy() { flag = false; }
    } unbusy{busy};

    double local = time - delay;
    // Exactly at the start, direction decides: going forward the tween begins and captures its
    // value, going backward it is put back before its start.
    if (local < 0.0 || (local <= 0.0 && !forward)) {
        // Before its start: a started step shows its start value again, so
        // that a looping parent replays it from there.
        delayElapsed = std::max(0.0, time);
        if (started) MoveTo(0, 0.0, false);
        return;
    }
    delayElapsed = delay;
    if (!started) {
        if (!forward) return;
        Begin();
        if (killed) return;
    }
    double duration = LoopDuration();
    int total = LoopsTotal();
    int loop;
    double pos;
    if (duration <= 0.0) {
        loop = total;
        pos = 0.0;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        pos = local - loop * duration;
        // Division can land just short of a boundary; within the tolerance that counts as the
        // start of the next loop, as in Update.
        if (pos >= duration - kTimeEpsilon) {
            ++loop;
            pos = 0.0;
        }
        if (loop >= total) {
            loop = total;
            pos = 0.0;
        }
    }
    // The forward path of MoveTo can only climb, so a target below the loops already completed is
    // placed without callbacks.
    if (forward && loop >= loopIndex) {
        MoveTo(loop, pos, true);
    } else {
        MoveTo(loop, pos, false);
    }
}

// Skips what is left of the delay and still begins an unstarted tween, so its start value is
// captured and OnStart fires. Each remaining pass shows its end: in loop 1 of 3, OnStepComplete
// fires twice before OnComplete.
void TweenCore::Complete() {
    if (killed || complete || parent || RunsForever()) return;
    if (busy) {
        Log::Warning("A tween cannot be completed from its own callback; it goes on.");
        return;
    }
    busy = true;
    {
        struct Unbusy {
            bool& flag;
            ~Unbusy() { flag = false; }
        } unbusy{busy};
        delayElapsed = delay;
        if (!started) {
            Begin();
            if (killed) return;
        }
        MoveTo(LoopsTotal(), 0.0, true);
    }
    if (complete && autoKill && !killed) Kill(false);
}

// With autoKill on, Complete ends in a Kill of its own, so the second check keeps OnKill from
// running twice. From inside the tween's own update, completeFirst is passed over and the tween
// just dies.
void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !busy) Complete();
    if (killed) return;
    killed = true;
    playing = false;
    KillChildren();
    Fire(onKill, "tween OnKill");
}

// Leaves started set: the replay uses the start value captured the first time and does not fire
// OnStart again. A paused tween starts playing.
void TweenCore::Restart() {
    if (killed || parent) return;
    if (busy) {
        Log::Warning("A tween cannot be restarted from its own callback; it goes on.");
        return;
    }
    if (started) MoveTo(0, 0.0, false);
    loopIndex = 0;
    position = 0.0;
    complete = false;
    delayElapsed = 0.0;
    playing = true;
}

void TweenCore::Release() {
    customEase = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

// A core with no value of its own, such as a sequence, keeps this empty version.
void TweenCore::MakeFrom(bool) {}

void TweenCore::RewindToStart() { ApplyAt(0, 0.0); }

// --- Value tweeners ------------------------------------------------------

void TweenerCore::ApplyAt(int loop, double pos) {
    // Odd yoyo passes are mirrored: with a duration of 2, loop 1 at 0.5 shows the state at 1.5, a
    // progress of 0.75.
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    float t;
    if (duration > 0.0) {
        double p = backwards ? duration - pos : pos;
        t = static_cast<float>(std::clamp(p / duration, 0.0, 1.0));
    } else {
        // A pass without length shows its end, which for an odd yoyo pass is the start value.
        t = backwards ? 0.0f : 1.0f;
    }
    // The ends are exact whatever the curve, so a finished tween sits on its
    // end value and a yoyo that came back sits on its start.
    float eased = t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : Eased(t);
    ApplyEased(eased, loopType == LoopType::Incremental ? loop : 0);
}

// --- Sequences -----------------------------------------------------------

double SequenceCore::LoopDuration() const {
    // Worked out anew from the steps, delays and loops included, because Insert does not raise
    // length. With length 1 and a step at 2 that spans 1.5, the result is 3.5.
    double end = length;
    for (const Item& item : items)
        if (item.tween) end = std::max(end, item.at + item.tween->FullDuration());
    return end;
}

// A sequence placed inside itself would close the parent chain into a ring, and walks like this
// one would not end.
bool SequenceCore::IsSelfOrAncestor(const TweenCore* candidate) const {
    for (const TweenCore* s = this; s; s = s->parent)
        if (s == candidate) return true;
    return false;
}

// A started ancestor locks this sequence too, since a step added here could change the span that
// the ancestor is already playing.
bool SequenceCore::Locked() const {
    for (const TweenCore* s = this; s; s = s->parent)
        if (s->started || s->killed) return true;
    return false;
}

// Setting parent hands over the clock: Update then ignores the tween and the next Sweep drops it
// from the manager's list. upper_bound puts a step behind those with the same start time, so equal
// times keep insertion order.
void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    tween->parent = this;
    Item item;
    item.at = at;
    item.tween = std::move(tween);
    item.order = nextOrder++;
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](double a, const Item& b) { return a < b.at; });
    items.insert(pos, std::move(item));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    item.order = nextOrder++;
    // Without this a callback behind the last step would lie outside the timeline and not be
    // reached.
    length = std::max(length, at);
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](double a, const Item& b) { return a < b.at; });
    items.insert(pos, std::move(item));
}

// All items move by the same amount, so their order holds without sorting.
void SequenceCore::Shift(double seconds) {
    for (Item& item : items) item.at += seconds;
    length += seconds;
    lastStart += seconds;
}

void SequenceCore::Release() {
    TweenCore::Release();
    // Moved out first, so that a destructor run by releasing a step finds the list already empty.
    auto held = std::move(items);
    items.clear();
    for (Item& item : held)
        if (item.tween) item.tween->Release();
}

void SequenceCore::ApplyAt(int loop, double pos) {
    double duration = LoopDuration();
    if (loop != cursorLoop) {
        // A restarting pass first puts every step back to its start; a
        // yoyo pass simply turns round where the last one ended.
        if (loopType != LoopType::Yoyo) RewindToStart();
        // Set after RewindToStart, which resets it to 0.
        cursorLoop = loop;
    }
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    double p = backwards ? duration - pos : pos;
    double local = p;
    Ease curve = ease == Ease::Unset ? DefaultEase() : ease;
    // The ease bends the sequence's whole clock, not the single steps. The exact ends are left
    // alone, so a pass reaches its last step and callback whatever the curve.
    if (duration > 0.0 && (customEase || curve != Ease::Linear)) {
        float t = static_cast<float>(std::clamp(p / duration, 0.0, 1.0));
        if (t > 0.0f && t < 1.0f) local = duration * Eased(t);
    }
    Render(local);
}

void SequenceCore::Render(double to) {
    // Callbacks fire going forward only, in the span after the cursor up to and including the
    // target: moving from 1 to 2 fires one at 2 but not one at 1. The inclusive flag makes a
    // callback at 0 due on the first render, and again after a run back to 0.
    bool forward = to > cursor || (to == cursor && cursorInclusive);
    if (!forward && to == cursor) return;
    double from = cursor;
    bool inclusive = cursorInclusive;
    cursor = to;
    cursorInclusive = !forward && to <= 0.0;

    auto step = [&](const Item& item) {
        if (item.callback) {
            if (forward && (inclusive ? item.at >= from : item.at > from) && item.at <= to)
                Fire(item.callback, "sequence callback");
            return;
        }
        std::shared_ptr<TweenCore> child = item.tween;  // kept alive through its own callbacks
        if (child->killed) return;
        if (child->TargetGone()) {
            child->Kill(false);
            return;
        }
        // A step not yet reached stays unstarted, so it captures its start value after earlier
        // steps have changed it.
        if (!child->started && to < item.at) return;
        // A step at 2 that spans 1 gets local time 1 when the sequence is at 5. It gets the same
        // on later frames and is skipped, so a finished step does not write over a later one on
        // the same value.
        double local = std::clamp(to - item.at, 0.0, child->FullDuration());
        if (child->lastSeek == local) return;
        child->lastSeek = local;
        try {
            child->SeekInParent(local, forward);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a tween of a sequence, which is killed: ") + e.what());
            child->Kill(false);
        }
    };
    // A started sequence takes no new steps and keeps its items until it is
    // released after its death, so indexing stays valid through callbacks.
    if (forward) {
        for (size_t i = 0; i < items.size() && !killed; ++i) step(items[i]);
    } else {
        // Backward in reverse order, so where two steps share a value the earlier one writes last
        // and its start value remains.
        for (size_t i = items.size(); i-- > 0 && !killed;) step(items[i]);
    }
}

void SequenceCore::RewindToStart() {
    for (size_t i = items.size(); i-- > 0 && !killed;) {
        std::shared_ptr<TweenCore> child = items[i].tween;
        if (!child || child->killed || !child->started) continue;
        child->lastSeek = 0.0;
        child->SeekInParent(0.0, false);
    }
    cursorLoop = 0;
    cursor = 0.0;
    cursorInclusive = true;
}

void SequenceCore::KillChildren() {
    // The steps die with their sequence, quietly: they never run on their own.
    for (Item& item : items)
        if (item.tween && !item.tween->killed) {
            // Sets the flags directly, not through Kill, so the OnKill callbacks of the steps do
            // not run.
            item.tween->killed = true;
            item.tween->playing = false;
            item.tween->KillChildren();
        }
}

}  // namespace detail

// --- The system ------------------------------------------------------------

TweenManager::TweenManager() {
    Engine::Current().Hook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // Frees callbacks that captured their own tween's handle, which would otherwise keep the state
    // alive. No OnKill runs here.
    for (auto& tween : tweens) tween->Release();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { tweens.push_back(std::move(tween)); }

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Snapshot() const {
    std::vector<std::shared_ptr<detail::TweenCore>> live;
    live.reserve(tweens.size());
    for (const auto& tween : tweens)
        if (!tween->killed && !tween->parent) live.push_back(tween);
    return live;
}

void TweenManager::Update() {
    // Drops tweens that were killed or joined a sequence since the last frame; the sweep at the
    // end releases those that died in this one.
    Sweep();
    // A copy: callbacks may kill tweens or make new ones, which start next frame.
    auto current = tweens;
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    for (auto& tween : current) {
        // Checked again for each tween, as a callback earlier in this walk may have killed it or
        // put it into a sequence.
        if (tween->killed || tween->parent) continue;
        try {
            tween->Update(tween->ignoreTimeScale ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A getter or setter that throws cannot make progress: the tween ends.
            Log::Error(std::string("Exception in a tween, which is killed: ") + e.what());
            tween->Kill(false);
        } catch (...) {
            Log::Error("Unknown exception in a tween, which is killed");
            tween->Kill(false);
        }
    }
    Sweep();
}

void TweenManager::Sweep() {
    // Released only after the erase: letting go of captures can run destructors that add tweens,
    // which must not change the list while it is being filtered.
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    std::erase_if(tweens, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->parent) return true;  // its sequence drives it now
        if (!t->killed) return false;
        dead.push_back(t);
        return true;
    });
    for (auto& t : dead) t->Release();
}

}  // namespace engine
