#pragma once
// The event a UI control exposes (a button's onClick, a slider's
// onValueChanged). Persistent listeners are wired by the template that builds
// the control and stay for its life; run-time listeners are added and removed
// by game code. Invoke calls the persistent ones first, then the run-time ones,
// each in the order added.
//
// Unlike a multicast Event, a listener that throws does not stop the others:
// one broken click handler must not leave the rest of the button dead. The
// exception is logged as an error and the next listener runs.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/event/delegate.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;
    // Names one added listener; ids are never reused within an event, 0 is none.
    using ListenerId = uint64_t;

    // A callable has no identity of its own, so the id is the way to remove it.
    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Listener>)
    ListenerId AddListener(F&& callable) {
        return Append(runtime, Wrap(std::forward<F>(callable)));
    }
    ListenerId AddListener(Listener listener) { return Append(runtime, std::move(listener)); }

    // Removes every run-time listener equal to `listener`.
    bool RemoveListener(const Listener& listener) {
        return Rebuild(runtime, [&](const Entry& e) { return e.listener == listener; });
    }
    // Removes the run-time listener with this id.
    bool RemoveListener(ListenerId id) {
        return Rebuild(runtime, [&](const Entry& e) { return e.id == id; });
    }
    // Removes the run-time listeners; those the template wired stay.
    void RemoveAllListeners() { runtime.reset(); }

    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Listener>)
    void AddPersistentListener(F&& callable) {
        Append(persistent, Wrap(std::forward<F>(callable)));
    }
    void AddPersistentListener(Listener listener) { Append(persistent, std::move(listener)); }

    // Calls the listeners present when the call began; one added during it runs
    // from the next call on, one removed during it still runs in this one.
    void Invoke(Args... args) {
        const std::shared_ptr<const List> persistentNow = persistent;
        const std::shared_ptr<const List> runtimeNow = runtime;
        if (persistentNow) CallAll(*persistentNow, args...);
        if (runtimeNow) CallAll(*runtimeNow, args...);
    }

    // Listeners of both kinds whose target is still alive.
    size_t GetListenerCount() const { return CountLive(persistent) + CountLive(runtime); }
    size_t GetPersistentEventCount() const { return CountLive(persistent); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using List = std::vector<Entry>;

    template <class F>
    static Listener Wrap(F&& callable) {
        using Decayed = std::decay_t<F>;
        // A plain function keeps its identity, so it can be removed by value too.
        if constexpr (std::is_pointer_v<Decayed> && std::is_function_v<std::remove_pointer_t<Decayed>>) {
            if (!callable) throw std::invalid_argument("Cannot add a null function as a UI event listener.");
            return Listener(callable);
        } else if constexpr (std::is_same_v<Decayed, std::function<void(Args...)>>) {
            if (!callable) throw std::invalid_argument("Cannot add an empty function as a UI event listener.");
            return Listener::FromLambda(std::forward<F>(callable));
        } else {
            return Listener::FromLambda(std::forward<F>(callable));
        }
    }

    // Lists are copied on change and never edited in place, so an Invoke keeps
    // walking the list it started with.
    ListenerId Append(std::shared_ptr<const List>& slot, Listener listener) {
        if (!listener) throw std::invalid_argument("Cannot add an unbound delegate as a UI event listener.");
        auto next = std::make_shared<List>();
        if (slot) {
            next->reserve(slot->size() + 1);
            for (const Entry& e : *slot)
                if (e.listener.IsAlive()) next->push_back(e);
        }
        const ListenerId id = nextId++;
        next->push_back(Entry{id, std::move(listener)});
        slot = std::move(next);
        return id;
    }

    template <class Match>
    static bool Rebuild(std::shared_ptr<const List>& slot, Match match) {
        if (!slot) return false;
        auto next = std::make_shared<List>();
        bool removed = false;
        for (const Entry& e : *slot) {
            if (match(e)) {
                removed = true;
                continue;
            }
            if (e.listener.IsAlive()) next->push_back(e);
        }
        if (next->empty())
            slot.reset();
        else
            slot = std::move(next);
        return removed;
    }

    static void CallAll(const List& list, Args&... args) {
        for (const Entry& e : list) {
            if (!e.listener.IsAlive()) continue;
            try {
                e.listener.InvokeUnchecked(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("A UI event listener threw: ") + error.what());
            } catch (...) {
                Log::Error("A UI event listener threw an exception that is not a std::exception.");
            }
        }
    }

    static size_t CountLive(const std::shared_ptr<const List>& slot) {
        if (!slot) return 0;
        size_t count = 0;
        for (const Entry& e : *slot) count += e.listener.IsAlive() ? 1 : 0;
        return count;
    }

    std::shared_ptr<const List> persistent;
    std::shared_ptr<const List> runtime;
    ListenerId nextId = 1;
};

}  // namespace engine
