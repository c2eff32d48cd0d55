#pragma once
// Bomb and plant-state components on the game's services (sounds on the recording backend, the event
// bus), without a lawn: an owner standing in a lane carries the component under test, and ordinary
// zombies from their registered scene stand where a case puts them. The bus's events are recorded.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/event_bus.h"
#include "game/core/random_source.h"
#include "game/register_scenes.h"
#include "support/services_fixture.h"
#include "support/test_plant.h"

namespace lk::game::test {

class BombTest : public lk::test::ServicesTest {
  protected:
    static constexpr double kLaneHeight = 100.0;

    void SetUp() override {
        ServicesTest::SetUp();
        boot();
        register_scenes(SceneLibrary::singleton());
        RandomSource::global().set_seed(2134);
    }

    // Records every publication of the event.
    void record(std::string_view event) {
        EventBus::singleton()->subscribe(event,
                                         {tree.root(), "record", [this, event](const VariantList& args) {
                                              published.push_back({std::string(event), args});
                                          }});
    }

    // A plant standing at (x, lane × 100) that carries `component`, entered into the tree.
    template <class T>
    T* owner_with(std::unique_ptr<T> component, int lane = 2, double x = 400.0) {
        auto plant = PlantCharacter::make(300, lane);
        plant->set_position({x, lane * kLaneHeight});
        T* added = CharacterSceneBuilder::add_owned(*plant, std::move(component), *plant);
        owner = tree.root()->add_child(std::move(plant));
        return added;
    }

    // A blast area of the size centred on the component, looking for zombies' real hurt boxes.
    static void give_blast_area(Node& component, Vector2 size) {
        auto* area = component.make_child<Area2D>("Area2DBomb");
        area->set_collision_layer(0);
        area->set_collision_mask(collision_layers::kZombieHurt);
        area->make_child<CollisionShape2D>(Shape2D::rectangle(size));
        area->set_owner(component.owner());
    }

    // An ordinary zombie standing at (x, lane × 100), made for battle unless `figure`; `before` runs on
    // it before it enters the tree.
    template <class F = void (*)(Zombie000Base&)>
    Zombie000Base* zombie_at(
        int lane, double x, F before = [](Zombie000Base&) {}, bool figure = false) {
        std::unique_ptr<Node> scene =
            SceneLibrary::singleton().instance("scenes/character/zombie/zombie_001_norm");
        auto* zombie = dynamic_cast<Zombie000Base*>(scene.get());
        zombie->init_zombie({{Zombie000Base::E_ZInitAttr::Lane, Variant(lane)},
                             {Zombie000Base::E_ZInitAttr::CharacterInitType,
                              Variant(int(figure ? Character000Base::E_CharacterInitType::IsShow
                                                 : Character000Base::E_CharacterInitType::IsNorm))}});
        before(*zombie);
        zombie->set_position({x, lane * kLaneHeight});
        tree.root()->add_child(std::move(scene));
        return zombie;
    }

    static int hp_of(const Zombie000Base& zombie) { return zombie.hp_component()->get_all_hp(); }

    int starts_of(std::string_view stem) const {
        int n = 0;
        for (const auto& s : null->starts())
            n += s.path.stem().string() == stem;
        return n;
    }

    void seconds(double s) {
        for (int i = 0, n = int(std::lround(s * SceneTree::kPhysicsTicksPerSecond)); i < n; ++i)
            driver.frame(SceneTree::kPhysicsStep);
    }

    struct Published {
        std::string name;
        VariantList args;
    };
    std::vector<Published> published;
    PlantCharacter* owner = nullptr;
};

}  // namespace lk::game::test
