/*
 * Answers application queries from the current engine's flags and from two process-wide strings.
 */
#include "engine/core/application.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
// Held outside the engine, so these values do not depend on one existing.
std::string appIdentifier = "com.frostworks.game";
std::string dataPath = ".";
}  // namespace

// Without an engine the answer is false.
bool Application::isQuitting() {
    Engine* e = Engine::TryCurrent();
    return e && e->quitting;
}

void Application::Quit() { Engine::Current().QuitApplication(); }

bool Application::quitRequested() {
    Engine* e = Engine::TryCurrent();
    return e && e->quitRequested;
}

// The reference is to the stored string itself, so a later SetIdentifier changes what its holder
// reads.
const std::string& Application::identifier() { return appIdentifier; }
void Application::SetIdentifier(std::string value) { appIdentifier = std::move(value); }
const std::string& Application::persistentDataPath() { return dataPath; }
void Application::SetPersistentDataPath(std::string value) { dataPath = std::move(value); }

}  // namespace engine
