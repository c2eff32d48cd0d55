#pragma once
// A battle with a real lawn for plant tests: plants of any kind built on the plant base (or the kind's
// own class) stand in cells as the lawn makes them, zombies are placed in lanes (frames, or walkers from
// their registered scenes), and time runs in physics steps.
#include <cmath>
#include <memory>
#include <string>

#include "battle/battle_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/random_source.h"

namespace lk::game::test {

class PlantTest : public BattleTest {
  public:
    PlantTest() { plant_doubles = false; }

    static constexpr std::string_view kDay = R"({"type": "ResourceLevelData", "is_day": true})";
    static constexpr std::string_view kNight = R"({"type": "ResourceLevelData", "is_day": false})";

    void SetUp() override {
        BattleTest::SetUp();
        RandomSource::global().set_seed(20261231);
    }

    // A battle on a lawn of `lanes` rows, entered and settled for a frame.
    RecordingBattle& battle(std::string_view level_json = kDay, int lanes = 5) {
        RecordingBattle& root = open(level(level_json), lanes);
        steps(1);
        return root;
    }
    PlantCell& cell(int row, int column) const {
        return *main_game->plant_cell_manager()->cell_at(row, column);
    }

    // A plant of the given class built from the kind's shipped entry, planted in its kind's slot of the
    // cell as the lawn plants one.
    template <class T = Plant000Base, class... A>
    T* plant(PlantCell& at, PlantType kind, A&&... args) {
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        const CharacterKindEntry& entry = CharacterKindData::shipped().plant(kind);
        CharacterSceneBuilder::build_plant(*made, entry);
        made->add_kind_components(entry);
        made->init_plant(at, false, false);
        const PlacePlantInCell slot =
            Global::singleton()->character_registry().get_plant_condition(kind).place_plant_in_cell;
        T* added = at.plant_container_node(slot)->add_child(std::move(made));
        at.set_plant_in_cell(slot, *added);
        added->signal_character_death().connect(&at, [&at, added] { at.one_plant_free(*added); });
        at.signal_plant_create.emit(&at, kind);
        return added;
    }
    Plant000Base* base_plant(PlantCell& at, PlantType kind) {
        return plant<Plant000Base>(at, kind, "Plant" + std::to_string(int(kind)), kind);
    }

    // A zombie of the kind's shipped entry (no battle components) standing in the lane at x.
    Zombie000Base* zombie(int lane, double x, ZombieType kind = ZombieType::Z001Norm) {
        auto made = std::make_unique<Zombie000Base>("Zombie", kind);
        CharacterSceneBuilder::build_zombie(*made, CharacterKindData::shipped().zombie(kind));
        made->lane = lane;
        Zombie000Base* added = main_game->add_child(std::move(made));
        added->set_global_position({x, cell(lane, 0).global_position().y + 80.0});
        return added;
    }

    // A zombie of the kind from its registered scene, walking and biting, in the lane at global x.
    Zombie000Base* walker(int lane, double x, ZombieType kind = ZombieType::Z001Norm) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        std::unique_ptr<Node> scene =
            SceneLibrary::singleton().instance(std::string(row->zombie_scenes.path()));
        auto* zombie = dynamic_cast<Zombie000Base*>(scene.get());
        zombie->init_zombie({{Zombie000Base::E_ZInitAttr::Lane, Variant(lane)}});
        main_game->add_child(std::move(scene));
        zombie->set_global_position({x, cell(lane, 0).global_position().y + 80.0});
        return zombie;
    }

    // Whole frames of one physics step each.
    void steps(int n) { driver.advance(n * SceneTree::kPhysicsStep); }
    void seconds(double s) { steps(int(std::lround(s * SceneTree::kPhysicsTicksPerSecond))); }
};

}  // namespace lk::game::test
