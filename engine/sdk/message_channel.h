#pragma once
// How native plug-ins report to the game: a report names an object, a method
// and a text payload, is handed over from whatever thread the plug-in runs on,
// and is delivered on the main thread, in the Resume phase of the next frame,
// to the MessageReceiver of the first active object of that name in the
// loaded scenes. A report nobody can take is logged as a warning with both
// names and otherwise dropped: a plug-in that talks to an object the game has
// not made yet must not bring the game down.

#include <string>

namespace engine {

class MessageChannel {
public:
    // Safe from any thread once the channel is open (see Open).
    static void Send(std::string objectName, std::string methodName, std::string payload);

    // Makes the current engine's main-thread queue; a service calls it on the
    // main thread before anything may Send from another thread.
    static void Open();

    // Main thread: routes a report at once. True when a handler took it.
    static bool Deliver(const std::string& objectName, const std::string& methodName, const std::string& payload);
};

}  // namespace engine
