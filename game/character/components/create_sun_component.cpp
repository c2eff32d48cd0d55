/*
 * Turns a timer firing, a bite or a death into suns thrown on the lawn. A timer firing first asks
 * the owner's cell, then create_sun plays the glow and calls _spawn_sun between its two halves;
 * bites and the death call _spawn_sun directly and draw on one shared store. _spawn_sun builds the
 * suns, hands them to the battle's container and lets throw_sun animate each one.
 */
#include "game/character/components/create_sun_component.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/battle_seams/thrown_sun.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

CreateSunComponent::CreateSunComponent() : ProducerComponentBase("CreateSunComponent", "CreateSunTimer") {}

void CreateSunComponent::_on_be_eat_once() {
    if (remaining_sun_on_zombie_mode <= 0)
        return;
    // The store counts calls of _spawn_sun, not single suns: from 8, three bites leave 5 calls for
    // the death, each throwing num_create_sun suns.
    --remaining_sun_on_zombie_mode;
    _spawn_sun();
}

void CreateSunComponent::_on_character_death() {
    // Runs the store down to 0, so a later bite or a repeated death gives nothing more.
    for (; remaining_sun_on_zombie_mode > 0; --remaining_sun_on_zombie_mode)
        _spawn_sun();
}

void CreateSunComponent::_ready() {
    if (!start_in_battle())
        return;
    if (EventBus* bus = EventBus::singleton()) {
        bus->subscribe(events::kMainGameProgressUpdate, this, "_on_main_game_progress_update",
                       [this](int progress) { _on_main_game_progress_update(progress); });
    }
}

void CreateSunComponent::_on_main_game_progress_update(int progress) {
    // Only an exact match enables this factor: progress 3 and 5 both switch it off.
    change_is_enabling(progress == kMainGameProgress, E_IsEnableFactor::MainGameProgress);
}

void CreateSunComponent::_spawn_sun() {
    const BattleContext* battle = BattleContext::running();
    if (!battle)
        return;
    Node2D* suns = battle->suns;
    LK_FAIL_COND(!suns, "the battle has no \"Suns\" container for the suns of " + get_path());
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX("Throw1");
    const Node2D* marker = marker_2d_create_sun ? marker_2d_create_sun.get() : this;
    // Converted to the container's space, because the suns become its children and their positions
    // are local to it.
    const Vector2 from = suns->to_local(marker->global_position());
    for (int i = 0; i < num_create_sun; ++i) {
        std::unique_ptr<Node> node = SceneRegistry::SUN.instantiate();
        // Both pointers are taken before the node is moved into the container, which then owns it.
        // A scene of the wrong type ends the whole loop, and the unique_ptr frees the node.
        auto* sun = dynamic_cast<ThrownSun*>(node.get());
        auto* body = dynamic_cast<Node2D*>(node.get());
        LK_FAIL_COND(!sun || !body, "the sun scene does not build a Sun");
        sun->init_sun(sun_value, from);
        suns->add_child(std::move(node));
        throw_sun(*body);
    }
}

void CreateSunComponent::throw_sun(Node2D& sun) {
    auto* thrown = dynamic_cast<ThrownSun*>(&sun);
    LK_FAIL_COND(!thrown, "sun producer: \"" + sun.name() + "\" is no sun to throw");
    Ref<Tween> tween = create_tween(&sun);
    if (!tween)
        return;
    Node2D* s = &sun;
    // Each accessor pair writes one axis and reads the other afresh, so the vertical and sideways
    // tweens can run together without undoing each other.
    std::function<double()> get_y = [s] { return s->position().y; };
    std::function<void(const double&)> set_y = [s](const double& y) {
        s->set_position({s->position().x, y});
    };
    std::function<double()> get_x = [s] { return s->position().x; };
    std::function<void(const double&)> set_x = [s](const double& x) {
        s->set_position({x, s->position().y});
    };
    // The three tweeners start together; only the delay of kRiseTime puts the fall after the rise.
    // From y = 100 the sun rises to 85 at 0.3 s and lands at 130 at 0.9 s.
    tween->set_parallel(true);
    tween->tween_value<double>(s, get_y, set_y, -kRiseHeight, kRiseTime)
        ->as_relative()
        ->set_trans(TransitionType::Quad)
        ->set_ease(EaseType::Out);
    tween->tween_value<double>(s, get_y, set_y, kFallDepth, kFallTime)
        ->as_relative()
        ->set_delay(kRiseTime)
        ->set_trans(TransitionType::Quad)
        ->set_ease(EaseType::In);
    const double drift = RandomSource::global().randf_range(-kDriftRange, kDriftRange);
    // Lasts 0.3 + 0.6 = 0.9 s, so the drift stops just as the fall ends.
    tween->tween_value<double>(s, get_x, set_x, drift, kRiseTime + kFallTime)
        ->as_relative()
        ->set_trans(TransitionType::Linear);
    tween->finished.connect(s, [thrown] { thrown->on_sun_tween_finished(); });
    thrown->set_spawn_sun_tween(tween);
}

void CreateSunComponent::create_sun() {
    BodyCharacter* glowing = body();
    Ref<Tween> tween = glowing ? create_tween(glowing) : Ref<Tween>();
    // Without a body or a tween there is no glow to wait for, so the suns are thrown at once.
    if (!tween) {
        _spawn_sun();
        return;
    }
    std::function<void(const Color&)> glow = [glowing](const Color& c) {
        glowing->set_other_color(BodyCharacter::E_ChangeColors::CreateSunColor, c);
    };
    // These steps run one after another: brighten until 0.5 s, throw the suns, dim until 1.0 s.
    tween->tween_method<Color>(glowing, glow, BodyCharacter::kWhite, kSunGlow, kGlowTime);
    tween->tween_callback([this] { _spawn_sun(); }, this);
    tween->tween_method<Color>(glowing, glow, kSunGlow, BodyCharacter::kWhite, kGlowTime);
}

void CreateSunComponent::on_production_timeout() {
    // Asked anew at each firing. An owner that is no plant, or has no cell, keeps the previous
    // can_produce_suns.
    if (const auto* plant = dynamic_cast<const LawnPlant*>(owner()); plant && plant->plant_cell())
        can_produce_suns = plant->plant_cell()->produces_sun();
    if (!can_produce_suns) {
        timer().restart_last();
        return;
    }
    create_sun();
    // Runs as soon as create_sun returns, while the glow is still playing, so it does not wait for
    // the throw.
    change_production_interval();
}

BodyCharacter* CreateSunComponent::body() const {
    const auto* character = dynamic_cast<const Character000Base*>(owner());
    return character ? character->body() : nullptr;
}

}  // namespace lk::game
