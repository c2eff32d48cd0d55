/*
 * Carries a plant through its life: creation from a dictionary, setup for battle or garden, sleep,
 * feeding boost, highlights, death and saving. init_plant must come before the ready steps,
 * because they read the cell, the garden data and the imitater flag it stores. Components are
 * looked up by node name and may be absent, so the methods test for null and then skip that part.
 * Several ways of dying meet in character_death, where has_died_ lets the death steps run once.
 * During battle _physics_process turns the fasting flag into attack and animation speed.
 */
#include "game/character/plant/plant_000_base.h"

#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/blink_component.h"
#include "game/character/components/garden_component.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/global_utils.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;

const Variant* find(const Plant000Base::InitDict& dict, Plant000Base::E_PInitAttr key) {
    auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

// Without a Global or a config service the answer is yes, so highlighting also works where no
// settings are loaded.
bool highlights_in_front() {
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    return !config || config->get(ConfigService::Switch::plant_be_shovel_front);
}

}  // namespace

Plant000Base::Plant000Base(std::string name, PlantType plant_type)
    : Character000Base(std::move(name)), plant_type_(plant_type) {}

Node& Plant000Base::body_node() {
    if (BodyCharacter* b = body())
        return *b;
    return *this;
}

SleepComponent* Plant000Base::sleep_component() const {
    return get_node_as<SleepComponent>("%SleepComponent");
}

BlinkComponent* Plant000Base::blink_component() const {
    return get_node_as<BlinkComponent>("%BlinkComponent");
}

AttackComponentBase* Plant000Base::attack_component() const {
    return get_node_as<AttackComponentBase>("AttackComponent");
}

GardenComponent* Plant000Base::garden_component() const {
    return get_node_as<GardenComponent>("%GardenComponent");
}

std::unique_ptr<GardenComponent> Plant000Base::make_garden_component() const {
    return std::make_unique<GardenComponent>();
}

void Plant000Base::satisfy_need(E_NeedItem need) {
    if (GardenComponent* garden = garden_component())
        garden->satisfy_need(need);
}

VariantMap Plant000Base::get_curr_plant_data() const {
    const GardenComponent* garden = garden_component();
    return garden ? garden->get_curr_plant_data() : VariantMap{};
}

// Takes the creation type first, as it decides which other entries are required: a cell for
// battle, a map for the garden, nothing more for a plant on show.
void Plant000Base::init_plant(const InitDict& dict) {
    const Variant* init_type = find(dict, E_PInitAttr::CharacterInitType);
    LK_FAIL_COND(!init_type, "plant " + name() + ": the creation dictionary has no CharacterInitType");
    character_init_type = static_cast<E_CharacterInitType>(init_type->to_int());
    switch (character_init_type) {
        case E_CharacterInitType::IsNorm: {
            const Variant* cell = find(dict, E_PInitAttr::PlantCell);
            // The dictionary carries the cell's node as a plain object; the cast finds the
            // LawnCell side of it and gives null for any other object.
            auto* plant_cell = cell ? dynamic_cast<LawnCell*>(cell->to_object()) : nullptr;
            LK_FAIL_COND(!plant_cell, "plant " + name() + ": a battle plant needs its PlantCell");
            plant_cell_ = SeamRef<LawnCell>(plant_cell->cell_node(), *plant_cell);
            row_col = plant_cell->cell_row_col();
            lane = row_col[0];
            break;
        }
        case E_CharacterInitType::IsGarden: {
            const Variant* garden = find(dict, E_PInitAttr::GardenDate);
            LK_FAIL_COND(!garden || !garden->get_map(),
                         "plant " + name() + ": a garden plant needs GardenDate");
            garden_date_init = *garden->get_map();
            // A missing background entry counts as not being an aquarium.
            auto bg = garden_date_init.find("curr_garden_bg_type");
            is_garden_aquarium = bg != garden_date_init.end() && bg->second.to_string() == "Aquarium";
            break;
        }
        case E_CharacterInitType::IsShow:
            break;
    }
    // The last two entries are optional; an absent one leaves the field as it was.
    if (const Variant* v = find(dict, E_PInitAttr::IsImitaterMaterial))
        is_imitater_material = v->to_bool();
    if (const Variant* v = find(dict, E_PInitAttr::IsZombieMode))
        is_zombie_mode = v->to_bool();
}

void Plant000Base::init_plant(LawnCell& plant_cell, bool imitater_material, bool zombie_mode) {
    init_plant(InitDict{{E_PInitAttr::CharacterInitType, int(E_CharacterInitType::IsNorm)},
                        {E_PInitAttr::PlantCell, Variant(&plant_cell.cell_node())},
                        {E_PInitAttr::IsImitaterMaterial, imitater_material},
                        {E_PInitAttr::IsZombieMode, zombie_mode}});
}

void Plant000Base::_ready() {
    Character000Base::_ready();
    if (is_imitater_material)
        plant_imitater_update_body();
    if (plant_type_ == PlantType::Null)
        print_error("植物类型未赋值 " + name());
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer")) {
        animation_player_ = player;
        // Remembers the player's own speed as the base value. _physics_process multiplies from it
        // and returns to it, so it has to be read before any boost is applied.
        anim_speed = player->speed_scale();
    }
    // Stays null for a plant whose attack component does not fire bullets, and the period update
    // is then skipped.
    shooter_ = dynamic_cast<AttackComponentBulletBase*>(attack_component());
}

void Plant000Base::ready_norm_signal_connect() {
    Character000Base::ready_norm_signal_connect();
    BlinkComponent* blink = blink_component();
    // Blinking stops while the plant attacks. The switch is filed under Attack, apart from the
    // Sleep reason used below.
    if (AttackComponentBase* attack = attack_component(); attack && blink)
        attack->signal_change_is_attack.connect(
            blink, [blink](bool attacking) { blink->change_is_enabling(!attacking, Reason::Attack); });
    SleepComponent* sleep = sleep_component();
    if (!sleep)
        return;
    sleep->signal_is_sleep.connect(this, [this, sleep] {
        update_is_sleeping(true);
        // The list holds weak references, so a component that has been freed is passed over.
        for (const auto& ref : sleep->sleep_influence_components) {
            if (ComponentNormBase* component = ref.get())
                component->disable_component(Reason::Sleep);
        }
    });
    sleep->signal_not_is_sleep.connect(this, [this, sleep] {
        update_is_sleeping(false);
        // Gives back exactly the Sleep reason set above; a component disabled for another reason
        // is not addressed here.
        for (const auto& ref : sleep->sleep_influence_components) {
            if (ComponentNormBase* component = ref.get())
                component->enable_component(Reason::Sleep);
        }
    });
}

void Plant000Base::ready_norm() {
    Character000Base::ready_norm();
    // _physics_process carries the fasting boost, so battle plants need it switched on.
    set_physics_process(true);
    set_curr_be_attack_status(init_be_attack_status);
    if (is_sleep_in_day_) {
        if (SleepComponent* sleep = sleep_component())
            sleep->judge_is_sleeping();
    }
    if (LawnCell* cell = plant_cell()) {
        std::vector<Node2D*> slope_nodes;
        // Only nodes that still exist are handed over to the cell's slope correction.
        for (const auto& ref : node2d_detect_in_slope) {
            if (Node2D* node = ref.get())
                slope_nodes.push_back(node);
        }
        GlobalUtils::update_plant_cell_slope_y_array(&cell->cell_node(), slope_nodes);
    }
}

void Plant000Base::ready_garden() {
    Character000Base::ready_garden();
    GardenComponent* garden = add_child(make_garden_component());
    // The owner and the unique name are what let garden_component find this node as
    // "%GardenComponent". Without them satisfy_need would do nothing and get_curr_plant_data would
    // return an empty map.
    garden->set_owner(this);
    garden->set_unique_name_in_owner(true);
    garden->init_garden_component(garden_date_init);
    // In the garden sleep only pauses the growth: the plant keeps its look and its other components.
    if (SleepComponent* sleep = sleep_component()) {
        // Connected before judge_is_sleeping below, so a plant found asleep at once already has
        // its growth paused.
        sleep->signal_is_sleep.connect(garden, [garden] { garden->disable_component(Reason::Sleep); });
        sleep->signal_not_is_sleep.connect(garden, [garden] { garden->enable_component(Reason::Sleep); });
    }
    if (is_sleep_in_day_) {
        if (SleepComponent* sleep = sleep_component())
            sleep->judge_is_sleeping();
    }
    if (Node2D* s = shadow())
        s->set_visible(false);
}

void Plant000Base::_physics_process(double /*delta*/) {
    const double speed_up = is_fasting_ ? kFastingSpeedUp : 1.0;
    // Computed from attack_cd each tick, so the boost never piles up: at a factor of 2 a period of
    // 1.5 s becomes 0.75 s, and 1.5 s again once fasting ends.
    if (AttackComponentBulletBase* shooter = shooter_.get())
        shooter->update_attack_period(shooter->attack_cd / speed_up);
    // The scale is written only when it differs, and a value set elsewhere is replaced on the next
    // tick. To change the plant's lasting speed, change anim_speed.
    if (AnimationPlayer* player = animation_player_.get();
        player && player->speed_scale() != speed_up * anim_speed)
        player->set_speed_scale(speed_up * anim_speed);
}

void Plant000Base::plant_imitater_update_body() {
    if (BodyCharacter* b = body())
        b->imitater_update_material();
}

Node2D* Plant000Base::be_bungi() {
    LawnCell* cell = plant_cell();
    BodyCharacter* b = body();
    // The copy must be taken before the death call, which queues this plant and its body for
    // freeing. Without a cell or a body the result is null, but the plant still goes.
    Node2D* copy = cell && b ? b->copy_body_into(cell->cell_node()) : nullptr;
    character_death_disappear();
    return copy;
}

void Plant000Base::be_zombie_eat(int attack_value, Character000Base* attack_zombie) {
    auto* zombie = dynamic_cast<Zombie000Base*>(attack_zombie);
    // A bite counts only from a zombie that is attacking at this moment; other characters, and
    // plants with the TakesNoBites rule, end here without loss.
    if (!zombie || !zombie->is_attack ||
        CharacterRegistry::plant_has_rule(plant_type_, PlantRule::TakesNoBites))
        return;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, true, false);
}

void Plant000Base::be_zombie_eat_once(Character000Base* attack_zombie) {
    // The base handling runs first, then the hook in which a kind adds its own reaction.
    Character000Base::be_zombie_eat_once(attack_zombie);
    _be_zombie_eat_once_special(attack_zombie);
}

void Plant000Base::_be_zombie_eat_once_special(Character000Base* /*attack_zombie*/) {}

void Plant000Base::character_death() {
    // Death can be reached twice, for example through the hit points and then directly from
    // character_death_disappear; the second call ends here.
    if (has_died_)
        return;
    has_died_ = true;
    const HpComponent* hp = hp_component();
    // The sound belongs to a plant whose points ran out. One dug up with points left reaches this
    // place without it.
    if (hp && hp->curr_hp() == 0) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("gulp");
    }
    Character000Base::character_death();
    if (is_death_free)
        queue_free();
}

void Plant000Base::character_death_not_disappear() {
    // Must be cleared before the hit-point death, because character_death reads it to decide
    // whether to free the node.
    is_death_free = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(true);
}

void Plant000Base::character_death_disappear() {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(false);
    // A figure on show or a plant dead already has no hit-point death to run it.
    character_death();
    // Frees the node even if is_death_free was cleared earlier.
    queue_free();
}

// Adds to the present index instead of setting a fixed one, so the shovel and preplant highlights
// can overlap. Each start needs its matching end call.
void Plant000Base::raise_for_highlight(int delta) {
    if (highlights_in_front())
        set_z_index(z_index() + delta);
}

void Plant000Base::be_shovel_look() {
    raise_for_highlight(kHighlightDepth);
    if (BodyCharacter* b = body())
        b->set_other_color(BodyCharacter::E_ChangeColors::BeShovelLookColor, Color{2.0f, 2.0f, 2.0f});
}

void Plant000Base::be_shovel_look_end() {
    raise_for_highlight(-kHighlightDepth);
    // Uses the same colour key as be_shovel_look, so the bright entry is replaced and not joined
    // by a second one.
    if (BodyCharacter* b = body())
        b->set_other_color(BodyCharacter::E_ChangeColors::BeShovelLookColor, Color{1.0f, 1.0f, 1.0f});
}

void Plant000Base::be_shovel_kill() {
    // Cleared before character_death so that the flag is already off while the death steps run.
    // The hit points are not touched on this path.
    is_can_death_language = false;
    character_death();
    queue_free();
}

void Plant000Base::preplant_purple_body_light_and_dark() {
    raise_for_highlight(kHighlightDepth);
    if (BodyCharacter* b = body())
        b->body_light_and_dark();
}

void Plant000Base::preplant_purple_body_light_and_dark_end() {
    raise_for_highlight(-kHighlightDepth);
    if (BodyCharacter* b = body())
        b->body_light_and_dark_end();
}

void Plant000Base::coffee_bean_awake_up() {
    run(wake_by_coffee());
}

// Wakes the plant after a short squash and stretch of the body. Without a body or a tween it wakes
// at once.
Task Plant000Base::wake_by_coffee() {
    BodyCharacter* b = body();
    if (b) {
        Ref<Tween> tween = create_tween(b);
        if (tween) {
            // Height goes to 0.8, then 1.2, then back to 1.0, while the width keeps the value it
            // had when the steps were queued.
            for (double y : {0.8, 1.2, 1.0})
                tween->tween_property(b, &Node2D::scale, &Node2D::set_scale, Vector2{b->scale().x, y},
                                      kCoffeeStepSeconds);
            // A cancelled tween ends the task here, so end_sleep is not called.
            if (auto done = co_await tween->finished; done.cancelled())
                co_return;
        }
    }
    if (SleepComponent* sleep = sleep_component())
        sleep->end_sleep();
}

void Plant000Base::start_fasting() {
    // The boost is given once per plant: is_fasting_ blocks a repeat while it runs and has_fasted_
    // blocks it afterwards.
    if (is_fasting_ || has_fasted_)
        return;
    is_fasting_ = true;
    run(fasting());
}

Task Plant000Base::fasting() {
    co_await wait(kFastingSeconds);
    is_fasting_ = false;
    has_fasted_ = true;
}

PlantStateMap Plant000Base::gat_save_game_data_plant() const {
    const HpComponent* hp = hp_component();
    // A plant without hit points of its own is saved with 0.
    return PlantStateMap{is_sleeping_, plant_type_, hp ? hp->curr_hp() : 0, is_imitater_material,
                         std::nullopt};
}

void Plant000Base::load_game_data_plant(const PlantStateMap& map) {
    // Sleep is only ever ended here: a plant saved awake is woken if it now sleeps, but one saved
    // asleep is not put to sleep.
    if (is_sleeping_ && !map.is_sleeping) {
        update_is_sleeping(false);
        if (SleepComponent* sleep = sleep_component())
            sleep->end_sleep();
    }
    if (HpComponent* hp = hp_component()) {
        hp->set_curr_hp(map.curr_hp);
        // Sent after the value is set, so that listeners to hit-point loss catch up with the
        // loaded state; the number is read back from the component, not taken from the map.
        hp->signal_hp_loss.emit(hp->curr_hp(), true);
    }
}

}  // namespace lk::game
