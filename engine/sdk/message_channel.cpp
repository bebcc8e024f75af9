#include "engine/sdk/message_channel.h"

#include <utility>

#include "engine/async/main_thread_queue.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/sdk/message_receiver.h"

namespace engine {

void MessageChannel::Open() { Engine::Current().System<MainThreadQueue>(); }

void MessageChannel::Send(std::string objectName, std::string methodName, std::string payload) {
    MainThreadQueue::Post([objectName = std::move(objectName), methodName = std::move(methodName),
                           payload = std::move(payload)] { Deliver(objectName, methodName, payload); });
}

bool MessageChannel::Deliver(const std::string& objectName, const std::string& methodName,
                             const std::string& payload) {
    bool objectFound = false;
    for (Scene* scene : Engine::Current().scenes().LoadedScenes()) {
        for (GameObject* object : scene->AllObjects()) {
            if (object->name() != objectName || !object->IsAlive() || !object->activeInHierarchy()) continue;
            objectFound = true;
            for (MessageReceiver* receiver : object->GetComponents<MessageReceiver>()) {
                if (!receiver->enabled() || !receiver->Handles(methodName)) continue;
                if (receiver->Receive(methodName, payload)) return true;
            }
        }
    }
    if (objectFound)
        Log::Warning("MessageChannel: the object '" + objectName + "' has no receiver for the method '" +
                     methodName + "'; the report was dropped.");
    else
        Log::Warning("MessageChannel: no active object named '" + objectName + "' to receive the method '" +
                     methodName + "'; the report was dropped.");
    return false;
}

}  // namespace engine
