#pragma once
// A fresh engine per test, with the log captured and a frame helper.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    // Every test starts from an empty store, also when the tests share one
    // process: a save document left by the last test would be loaded.
    EngineTest() { engine::PlayerPrefs::SetStore(nullptr); }

    engine::LogCapture log;
    engine::Engine engine;

    void Frame(int n = 1) { engine.RunFrames(n); }
    void Advance(float seconds) { engine.Advance(seconds); }
};

}  // namespace testing_support
