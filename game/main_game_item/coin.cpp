/*
 * Runs a coin from its hop to its payout with two coroutines and two tweens. lie_and_fade starts
 * in _ready and counts down the lifetime; a click, the end of a hop or a magnet leads to collect,
 * which stops the hop and the fade and starts fly_and_add. The flag is_get_ joins the two paths:
 * collect sets it first, and lie_and_fade checks it after each wait, so a collected coin is freed
 * by its flight and not by its lifetime.
 */
#include "game/main_game_item/coin.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/button.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_root.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

namespace {
constexpr std::string_view kSpin = "ALL_ANIMS";

// A missing Global or config service reads as the setting being off.
bool switch_on(ConfigService::Switch which) {
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    return config && config->get(which);
}

bool is_hammer_level() {
    const BattleContext* context = BattleContext::running();
    const BattleRoot* battle = context ? context->main_game : nullptr;
    const ResourceLevelData* level = battle ? battle->level_data() : nullptr;
    return level && level->is_hammer;
}

// The coin turns about its upright axis: its picture narrows to an edge and widens again.
Ref<AnimationClip> spin_clip() {
    // With kSpinTime 0.8 the keys fall at 0, 0.2, 0.4, 0.6 and 0.8 s. The last key equals the
    // first, so a repeat starts without a jump. The track finds its target by the child name
    // "Sprite".
    Ref<AnimationClip> clip(new AnimationClip(std::string(kSpin), Coin::kSpinTime, true));
    const int track = clip->add_value_track("Sprite", "scale");
    const double t = Coin::kSpinTime;
    clip->add_value_key(track, 0.0, Vector2{1.0, 1.0});
    clip->add_value_key(track, t * 0.25, Vector2{0.55, 1.0});
    clip->add_value_key(track, t * 0.5, Vector2{0.12, 1.0});
    clip->add_value_key(track, t * 0.75, Vector2{0.55, 1.0});
    clip->add_value_key(track, t, Vector2{1.0, 1.0});
    return clip;
}
}  // namespace

void Coin::set_is_anim(bool anim) {
    is_anim_ = anim;
    auto* player = get_node_as<AnimationPlayer>("AnimLib");
    if (!player)
        return;
    if (anim) {
        player->play(kSpin);
    } else {
        player->stop();
        // The spin may stop while the picture is narrow, at 0.12 of its width for instance, so the
        // full width is put back by hand.
        if (auto* sprite = get_node_as<Node2D>("Sprite"))
            sprite->set_scale({1.0, 1.0});
    }
}

void Coin::hop_to(double t, Vector2 start, Vector2 end) {
    // The term 4 * t * (1 - t) is 0 at both ends and 1 at t = 0.5, and y grows downwards. From y =
    // 0 to y = 40 with a peak of 70, the middle is at 20 - 70 = -50.
    const double y = start.y + (end.y - start.y) * t - 4.0 * peak_height * t * (1.0 - t);
    set_position({start.x + (end.x - start.x) * t, y});
}

void Coin::launch(Vector2 relative_target) {
    set_is_anim(false);
    const Vector2 start = position();
    const Vector2 end = start + relative_target;
    // A second launch replaces the hop in progress; two tweens would both write the position.
    if (tween_ && tween_->is_valid())
        tween_->kill();
    tween_ = create_tween(this);
    if (!tween_)
        return;
    tween_->tween_method<double>(
        this, [this, start, end](const double& t) { hop_to(t, start, end); }, 0.0, 1.0, duration);
    tween_->tween_callback(
        [this] {
            // The finished hop is dropped first, so is_hopping is already false when the coin
            // starts to spin or collects itself. Automatic collection takes the click's path and
            // so plays the sound too.
            tween_.reset();
            set_is_anim(true);
            if (switch_on(ConfigService::Switch::auto_collect_coin))
                _on_button_pressed();
        },
        this);
}

void Coin::_on_button_pressed() {
    if (is_get_)
        return;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("coin");
    // The button goes at once, so a coin in flight takes no more clicks. After a magnet's pull the
    // button stays, and the is_get_ check above ignores it.
    if (Node* button = get_node("Button"))
        button->queue_free();
    collect(coin_target_position);
}

void Coin::be_attract_gold_magnet(Vector2 target_global_pos) {
    if (!is_get_)
        collect(target_global_pos);
}

void Coin::collect(Vector2 target) {
    // Set before the tweens are killed, so that lie_and_fade, whenever it resumes, finds the coin
    // taken and leaves it alone.
    is_get_ = true;
    if (tween_ && tween_->is_valid())
        tween_->kill();
    tween_.reset();
    set_is_anim(false);
    // A fading coin comes back whole for its flight.
    if (fade_ && fade_->is_valid()) {
        fade_->kill();
        Color whole = modulate();
        whole.a = 1.0f;
        set_modulate(whole);
    }
    run(fly_and_add(target));
}

// The money is added on arrival, not at the click: a cancelled flight ends the task before
// coin_value is credited. If no tween can be made, the coin pays at once from where it is.
Task Coin::fly_and_add(Vector2 target) {
    if (Ref<Tween> fly = create_tween(this)) {
        fly->tween_method<Vector2>(
            this, [this](const Vector2& at) { set_global_position(at); }, global_position(), target,
            kFlyTime);
        if (auto done = co_await fly->finished; done.cancelled())
            co_return;
    }
    if (Global* global = Global::singleton()) {
        GlobalGameState& state = global->global_game_state();
        state.set_coin_value(state.coin_value() + coin_value);
    }
    if (Ref<Tween> gone = create_tween(this)) {
        Color clear = modulate();
        clear.a = 0.0f;
        // Fading and shrinking run side by side, so both are over after kGoneTime.
        gone->set_parallel(true);
        gone->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kGoneTime);
        gone->tween_property(this, &Node2D::scale, &Node2D::set_scale, scale() * 0.5, kGoneTime);
        if (auto done = co_await gone->finished; done.cancelled())
            co_return;
    }
    queue_free();
}

void Coin::_ready() {
    if (auto* button = get_node_as<Button>("Button")) {
        button->pressed.connect(this, [this] { _on_button_pressed(); });
        if (is_hammer_level()) {
            for (bool inside : {true, false}) {
                Signal<>& edge = inside ? button->mouse_entered : button->mouse_exited;
                // The loop variable is captured by value because the handler runs long after the
                // loop has ended: true on entering the button, false on leaving it.
                edge.connect(this, [inside] {
                    if (EventBus* bus = EventBus::singleton())
                        bus->push_event(events::kChangeIsMouseVisibelOnHammer, inside);
                });
            }
        }
    }
    // The lifetime counts from here, so time spent hopping is part of coin_exist_time.
    run(lie_and_fade());
}

Task Coin::lie_and_fade() {
    co_await wait(coin_exist_time);
    if (is_get_)
        co_return;
    fade_ = create_tween(this);
    if (fade_) {
        Color clear = modulate();
        clear.a = 0.0f;
        fade_->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeTime);
        // Collecting kills this fade, so the task must stop here whether the wait reports a cancel
        // or is_get_ is set.
        if (auto done = co_await fade_->finished; done.cancelled() || is_get_)
            co_return;
    }
    // Also reached when no fade tween could be made; the coin then vanishes without fading.
    if (!is_get_)
        queue_free();
}

void Coin::register_scenes(SceneLibrary& library) {
    struct Kind {
        PackedScene scene;
        int value;
        std::string_view picture;
    };
    for (const Kind& kind :
         {Kind{SceneRegistry::COIN_SILVER, kSilverValue, "assets/image/item/coin_silver.svg"},
          Kind{SceneRegistry::COIN_GOLD, kGoldValue, "assets/image/item/coin_gold.svg"},
          Kind{SceneRegistry::COIN_DIAMOND, kDiamondValue, "assets/image/item/coin_diamond.svg"}}) {
        const std::string path(kind.scene.path());
        if (library.has(path))
            continue;
        // The builder keeps its own copy of kind, since it runs after the loop's list is gone. The
        // child names must stay "Sprite", "AnimLib" and "Button", which the methods above look up.
        library.register_scene(path, [kind] {
            auto coin = std::make_unique<Coin>();
            coin->coin_value = kind.value;
            coin->make_child<Sprite2D>("Sprite")->set_texture(kind.picture);
            auto* player = coin->make_child<AnimationPlayer>("AnimLib");
            player->add_animation(std::string(kSpin), spin_clip());
            auto* button = coin->make_child<Button>("Button");
            button->set_flat(true);
            // Centred on the coin's origin: with kClickSize 44 it reaches from -22 to 22 on both
            // axes.
            button->set_rect({{-kClickSize / 2, -kClickSize / 2}, {kClickSize, kClickSize}});
            return coin;
        });
    }
}

}  // namespace lk::game
