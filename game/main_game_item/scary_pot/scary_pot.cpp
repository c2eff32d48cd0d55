/*
 * Holds a plant or a zombie in a vase on a lawn cell, shows it to those who may look inside, and
 * lets it out on breaking. init_pot must come before _ready, which picks the pictures and the
 * water bob from what it stored. The content is the pair curr_plant_type_ and curr_zombie_type_,
 * filled from the parameters for a fixed vase and by random_res for the others. Looking plants
 * switch start_loot_pot and end_loot_pot through a shared list. open_pot is the single way out: it
 * releases the cell, settles the content, creates it and frees the vase.
 */
#include "game/main_game_item/scary_pot/scary_pot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_cards.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/card_pictures.h"
#include "game/battle_seams/collision_layers.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/global_read_data.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/main_game_item/scary_pot/pot_break_effects.h"

namespace lk::game {

namespace {
constexpr std::string_view kShadow = "assets/image/item/scary_pot_shadow.svg";
constexpr std::string_view kWhitewater = "assets/image/item/scary_pot_whitewater.svg";
// The backs' lit window is where the content shows while the front is away; a back keeps its look.
constexpr std::string_view kBacks[] = {"assets/image/item/scary_pot_back_0.svg",
                                       "assets/image/item/scary_pot_back_1.svg",
                                       "assets/image/item/scary_pot_back_2.svg"};
constexpr std::string_view kFronts[] = {"assets/image/item/scary_pot_front_0.svg",
                                        "assets/image/item/scary_pot_front_1.svg",
                                        "assets/image/item/scary_pot_front_2.svg"};
// Channel values above 1 brighten a sheet beyond its own colours. Only the back and the front get
// this tint under the pointer; the content hangs in a sibling node and keeps its colours.
constexpr Color kBright{2.0f, 2.0f, 2.0f, 1.0f};
constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
constexpr double kContentScale = 1.1;

// A kind's row may name a scene that was not registered, so both an empty path and an unknown one
// count as missing.
bool scene_exists(const PackedScene& scene) {
    return !scene.is_empty() && SceneLibrary::singleton().has(std::string(scene.path()));
}

// The water bob, shared by every floating vase: the sheets and the content rise and sink on a sine
// (sampled, the player eases between keys) while the foam ring spreads as the vase comes down.
Ref<AnimationClip> water_clip(Vector2 sheet_rest, Vector2 content_rest) {
    constexpr int kSamples = 16;
    auto clip = Ref<AnimationClip>::make("water_animation", ScaryPot::kBobSeconds, true);
    const int back = clip->add_value_track("ScaryPotBack", "position");
    const int front = clip->add_value_track("ScaryPotFront", "position");
    const int content = clip->add_value_track("CharacterContainer", "position");
    const int foam = clip->add_value_track("Zombie_whitewater", "scale");
    // Runs to kSamples inclusive, which gives 17 keys. The last key equals the first, so the loop
    // closes without a jump.
    for (int i = 0; i <= kSamples; ++i) {
        const double t = ScaryPot::kBobSeconds * i / kSamples;
        // Goes from 0 to 1 and back: 0 at sample 0, 0.5 at sample 4, 1 at sample 8 and 0 again at
        // 16. The lift is negative because y grows downwards.
        const double up = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kSamples);
        const Vector2 lift{0.0, -ScaryPot::kBobHeight * up};
        clip->add_value_key(back, t, sheet_rest + lift);
        clip->add_value_key(front, t, sheet_rest + lift);
        clip->add_value_key(content, t, content_rest + lift);
        // Uses the reverse of the lift, so the foam is widest with the vase at its lowest and back
        // to scale 1 at the top.
        const double spread = 1.0 + ScaryPot::kFoamSpread * (1.0 - up);
        clip->add_value_key(foam, t, Vector2{spread, 1.0});
    }
    return clip;
}
}  // namespace

// The names given to these children are also the track targets in water_clip, so a renamed node
// must be renamed there too. The sheet and content positions set here are for dry ground;
// start_water_animation replaces them.
ScaryPot::ScaryPot(RandomSource& random) : MainGameItemBase("ScaryPot", E_ItemType::Pot), random_(&random) {
    shadow_ = make_child<Sprite2D>("Shadow");
    shadow_->set_texture(kShadow);
    whitewater_ = make_child<Sprite2D>("Zombie_whitewater");
    whitewater_->set_texture(kWhitewater);
    back_ = make_child<Sprite2D>("ScaryPotBack");
    back_->set_position({0.0, -34.0});
    character_container_ = make_child<Node2D>("CharacterContainer");
    character_container_->set_position({0.0, -18.0});
    front_ = make_child<Sprite2D>("ScaryPotFront");
    front_->set_position({0.0, -34.0});
    marker_ = make_child<Node2D>("Marker2D");
    marker_->set_position(kMarker);
    area_ = make_detection_area(kAreaSize);
}

void ScaryPot::register_scene(SceneLibrary& library) {
    // The check makes repeated registering harmless.
    if (!library.has(kScene))
        library.register_scene(std::string(kScene), [] { return std::make_unique<ScaryPot>(); });
}

// Stores the set-up and gives false, with nothing changed, when there is no cell. A missing key
// keeps the field's present value for the pot type and the two content types, and means false for
// the two switches.
bool ScaryPot::init_pot(const InitParas& paras, PlantCell* cell) {
    if (!cell) {
        print_error("scary pot: a vase needs its cell; none is laid");
        return false;
    }
    auto get = [&paras](E_PotInitParaAttr key) -> const Variant* {
        auto it = paras.find(key);
        return it == paras.end() ? nullptr : &it->second;
    };
    // Clamped because the type later indexes the three-entry picture arrays: 7 becomes 2, and -1
    // becomes 0.
    if (const Variant* type = get(E_PotInitParaAttr::PotType))
        pot_type_ = E_PotType(std::clamp<int64_t>(type->to_int(), 0, 2));
    is_fixed_res_ = get(E_PotInitParaAttr::IsFixedRes) && get(E_PotInitParaAttr::IsFixedRes)->to_bool();
    // The content keys are read only for a fixed vase. If both kinds are given, the plant wins,
    // since open_pot and show_content_picture test it first.
    if (is_fixed_res_) {
        if (const Variant* plant = get(E_PotInitParaAttr::PlantType))
            curr_plant_type_ = PlantType(plant->to_int());
        if (const Variant* zombie = get(E_PotInitParaAttr::ZombieType))
            curr_zombie_type_ = ZombieType(zombie->to_int());
        if (curr_plant_type_ == PlantType::Null && curr_zombie_type_ == ZombieType::Null) {
            print_error("error: 植物类型和僵尸类型都为空");
            // A fixed vase with nothing in it falls back to random content instead of staying
            // empty.
            is_fixed_res_ = false;
        }
    }
    is_can_look_random_ =
        get(E_PotInitParaAttr::IsCanLookRandom) && get(E_PotInitParaAttr::IsCanLookRandom)->to_bool();
    plant_cell = cell;
    lane = cell->row_col[0];
    // Either bit is enough, so a vase on a cell with the lily pad condition floats as well.
    is_in_water_ = (cell->curr_condition() & (PlantCell::kTerrainWater | PlantCell::kTerrainLilyPad)) != 0;
    return true;
}

void ScaryPot::_ready() {
    MainGameItemBase::_ready();
    update_pot_appearance();
    if (PlantCell* cell = plant_cell.get())
        cell->plant_be_flattened();
    // A random vase that may be looked into is open to view from the start, with no plant needed;
    // end_loot_pot refuses to close it again.
    if (!is_fixed_res_ && is_can_look_random_)
        start_loot_pot();
}

void ScaryPot::update_pot_appearance() {
    back_->set_texture(kBacks[int(pot_type_)]);
    front_->set_texture(kFronts[int(pot_type_)]);
    shadow_->set_visible(!is_in_water_);
    whitewater_->set_visible(is_in_water_);
    if (is_in_water_)
        start_water_animation();
}

// Sets the sheets and the content 10 px lower than on dry ground, from -34 to -24 and from -18 to
// -8, which are the rest positions the clip bobs around. Each call makes a new AnimationPlayer, so
// it belongs in the one-time set-up.
void ScaryPot::start_water_animation() {
    constexpr Vector2 kSheetInWater{0.0, -24.0};
    constexpr Vector2 kContentInWater{0.0, -8.0};
    // One clip serves all floating vases. It holds only rest positions and offsets common to them,
    // so nothing about a single vase may go into it.
    static const Ref<AnimationClip> clip = water_clip(kSheetInWater, kContentInWater);
    back_->set_position(kSheetInWater);
    front_->set_position(kSheetInWater);
    character_container_->set_position(kContentInWater);
    water_animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    water_animation_->add_animation("water_animation", clip);
    // A speed of its own for each vase keeps neighbours from bobbing in step.
    water_animation_->set_speed_scale(random_->randf_range(kBobSpeedMin, kBobSpeedMax));
    water_animation_->play("water_animation");
}

void ScaryPot::mouse_enter_pot() {
    back_->set_modulate(kBright);
    front_->set_modulate(kBright);
}

void ScaryPot::mouse_exit_pot() {
    back_->set_modulate(kPlain);
    front_->set_modulate(kPlain);
}

// Narrows the whitelist to the kinds whose scene can really be built. The list may be empty, as it
// is without a Global, and callers must check before they pick from it.
std::vector<PlantType> ScaryPot::plant_kinds() const {
    std::vector<PlantType> kinds;
    const Global* global = Global::singleton();
    if (!global)
        return kinds;
    for (PlantType kind : global->global_read_data().whitelist_plant_types_with_pot) {
        const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
        if (row && scene_exists(row->plant_scenes))
            kinds.push_back(kind);
    }
    return kinds;
}

std::vector<ZombieType> ScaryPot::zombie_kinds() const {
    std::vector<ZombieType> kinds;
    const Global* global = Global::singleton();
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!global)
        return kinds;
    // The lane decides which zombies fit, so a water lane draws from its own list. With no battle
    // running the land list is used.
    const ZombieRowType row_type = zombies ? zombies->lane_row_type(lane) : ZombieRowType::Land;
    for (ZombieType kind :
         global->global_read_data().whitelist_refresh_zombie_types_with_zombie_row_type[size_t(row_type)]) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        if (row && scene_exists(row->zombie_scenes))
            kinds.push_back(kind);
    }
    return kinds;
}

// Draws new content. A Plant vase holds a plant and a Random one a plant for a draw up to 0.5,
// else a zombie; the remaining type holds a zombie. Both kinds are cleared first, so at most one
// is set afterwards, and neither is when the list of kinds is empty. Callers keep fixed vases away
// from it.
void ScaryPot::random_res() {
    const bool plant =
        pot_type_ == E_PotType::Plant || (pot_type_ == E_PotType::Random && random_->randf() <= 0.5);
    curr_plant_type_ = PlantType::Null;
    curr_zombie_type_ = ZombieType::Null;
    if (plant) {
        const std::vector<PlantType> kinds = plant_kinds();
        if (!kinds.empty())
            curr_plant_type_ = kinds[random_->index(kinds.size())];
    } else {
        const std::vector<ZombieType> kinds = zombie_kinds();
        if (!kinds.empty())
            curr_zombie_type_ = kinds[random_->index(kinds.size())];
    }
}

void ScaryPot::show_content_picture() {
    // The old picture goes at once, so two never stand in the container together. The pointer is
    // cleared before the early return below, because end_loot_pot tests it later.
    if (character_static_)
        character_static_->free_now();
    character_static_ = nullptr;
    const BattleContext* battle = BattleContext::running();
    const CardPictures* pictures = battle && battle->main_game ? battle->main_game->card_pictures() : nullptr;
    if (!pictures)
        return;
    character_static_ = curr_plant_type_ != PlantType::Null
                            ? pictures->add_plant_card_picture(curr_plant_type_, *character_container_)
                        : curr_zombie_type_ != ZombieType::Null
                            ? pictures->add_zombie_card_picture(curr_zombie_type_, *character_container_)
                            : nullptr;
    if (!character_static_)
        return;
    character_static_->set_position({});
    character_static_->set_scale({kContentScale, kContentScale});
    character_static_->set_visible(is_can_loot_pot_);
}

// Opens the vase to view. Content drawn during an earlier look is shown again first, since
// end_loot_pot doesn't clear it, and the timer then replaces it at intervals. A fixed vase shows
// its one content and needs no timer.
void ScaryPot::start_loot_pot() {
    if (!is_fixed_res_ && curr_plant_type_ == PlantType::Null && curr_zombie_type_ == ZombieType::Null)
        random_res();
    // Must be set before show_content_picture, which takes the new picture's visibility from it.
    is_can_loot_pot_ = true;
    front_->set_visible(false);
    show_content_picture();
    if (is_fixed_res_)
        return;
    // The timer is made on the first look and only restarted on later ones, so the handler is
    // connected once. Its wait varies by up to a tenth either way, which keeps vases side by side
    // from changing together.
    if (!res_random_character_static_update_timer_) {
        res_random_character_static_update_timer_ = make_child<Timer>("ResRandomCharacterStaticUpdateTimer");
        res_random_character_static_update_timer_->set_wait_time(kRandomResCd *
                                                                 random_->randf_range(0.9, 1.1));
        res_random_character_static_update_timer_->timeout.connect(this, [this] {
            random_res();
            show_content_picture();
        });
    }
    res_random_character_static_update_timer_->start();
}

// Hides the picture without freeing it and puts the front back. With is_can_loot_pot_ false again,
// open_pot will draw fresh content for a random vase.
void ScaryPot::end_loot_pot() {
    if (!is_fixed_res_ && is_can_look_random_)
        return;
    is_can_loot_pot_ = false;
    if (character_static_)
        character_static_->set_visible(false);
    front_->set_visible(true);
    if (res_random_character_static_update_timer_)
        res_random_character_static_update_timer_->stop();
}

// Each looking plant is listed once, and only the first one has to open the view. A plant that
// dies is taken off the list through its death signal, so the list doesn't keep a pointer to a
// dead plant.
void ScaryPot::add_plant_can_look_pot(LawnPlant& plant) {
    if (is_open_ ||
        std::ranges::find(all_plant_influence_look_pot_, &plant) != all_plant_influence_look_pot_.end())
        return;
    all_plant_influence_look_pot_.push_back(&plant);
    plant.signal_character_death().connect(
        this, [this, &plant] { erase_plant_can_look_pot(plant); }, ConnectFlags::OneShot);
    if (!is_can_loot_pot_)
        start_loot_pot();
}

// The view closes only when the last looking plant is gone: with two plants listed, erasing one
// changes nothing to see. Erasing a plant that isn't listed leaves the list alone, but an empty
// list still leads to end_loot_pot.
void ScaryPot::erase_plant_can_look_pot(LawnPlant& plant) {
    std::erase(all_plant_influence_look_pot_, &plant);
    if (all_plant_influence_look_pot_.empty())
        end_loot_pot();
}

// The effects are added to the vase's parent, not to the vase, because open_pot frees the vase
// while they are still playing. Without a parent there is nowhere to put them, and they are
// skipped.
void ScaryPot::break_effects(bool with_hammer) {
    Node* stage = parent();
    if (!stage)
        return;
    const Vector2 at = global_position();
    auto* chunks = stage->add_child(std::make_unique<PotAllVaseChunks>(int(pot_type_), *random_));
    // Placed after add_child, since a global position depends on the parent.
    chunks->set_global_position(at);
    chunks->set_z_index(z_index() + 1);
    chunks->activate_it();
    if (with_hammer) {
        auto* hammer = stage->add_child(std::make_unique<PotHammer>());
        hammer->set_global_position(at);
        // One above the shards, which are one above the vase, so the hammer is drawn over both.
        hammer->set_z_index(z_index() + 2);
        hammer->activate_it();
    }
}

void ScaryPot::open_pot_be_hammar() {
    // open_pot has the same check, but the hammer is made before that call, so without this one a
    // vase already open would still be struck.
    if (is_open_)
        return;
    break_effects(true);
    open_pot();
}

void ScaryPot::open_pot() {
    if (is_open_)
        return;
    // Set before anything else, because queue_free leaves the vase alive for a while and the calls
    // and the signal below could lead back here.
    is_open_ = true;
    if (PlantCell* cell = plant_cell.get()) {
        // The cell is released before the content comes out, so whatever reacts to the new plant
        // card or zombie finds the cell without its vase.
        cell->pot.reset();
        cell->update_special_state_plant(false, PlantCell::E_SpecialStatePlant::IsPot);
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("vase_breaking");
    break_effects(false);
    // A random vase that nobody can look into gets its content only now. One that is open to view
    // keeps what it is showing, so the player gets what they saw when breaking it.
    if (!is_fixed_res_ && !is_can_loot_pot_)
        random_res();
    bool is_zombie = false;
    if (curr_plant_type_ != PlantType::Null) {
        open_plant(curr_plant_type_);
    } else if (curr_zombie_type_ != ZombieType::Null) {
        open_zombie(curr_zombie_type_);
        is_zombie = true;
    } else {
        print_line("error: 空罐子");
    }
    // Sent while the vase still exists, and also for an empty one, where is_zombie is false. The
    // flag tells which kind was chosen, not whether a zombie was created.
    signal_open_pot.emit(is_zombie, marker_->global_position());
    queue_free();
}

// Hands out a card for the plant and makes it hop out of the vase. Without a running battle, its
// cards or a created card, it does nothing further; without a tween the card stays where it was
// put.
void ScaryPot::open_plant(PlantType kind) {
    const BattleContext* battle = BattleContext::running();
    BattleCards* cards = battle ? battle->cards : nullptr;
    if (!cards)
        return;
    Control* shown = cards->create_temp_plant_card(kind, marker_->global_position(), kCardExistTime);
    if (!shown)
        return;
    shown->set_visible(true);
    // Made for the card, because the vase is freed right after this method and the hop has to go
    // on.
    Ref<Tween> hop = create_tween(shown);
    if (!hop)
        return;
    const double height = random_->randf_range(kHopMin, kHopMax);
    const double side = random_->randf_range(-kHopSide, kHopSide);
    const Vector2 from = shown->position();
    // With everything starting together, the fall is held back only by its own delay.
    hop->set_parallel(true);
    std::function<double()> get_y = [shown] { return shown->position().y; };
    // Each setter reads the other axis afresh and keeps it, so the hop and the sideways drift can
    // write the same position in one frame without undoing each other.
    std::function<void(const double&)> set_y = [shown](const double& y) {
        shown->set_position({shown->position().x, y});
    };
    std::function<double()> get_x = [shown] { return shown->position().x; };
    std::function<void(const double&)> set_x = [shown](const double& x) {
        shown->set_position({x, shown->position().y});
    };
    // Rises and slows towards the top, then the next step speeds up on the way down. With from.y
    // at 100 and a height of 30, y goes from 100 to 70 and back to 100.
    hop->tween_value<double>(shown, get_y, set_y, from.y - height, kHopHalfSeconds)
        ->set_trans(TransitionType::Quad)
        ->set_ease(EaseType::Out);
    hop->tween_value<double>(shown, get_y, set_y, from.y, kHopHalfSeconds)
        ->set_delay(kHopHalfSeconds)
        ->set_trans(TransitionType::Quad)
        ->set_ease(EaseType::In);
    // Lasts both halves of the hop, so the card reaches its sideways place just as it lands.
    hop->tween_value<double>(shown, get_x, set_x, from.x + side, 2.0 * kHopHalfSeconds);
}

void ScaryPot::open_zombie(ZombieType kind) {
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    PlantCell* cell = plant_cell.get();
    if (!zombies || !cell)
        return;
    // The x is the middle of the cell and the y comes from the lane: a cell at x 200 that is 80
    // wide gives 240.
    const Vector2 at{cell->global_position().x + cell->size().x / 2.0,
                     zombies->lane_spawn_global_position(lane).y};
    // The zombie joins its lane's row node, not the vase, so it stays when the vase is freed. The
    // enum and lane values are cast to int64_t for the attribute map.
    zombies->create_norm_zombie(kind, zombies->zombie_row(lane),
                                {{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                  int64_t(Character000Base::E_CharacterInitType::IsNorm)},
                                 {Zombie000Base::E_ZInitAttr::Lane, int64_t(lane)},
                                 {Zombie000Base::E_ZInitAttr::IsPotZombie, true}},
                                at, zombies->drop_onto_cell(kind, *cell));
}

}  // namespace lk::game
