#pragma once
// A clean engine for every test: no scenes' objects, time at zero, settings in memory.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/Settings.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::ResetForTests();
        engine::Random::Seed(1234);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Settings::ResetForTests();
    }
    engine::Engine& E() { return engine::Engine::Get(); }
    void Frames(int n, float dt = 1.0f / 60.0f) { E().Run(n, dt); }
};
