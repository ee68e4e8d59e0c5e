#pragma once
// Shared set-up of the tween tests: a clean process (no tweens) and a frame stepper.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/ProcessState.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::TweenManager::Update(seconds, seconds);
    }
    // The first update only starts what was built.
    static void Start() { Step(0.0f); }
};

// Something a tween can be keyed to and outlive.
struct TweenTarget : Engine::Object {
    float value = 0;
};
