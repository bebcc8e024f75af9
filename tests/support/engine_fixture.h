#pragma once
// A fresh engine per test, with the log captured and a frame helper.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::Engine engine;

    void Frame(int n = 1) { engine.RunFrames(n); }
    void Advance(float seconds) { engine.Advance(seconds); }
};

}  // namespace testing_support
