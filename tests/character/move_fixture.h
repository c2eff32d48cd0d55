#pragma once
// A zombie with a movement component, wired by the zombie itself, and, for Ground mode, a ground marker
// the test moves by hand. The speed signal is cut again: tests give the speed product themselves, free
// of the random start factor.
#include <memory>

#include "character_fixture.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/move_component.h"

namespace lk::game::test {

class MoveTest : public CharacterTest {
  protected:
    using Mode = MoveComponent::E_MoveMode;
    using Factor = MoveComponent::E_MoveFactor;
    using Ladder = MoveComponent::E_LadderState;
    using Walking = MoveComponent::WalkingStatus;

    static constexpr double kStep = 1.0 / SceneTree::kPhysicsTicksPerSecond;
    static constexpr int kHp = 1'000'000;

    struct Walker {
        TestZombie* zombie = nullptr;
        MoveComponent* move = nullptr;
        Node2D* ground = nullptr;  // null in Speed mode

        double x() const { return zombie->position().x; }
        double y() const { return zombie->position().y; }
        double body_y() const { return zombie->body()->position().y; }
    };

    // before_ready may change the component's settings.
    template <class Setup>
    Walker walker(Mode mode, Vector2 at, Setup before_ready) {
        auto zombie = make_zombie(kHp);
        Walker w;
        if (mode == Mode::Ground)
            w.ground = CharacterSceneBuilder::add_owned(*zombie->get_node("Body/BodyCorrect"),
                                                        std::make_unique<Node2D>("_ground"), *zombie);
        auto move = std::make_unique<MoveComponent>();
        move->update_move_mode(mode);
        before_ready(*move);
        w.move = CharacterSceneBuilder::add_owned(*zombie, std::move(move), *zombie, true);
        zombie->set_position(at);
        w.zombie = enter(std::move(zombie));
        w.zombie->signal_update_speed.disconnect_all(w.move);
        return w;
    }
    Walker walker(Mode mode, Vector2 at = {500.0, 300.0}) {
        return walker(mode, at, [](MoveComponent&) {});
    }

    void steps(int n = 1) { driver.step_physics(n); }
};

}  // namespace lk::game::test
