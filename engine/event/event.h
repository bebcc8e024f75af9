#pragma once
// A multicast event: an ordered list of handlers, called in subscription order
// when the event is raised. The list is immutable and swapped whole, so a
// raise walks exactly the handlers subscribed when it began: a handler that
// subscribes or removes a handler (itself included) during a raise changes
// only later raises. Events live on the main thread, like everything that
// raises them, so the raise takes no lock.
//
// A handler that throws ends the raise and the exception goes to the raiser's
// caller (the frame loop logs it); the next raise calls every handler again.
// Handlers whose target object has been destroyed are skipped and dropped from
// the list the next time it is rebuilt.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/event/delegate.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends the handler; one already present is appended again and then
    // runs twice per raise.
    void Add(Handler handler) {
        if (!handler) throw std::invalid_argument("Cannot subscribe an unbound delegate to an event.");
        Publish([&](const List* current) -> std::optional<std::shared_ptr<const List>> {
            auto next = std::make_shared<List>();
            if (current) {
                next->reserve(current->size() + 1);
                CopyLive(*current, *next, kNone);
            }
            next->push_back(handler);
            next->Seal();
            return next;
        });
    }
    template <class T, class M>
    void Add(T* target, M method) {
        Add(Handler(target, method));
    }

    // Removes the last occurrence of an equal handler; returns false (and
    // changes nothing a raise could see) when none is subscribed.
    bool Remove(const Handler& handler) {
        bool removed = false;
        Publish([&](const List* current) -> std::optional<std::shared_ptr<const List>> {
            removed = false;
            if (!current) return std::nullopt;
            size_t found = kNone;
            bool anyDead = false;
            for (size_t i = current->size(); i-- > 0;) {
                const Handler& h = (*current)[i];
                if (found == kNone && h == handler) found = i;
                anyDead = anyDead || !h.IsAlive();
            }
            if (found == kNone && !anyDead) return std::nullopt;
            removed = found != kNone;
            auto next = std::make_shared<List>();
            next->reserve(current->size());
            CopyLive(*current, *next, found);
            next->Seal();
            return next;
        });
        return removed;
    }
    template <class T, class M>
    bool Remove(T* target, M method) {
        return Remove(Handler(target, method));
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Calls the handlers subscribed when the raise began, in order. With no
    // handlers this is one read and a test.
    void Raise(Args... args) const {
        if (!handlers) return;
        // Held for the raise: a handler may replace the event's list.
        const std::shared_ptr<const List> list = handlers;
        bool sawDead = false;
        for (const Call& call : list->calls) {
            if (call.life && !call.life->alive) {
                sawDead = true;
                continue;
            }
            if (call.direct)
                call.direct(call.target, args...);
            else
                call.handler->InvokeUnchecked(args...);
        }
        if (sawDead) Prune(list);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    void Clear() { handlers.reset(); }

    // Handlers whose target is still alive.
    size_t Count() const {
        const List* list = handlers.get();
        if (!list) return 0;
        size_t count = 0;
        for (const Handler& h : *list) count += h.IsAlive() ? 1 : 0;
        return count;
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    // What a raise reads per handler, packed tight: a raise with many
    // handlers walks this, not the handlers themselves.
    struct Call {
        typename Handler::Direct direct;
        void* target;
        const LifeToken* life;
        const Handler* handler;
    };
    // The handlers in order, and their calls; made once, then never changed.
    struct List : std::vector<Handler> {
        std::vector<Call> calls;
        void Seal() {
            calls.clear();
            calls.reserve(this->size());
            for (const Handler& h : *this) calls.push_back({h.DirectCall(), h.DirectTarget(), h.Life(), &h});
        }
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    static void CopyLive(const List& from, List& to, size_t skip) {
        for (size_t i = 0; i < from.size(); ++i)
            if (i != skip && from[i].IsAlive()) to.push_back(from[i]);
    }

    // Builds the next list from the current one (no value: leave the list as
    // it is) and puts it in place. An empty list is kept as no list, so a
    // raise of an event nobody listens to stops at the null test.
    template <class Edit>
    void Publish(Edit edit) {
        std::optional<std::shared_ptr<const List>> edited = edit(handlers.get());
        if (!edited) return;
        std::shared_ptr<const List> next = std::move(*edited);
        if (next && next->empty()) next.reset();
        handlers = std::move(next);
    }

    // Drops the dead handlers a raise saw, unless the list changed meanwhile.
    void Prune(const std::shared_ptr<const List>& seen) const {
        if (handlers != seen) return;
        auto next = std::make_shared<List>();
        CopyLive(*seen, *next, kNone);
        next->Seal();
        if (next->empty())
            handlers.reset();
        else
            handlers = std::move(next);
    }

    mutable std::shared_ptr<const List> handlers;
};

}  // namespace engine
