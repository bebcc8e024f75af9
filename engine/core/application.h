#pragma once
// What the game asks of the running application: whether it is quitting,
// its identifier and where its data lives.

#include <string>

namespace engine {

class Application {
public:
    static bool isQuitting();
    // Calls OnApplicationQuit on every live behaviour, then asks the runner to stop.
    static void Quit();
    static bool quitRequested();

    static const std::string& identifier();
    static void SetIdentifier(std::string value);
    // The data directory: the store, analytics and notifications live here.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string value);
};

}  // namespace engine
