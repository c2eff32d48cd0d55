#pragma once
// A scene tree for character tests: the test scenes registered, a fixed random seed, and time in
// seconds of physics steps.
#include <cmath>
#include <memory>

#include "character_doubles.h"
#include "game/core/random_source.h"
#include "support/tree_fixture.h"

namespace lk::game::test {

class CharacterTest : public lk::test::TreeTest {
  protected:
    void SetUp() override {
        RandomSource::global().set_seed(20251130);
        register_test_scenes();
        IceEffectDouble::started().clear();
    }

    template <class T>
    T* enter(std::unique_ptr<T> character) {
        return root()->add_child(std::move(character));
    }
    // Whole physics steps of 1/60 s.
    void seconds(double s) { driver.step_physics(int(std::lround(s * SceneTree::kPhysicsTicksPerSecond))); }
};

}  // namespace lk::game::test
