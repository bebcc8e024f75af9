#pragma once
// The component that lets a named object take reports from a native plug-in
// (an ad network, a store): each method name it answers to has one handler,
// and MessageChannel calls it on the main thread with the report's text.
// Only an active object with an enabled receiver hears anything.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

class MessageReceiver : public Behaviour {
public:
    using Handler = std::function<void(const std::string& payload)>;

    // Registers (or replaces) the handler of `methodName`. Throws
    // std::invalid_argument for an empty name or handler.
    void Register(std::string methodName, Handler handler);
    // The same, for a handler that calls into `owner` (usually another
    // component): once `owner` is destroyed the handler is dropped instead of
    // being called into freed memory.
    void Register(std::string methodName, const Object& owner, Handler handler);
    void Unregister(const std::string& methodName);

    // True when a live handler for the method exists.
    bool Handles(const std::string& methodName) const;
    // Calls the method's handler; false when there is none (or its owner is gone).
    bool Receive(const std::string& methodName, const std::string& payload);

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<LifeToken> ownerLife;  // null when the handler has no owner
    };
    static bool Live(const Entry& entry) { return !entry.ownerLife || entry.ownerLife->alive; }

    std::map<std::string, Entry, std::less<>> handlers;
};

}  // namespace engine
