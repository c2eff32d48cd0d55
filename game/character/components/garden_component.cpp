/*
 * Runs a garden plant's cycle of needs. satisfy_need answers the need on show and sets the next
 * due time twice, on the need timer and as a wall-clock stamp; when the timer fires, evaluate_need
 * picks the next need from the stage and the watering count. Loading a record joins the same cycle
 * through check_need_time. A change of stage is followed by apply_stage, which brings body size,
 * coin timer and pot glow into line, except where a sprout hands over by signal.
 */
#include "game/character/components/garden_component.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_library.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

// A number outside 0 to top gives the fallback rather than an enum value that does not exist: with
// a top of 4, a stored 7 keeps the caller's value.
template <class E>
E enum_at(const VariantMap& record, std::string_view key, E fallback, int64_t top) {
    const auto found = record.find(std::string(key));
    if (found == record.end())
        return fallback;
    const int64_t n = found->second.to_int(int64_t(fallback));
    return n >= 0 && n <= top ? E(n) : fallback;
}

int int_at(const VariantMap& record, std::string_view key, int fallback) {
    const auto found = record.find(std::string(key));
    return found == record.end() ? fallback : int(found->second.to_int(fallback));
}

// The kinds a sprout may grow into: the profile's plant list, where a kind's scene is there to build.
std::vector<PlantType> growable_kinds() {
    std::vector<PlantType> kinds;
    const Global* global = Global::singleton();
    if (!global)
        return kinds;
    for (PlantType kind : global->global_game_state().curr_plant) {
        const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
        if (row && !row->plant_scenes.is_empty() && SceneLibrary::singleton().has(row->plant_scenes.path()))
            kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

GardenComponent::GardenComponent() : ComponentNormBase("GardenComponent") {
    need_timer_ = make_child<Timer>("NeedTimer");
    need_timer_->set_one_shot(true);
    need_timer_->timeout.connect(this, [this] { evaluate_need(); });
    create_coin_timer_ = make_child<Timer>("CreateCoinTimer");
    create_coin_timer_->set_one_shot(true);
    create_coin_timer_->timeout.connect(this, [this] { on_coin_timer(); });
    bubble_ = make_child<GardenSpeehBubble>();
}

double GardenComponent::stage_size(E_GrowthStage stage) {
    switch (stage) {
        case E_GrowthStage::Small:
            return 0.33;
        case E_GrowthStage::Medium:
            return 0.66;
        case E_GrowthStage::Large:
        case E_GrowthStage::Perfect:
        case E_GrowthStage::Sprout:
            break;
    }
    return 1.0;
}

Node2D* GardenComponent::body() const {
    const auto* plant = dynamic_cast<const Character000Base*>(parent());
    return plant ? plant->body() : nullptr;
}

// Fields absent from the record keep their present values, so an empty record leaves a new
// component a sprout whose need is evaluated at once.
void GardenComponent::init_garden_component(const VariantMap& garden_record) {
    if (auto pot = garden_record.find("flower_pot"); pot != garden_record.end()) {
        auto* node = dynamic_cast<Node2D*>(pot->second.to_object());
        pot_node_ = node;
        pot_ = dynamic_cast<GardenPot*>(node);
    }
    curr_plant_condition = int_at(garden_record, "curr_plant_condition", curr_plant_condition);
    const auto data = garden_record.find("curr_garden_plant_data");
    const VariantMap* record = data == garden_record.end() ? nullptr : data->second.get_map();
    if (record) {
        // Only the sign counts: -0.4 gives -1 and 0 gives 1, since the value later multiplies the
        // body's width.
        if (auto facing = record->find("direction_x"); facing != record->end())
            direction_x = facing->second.to_real(1.0) < 0.0 ? -1.0 : 1.0;
        curr_plant_type = PlantType(int_at(*record, "curr_plant_type", int(curr_plant_type)));
        curr_growth_stage =
            enum_at(*record, "curr_growth_stage", curr_growth_stage, int64_t(E_GrowthStage::Perfect));
        curr_need_item = enum_at(*record, "curr_need_item", curr_need_item, int64_t(E_NeedItem::Phonograph));
        curr_water_time = int_at(*record, "curr_water_time", curr_water_time);
        max_water_time = int_at(*record, "max_water_time", max_water_time);
        if (auto next = record->find("next_update_time"); next != record->end())
            next_update_time = next->second.to_string();
    }
    // The stage comes first: an overdue need may drop a perfect plant back to Large, and that has
    // to undo what apply_stage did for Perfect, such as starting the coin timer.
    apply_stage();
    check_need_time();
}

VariantMap GardenComponent::get_curr_plant_data() const {
    return {
        {"curr_plant_type", int64_t(curr_plant_type)},
        {"direction_x", direction_x},
        {"curr_growth_stage", int64_t(curr_growth_stage)},
        {"curr_need_item", int64_t(curr_need_item)},
        {"curr_water_time", int64_t(curr_water_time)},
        {"max_water_time", int64_t(max_water_time)},
        {"next_update_time", next_update_time},
        {"curr_plant_condition", int64_t(curr_plant_condition)},
    };
}

void GardenComponent::apply_stage() {
    change_body_for_stage();
    if (curr_growth_stage == E_GrowthStage::Perfect)
        start_coin_timer();
    else if (curr_growth_stage == E_GrowthStage::Large)
        create_coin_timer_->stop();
    // pot_ is a plain pointer to the same object as pot_node_. The weak reference tells whether
    // the pot still exists, so it is tested before pot_ is used.
    if (pot_node_.get() && pot_)
        pot_->plant_change_profect(curr_growth_stage == E_GrowthStage::Perfect);
}

void GardenComponent::change_body_for_stage() {
    if (curr_growth_stage == E_GrowthStage::Sprout)
        return;
    const double size = stage_size(curr_growth_stage);
    // A Medium plant facing left gets {-0.66, 0.66}: the facing mirrors the width only.
    change_body_size({size * direction_x, size});
}

void GardenComponent::change_body_size(Vector2 size) {
    Node2D* b = body();
    if (!b)
        return;
    const Vector2 now = b->scale();
    if (resize_)
        resize_->kill();
    resize_ = nullptr;
    // A body at full size, mirrored or not, jumps to the new size without a sound. This covers a
    // body not yet scaled and the step between Large and Perfect, which are both 1.0. Going from
    // 0.33 to 0.66 takes the tween below instead.
    if (now.y == 1.0 && std::abs(now.x) == 1.0) {
        b->set_scale(size);
        return;
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("wakeup");
    resize_ = create_tween(b);
    if (resize_)
        resize_->tween_property(b, &Node2D::scale, &Node2D::set_scale, size, kResizeSeconds);
    else
        b->set_scale(size);
}

void GardenComponent::check_need_time() {
    if (next_update_time.empty()) {
        evaluate_need();
        return;
    }
    const std::optional<int64_t> due = GardenTime::parse(next_update_time);
    const int64_t now = GardenTime::now();
    // A stamp that cannot be parsed counts as due. Missed time is not made up: an hour late or a
    // week late, one need appears.
    if (!due || now >= *due) {
        evaluate_need();
        return;
    }
    show_need(E_NeedItem::Null);
    need_timer_->start(double(*due - now));
}

void GardenComponent::evaluate_need() {
    if (!is_enabling())
        return;
    // The fall to Large comes before the choice below, which reads the stage. As the last growth
    // reset the watering count, a land plant then asks for water first.
    if (curr_growth_stage == E_GrowthStage::Perfect) {
        curr_growth_stage = E_GrowthStage::Large;
        apply_stage();
    }
    if (pot_node_.get() && pot_ && pot_->is_water_pot())
        curr_water_time = max_water_time;
    // With max_water_time at 3, counts 0 to 2 ask for water and 3 asks for the growth item.
    E_NeedItem need = E_NeedItem::WateringCan;
    if (curr_water_time >= max_water_time) {
        need = curr_growth_stage == E_GrowthStage::Large
                   ? (RandomSource::global().randf() < 0.5 ? E_NeedItem::BugSpray : E_NeedItem::Phonograph)
                   : E_NeedItem::Fertilizer;
    }
    show_need(need);
}

void GardenComponent::show_need(E_NeedItem need) {
    curr_need_item = need;
    // The sprout's bubble uses 0.6, not its stage size of 1.0: {28, -88} becomes {16.8, -52.8}.
    const double size = curr_growth_stage == E_GrowthStage::Sprout ? 0.6 : stage_size(curr_growth_stage);
    bubble_->set_position({GardenSpeehBubble::kAt.x * size, GardenSpeehBubble::kAt.y * size});
    bubble_->change_plant_need_item(need);
}

// Does nothing unless the tool matches the need on show, so a second use before the next need
// falls due has no effect: the need is Null by then.
void GardenComponent::satisfy_need(E_NeedItem need) {
    if (!is_enabling() || curr_need_item == E_NeedItem::Null || need != curr_need_item)
        return;
    bool grew = false;
    if (need == E_NeedItem::WateringCan) {
        drop_coin(0.5, 0.5, 0.0);
        ++curr_water_time;
        schedule_next_need(short_time_range_need_item_next);
    } else {
        grow_one_stage();
        grew = true;
        drop_coin(0.0, 0.95, 0.05);
        drop_coin(0.0, 0.95, 0.05);
        curr_water_time = 0;
        max_water_time = int(RandomSource::global().randi_range(kGrowthWaterMin, kGrowthWaterMax));
        schedule_next_need(long_time_range_need_item_next);
    }
    show_need(E_NeedItem::Null);
    if (!grew)
        return;
    // draws_kind_on_growth is asked again after the growth. In the base class it is now false,
    // since the stage has left Sprout, and the plant is resized below. In the sprout variant it is
    // still true, and signal_sprout_grow leaves the change to its listener.
    if (curr_growth_stage == E_GrowthStage::Small && draws_kind_on_growth()) {
        signal_sprout_grow.emit();
        return;
    }
    apply_stage();
}

void GardenComponent::grow_one_stage() {
    // Asked before the stage moves on, because the base class answers from the current stage.
    if (draws_kind_on_growth()) {
        const std::vector<PlantType> kinds = growable_kinds();
        if (!kinds.empty())
            curr_plant_type = kinds[size_t(RandomSource::global().randi_range(0, int64_t(kinds.size()) - 1))];
        else
            print_error("garden: the plant list offers no kind to grow into; the plant keeps its kind");
        direction_x = RandomSource::global().randf() < 0.5 ? -1.0 : 1.0;
    }
    if (curr_growth_stage != E_GrowthStage::Perfect)
        curr_growth_stage = E_GrowthStage(int(curr_growth_stage) + 1);
}

// One draw feeds both clocks: 12.6 gives a timer of 12.6 s for the running game and a stamp 13 s
// ahead for a later load, as the stamp is reckoned in whole seconds.
void GardenComponent::schedule_next_need(Range range) {
    const double w = RandomSource::global().randf_range(range.first, range.second);
    need_timer_->start(w);
    next_update_time = GardenTime::format(GardenTime::now() + int64_t(std::llround(w)));
}

void GardenComponent::drop_coin(double silver, double gold, double diamond) {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateCoin, VariantList{silver, gold, diamond},
                        global_position() + kCoinDropOffset, std::optional<Vector2>{});
}

void GardenComponent::start_coin_timer() {
    create_coin_timer_->start(create_coin_time_cd +
                              RandomSource::global().randf_range(-kCoinJitter, kCoinJitter));
}

// The timer is one-shot, so it is restarted here, with a new jitter, for as long as the plant
// stays perfect.
void GardenComponent::on_coin_timer() {
    if (curr_growth_stage == E_GrowthStage::Perfect)
        start_coin_timer();
    else
        create_coin_timer_->stop();
    if (is_enabling())
        drop_coin(0.7, 0.25, 0.05);
}

void GardenComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    need_timer_->stop();
    create_coin_timer_->stop();
    show_need(E_NeedItem::Null);
}

}  // namespace lk::game
