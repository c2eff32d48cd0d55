#include "character_doubles.h"

#include "engine/scene/scene_library.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/core/scene_registry.h"

namespace lk::game::test {

namespace {

template <class Key>
const Variant* find(const std::map<Key, Variant>& dict, Key key) {
    auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

Character000Base::E_CharacterInitType init_type_of(const Variant* value) {
    return value ? static_cast<Character000Base::E_CharacterInitType>(value->to_int())
                 : Character000Base::E_CharacterInitType::IsNorm;
}

}  // namespace

TestPlant::TestPlant(PlantType kind) : Character000Base("TestPlant"), plant_type(kind) {}

void TestPlant::init_plant(const InitDict& dict) {
    character_init_type = init_type_of(find(dict, E_PInitAttr::CharacterInitType));
    if (const Variant* v = find(dict, E_PInitAttr::IsImitaterMaterial))
        is_imitater_material = v->to_bool();
    if (const Variant* v = find(dict, E_PInitAttr::IsZombieMode))
        is_zombie_mode = v->to_bool();
}

void TestPlant::_ready() {
    Character000Base::_ready();
    if (is_imitater_material && body())
        body()->imitater_update_material();
}

void TestPlant::be_zombie_eat(int attack_value, Character000Base* attack_zombie) {
    auto* zombie = dynamic_cast<Zombie000Base*>(attack_zombie);
    if (plant_type == PlantType::P018Squash || !zombie || !zombie->is_attack)
        return;
    Character000Base::be_zombie_eat(attack_value, attack_zombie);
}

void TestPlant::character_death() {
    Character000Base::character_death();
    if (is_death_free)
        queue_free();
}

void TestPlant::character_death_not_disappear() {
    is_death_free = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(true);
}

TestZombie::TestZombie(ZombieType kind) : Zombie000Base("TestZombie", kind) {}

IceEffectDouble::IceEffectDouble() : Node2D("IceEffect") {
    register_method("start_ice_effect", [](const VariantList& args) {
        started().push_back(args.empty() ? -1.0 : args[0].to_real());
        return Variant();
    });
}

std::vector<double>& IceEffectDouble::started() {
    static std::vector<double> times;
    return times;
}

void register_test_scenes() {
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
    CharacterSceneBuilder::register_plant_scene(std::string(kTestPlantScene), PlantType::P001PeaShooterSingle,
                                                [] { return std::make_unique<TestPlant>(); });
    CharacterSceneBuilder::register_zombie_scene(std::string(kTestZombieScene), ZombieType::Z001Norm,
                                                 [] { return std::make_unique<TestZombie>(); });
}

std::unique_ptr<TestZombie> make_zombie(int max_hp, int armor1, int armor2,
                                        CharacterKindEntry::HpClass hp_class, ZombieType kind) {
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.max_hp = max_hp;
    entry.max_hp_armor1 = armor1;
    entry.max_hp_armor2 = armor2;
    entry.hp_class = hp_class;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto zombie = std::make_unique<TestZombie>(kind);
    CharacterSceneBuilder::build_zombie(*zombie, entry);
    return zombie;
}

std::unique_ptr<TestPlant> make_plant(int max_hp, PlantType kind) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto plant = std::make_unique<TestPlant>(kind);
    CharacterSceneBuilder::build_plant(*plant, entry);
    return plant;
}

}  // namespace lk::game::test
