/*
 * Builds the characters and effect scenes that the character tests run on. Registered scenes serve
 * tests that instance by path, while make_zombie and make_plant start from a default kind entry,
 * change its numbers and hand it to the scene builder. Both plant routes share one helper, so they
 * give the same kind of plant.
 */
#include "character_doubles.h"

#include "engine/scene/scene_library.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/core/scene_registry.h"

namespace lk::game::test {

namespace {

std::unique_ptr<PlantCharacter> character_suite_plant(PlantType kind) {
    auto plant = std::make_unique<PlantCharacter>(kind);
    plant->set_name("TestPlant");
    plant->bitten_by_attackers_only = true;
    return plant;
}

}  // namespace

TestZombie::TestZombie(ZombieType kind) : Zombie000Base("TestZombie", kind) {}

IceEffectDouble::IceEffectDouble() : Node2D("IceEffect") {
    register_method("start_ice_effect", [](const VariantList& args) {
        // A start without arguments is recorded as -1, which keeps it apart from a real time of 0.
        started().push_back(args.empty() ? -1.0 : args[0].to_real());
        return Variant();
    });
}

std::vector<double>& IceEffectDouble::started() {
    // One list for all ice blocks, which outlives them and the tests; the fixture clears it in
    // SetUp.
    static std::vector<double> times;
    return times;
}

void register_test_scenes() {
    // SetUp calls this before each test, but the scene library is a singleton, so the registration
    // runs once per process.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    SceneLibrary& library = SceneLibrary::singleton();
    library.register_scene(std::string(SceneRegistry::ICE_EFFECT.path()),
                           [] { return std::make_unique<IceEffectDouble>(); });
    library.register_scene(std::string(SceneRegistry::DIRT_RISE_EFFECT.path()), [] {
        auto dirt = std::make_unique<Node2D>("DirtRiseEffect");
        dirt->register_method("start_dirt", [](const VariantList&) { return Variant(); });
        return dirt;
    });
    CharacterSceneBuilder::register_plant_scene(
        std::string(kTestPlantScene), PlantType::P001PeaShooterSingle,
        [] { return character_suite_plant(PlantType::P001PeaShooterSingle); });
    CharacterSceneBuilder::register_zombie_scene(std::string(kTestZombieScene), ZombieType::Z001Norm,
                                                 [] { return std::make_unique<TestZombie>(); });
}

std::unique_ptr<TestZombie> make_zombie(int max_hp, int armor1, int armor2, ZombieFamily::HpClass hp_class,
                                        ZombieType kind) {
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.max_hp = max_hp;
    // Assigning the whole family entry drops any other values the default had under that name.
    entry.families[std::string(ZombieFamily::kName)] = {
        {"max_hp_armor1", Variant(armor1)},
        {"max_hp_armor2", Variant(armor2)},
        {"hp_class", Variant(std::string(hp_class == ZombieFamily::HpClass::Armored ? "Z028Armored"
                                                                                    : "HpComponentZombie"))}};
    // No rig or clips are built, so the adapter must be the one that needs none.
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    // The kind reaches just the constructor; the entry above comes from the default zombie
    // whatever kind is passed.
    auto zombie = std::make_unique<TestZombie>(kind);
    CharacterSceneBuilder::build_zombie(*zombie, entry);
    // Must follow build_zombie, which creates the Body/BodyCorrect node looked up here.
    zombie->get_node("Body/BodyCorrect")->add_child(std::make_unique<Node2D>("Zombie_head"));
    return zombie;
}

std::unique_ptr<PlantCharacter> make_plant(int max_hp, PlantType kind) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto plant = character_suite_plant(kind);
    CharacterSceneBuilder::build_plant(*plant, entry);
    return plant;
}

}  // namespace lk::game::test
