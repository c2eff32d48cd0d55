#include "game/ui/trophy.h"

#include <numbers>

#include "engine/platform/display_state.h"
#include "engine/render/letterbox.h"
#include "engine/tween/tween.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/fx/pick_up_glow.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

namespace {

constexpr Vector2 kCupSize{64.0, 72.0};

MainGameManager* battle() {
    const Global* global = Global::singleton();
    return global ? global->main_game_as<MainGameManager>() : nullptr;
}

}  // namespace

Trophy::Trophy() : Node2D("Trophy") {
    set_z_as_relative(false);
    set_z_index(kZIndex);
    pick_up_glow_ = make_child<Sprite2D>("PickUpGlow");
    pick_up_glow_->set_texture("res://assets/image/item/trophy_pick_up_glow.svg");
    all_rays_ = make_child<Node2D>("AllRays");
    all_rays_->set_visible(false);
    for (int i = 0; i < kRayCount; ++i) {
        auto* ray = all_rays_->make_child<Sprite2D>("Ray" + std::to_string(i));
        ray->set_texture("res://assets/image/item/trophy_ray.svg");
        ray->set_centered(false);
        ray->set_offset({-12.0, -120.0});
        ray->set_rotation(i * 2.0 * std::numbers::pi / kRayCount);
    }
    glow_ = make_child<Sprite2D>("Glow");
    glow_->set_texture("res://assets/image/item/trophy_glow.svg");
    glow_->set_visible(false);
    glow_->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
    trophy_button_ = make_child<TextureButton>("TrophyButton");
    trophy_button_->set_texture(TextureButton::State::Normal, "res://assets/image/item/trophy.svg");
    trophy_button_->set_ignore_texture_size(true);
    trophy_button_->set_rect({kCupSize * -0.5, kCupSize});
    trophy_button_->pressed.connect(this, [this] { _on_trophy_button_pressed(); });
    trophy_button_->mouse_entered.connect(this, [this] { _on_trophy_button_mouse_entered(); });
}

void Trophy::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::TROPHY.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<Trophy>(); });
}

void Trophy::_ready() {
    Node2D::_ready();
    PickUpGlow::pulse(*pick_up_glow_);
    if (Global* global = Global::singleton(); global && global->save_service())
        global->save_service()->save_now();
}

Vector2 Trophy::visible_middle() const {
    const Vector2 half{kCanvasWidth * 0.5, kCanvasHeight * 0.5};
    const MainGameManager* main_game = battle();
    return main_game ? half + main_game->camera_2d()->global_position() : half;
}

void Trophy::_on_trophy_button_pressed() {
    if (trophy_button_->disabled())
        return;
    trophy_button_->set_disabled(true);
    set_process_mode(ProcessMode::Always);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("winmusic");
    if (Ref<Tween> move = create_tween(this)) {
        move->set_trans(TransitionType::Sine)->set_ease(EaseType::InOut);
        move->tween_property(this, &Node2D::global_position, &Node2D::set_global_position, visible_middle(),
                             kMoveSeconds);
    }
    all_rays_->set_visible(true);
    for (Node* child : all_rays_->children()) {
        auto* ray = static_cast<Sprite2D*>(child);
        Ref<Tween> grow = create_tween(ray);
        if (!grow)
            continue;
        grow->set_parallel(true);
        grow->tween_property(ray, &Node2D::rotation, &Node2D::set_rotation,
                             ray->rotation() + 2.0 * std::numbers::pi, kWinSeconds);
        grow->tween_property(ray, &Node2D::scale, &Node2D::set_scale, ray->scale() * kRayGrowth, kWinSeconds)
            ->set_trans(TransitionType::Sine)
            ->set_ease(EaseType::InOut);
    }
    glow_->set_visible(true);
    if (Ref<Tween> brighten = create_tween(glow_))
        brighten->tween_property(glow_, &CanvasItem::modulate, &CanvasItem::set_modulate,
                                 Color{1.0f, 1.0f, 1.0f, 1.0f}, kWinSeconds);
    run(win_after_delay());
}

Task Trophy::win_after_delay() {
    co_await wait(kWinSeconds, Clock::Scaled);
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kWinMainGame);
}

void Trophy::_on_trophy_button_mouse_entered() {
    const MainGameManager* main_game = battle();
    if (main_game && main_game->game_para && main_game->game_para->is_hammer)
        DisplayState::singleton().set_cursor_visible(true);
}

}  // namespace lk::game
