/*
 * Finds the window's shared library beside the running executable, loads it, looks up its entry
 * function by name and calls that to make the window. Each step that fails here returns null with
 * its reason in whyNot.
 */
#include "app/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace app {

namespace {

std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link the bare name is returned, and dlopen then resolves it by its own rules.
    return error ? std::filesystem::path(engine::desktop::kWindowModule)
                 : self.parent_path() / engine::desktop::kWindowModule;
}

}  // namespace

std::unique_ptr<engine::desktop::Window> OpenWindow(const engine::desktop::WindowSettings& settings,
                                                    std::string& whyNot) {
    // Never closed: the window's code runs until the process ends.
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror clears its message when read, so it is called once and kept.
        const char* reason = dlerror();
        whyNot = std::string("the window can't be loaded: ") + (reason ? reason : "unknown reason");
        return nullptr;
    }
    auto open = reinterpret_cast<engine::desktop::OpenWindowFunction>(dlsym(module, engine::desktop::kOpenWindowEntry));
    if (!open) {
        whyNot = std::string("the window module has no ") + engine::desktop::kOpenWindowEntry;
        return nullptr;
    }
    // The caller takes ownership of the raw pointer, which may be null.
    return std::unique_ptr<engine::desktop::Window>(open(settings, whyNot));
}

}  // namespace app
