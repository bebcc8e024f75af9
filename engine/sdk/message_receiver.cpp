#include "engine/sdk/message_receiver.h"

#include <stdexcept>
#include <utility>

namespace engine {

void MessageReceiver::Register(std::string methodName, Handler handler) {
    if (methodName.empty()) throw std::invalid_argument("MessageReceiver::Register needs a method name.");
    if (!handler) throw std::invalid_argument("MessageReceiver::Register needs a handler for '" + methodName + "'.");
    handlers[std::move(methodName)] = Entry{std::move(handler), nullptr};
}

void MessageReceiver::Register(std::string methodName, const Object& owner, Handler handler) {
    Register(methodName, std::move(handler));
    handlers[methodName].ownerLife = owner.Life();
}

void MessageReceiver::Unregister(const std::string& methodName) { handlers.erase(methodName); }

bool MessageReceiver::Handles(const std::string& methodName) const {
    auto it = handlers.find(methodName);
    return it != handlers.end() && Live(it->second);
}

bool MessageReceiver::Receive(const std::string& methodName, const std::string& payload) {
    auto it = handlers.find(methodName);
    if (it == handlers.end()) return false;
    if (!Live(it->second)) {
        handlers.erase(it);
        return false;
    }
    // A copy: the handler may unregister itself (or replace itself) while it runs.
    Handler handler = it->second.handler;
    handler(payload);
    return true;
}

}  // namespace engine
