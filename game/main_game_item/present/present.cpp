/*
 * Runs a gift from its drop to its removal. _ready starts the glow's pulse and the lifetime wait,
 * and a button press or the auto-collect setting leads to _on_texture_button_pressed. That handler
 * sets is_open_, gives the reward and starts burst_and_go, whose shorter wait then ends the node
 * before lie() would. register_scene must have run before the scene library can build a present
 * from its path.
 */
#include "game/main_game_item/present/present.h"

#include <memory>
#include <string>

#include "engine/time/scene_tree.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/reminder_notice.h"
#include "game/core/global.h"
#include "game/core/save_service.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/fx/pick_up_glow.h"

namespace lk::game {

namespace {

constexpr std::string_view kFolder = "res://assets/image/item/present/";

Sprite2D* picture(Node2D& parent, std::string name, std::string_view file) {
    auto* sprite = parent.make_child<Sprite2D>(std::move(name));
    sprite->set_texture(std::string(kFolder) + std::string(file));
    return sprite;
}

}  // namespace

Present::Present() : Node2D("Present") {
    set_z_index(kZIndex);
    pick_up_glow_ = picture(*this, "PickUpGlow", "present_glow.svg");
    present_ = picture(*this, "Present", "present.svg");
    present_open_ = picture(*this, "PresentOpen", "present_open.svg");
    present_open_->hide();
    texture_button_ = make_child<TextureButton>("TextureButton");
    // Centres the button on the node's origin: a size of 56 by 56 starts at (-28, -28).
    texture_button_->set_rect({kSize * -0.5, kSize});
    texture_button_->pressed.connect(this, [this] { _on_texture_button_pressed(); });
}

void Present::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::PRESENT.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<Present>(); });
}

void Present::_ready() {
    Node2D::_ready();
    // The pulse is made before the auto-collect check, because opening at once goes through
    // burst_and_go, which has to stop it.
    pulse_ = PickUpGlow::pulse(*pick_up_glow_);
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    if (config && config->get(ConfigService::Switch::auto_collect_coin))
        _on_texture_button_pressed();
    run(lie());
}

Task Present::lie() {
    co_await wait(kLifetime);
    queue_free();
}

void Present::_on_texture_button_pressed() {
    // The node stays for kOpenSeconds after opening, so without this check a second call in that
    // time would count another plant.
    if (is_open_)
        return;
    is_open_ = true;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("prize");
    std::unique_ptr<Node> node = SceneRegistry::REMINDER_INFORMATION.instantiate();
    auto* notice = dynamic_cast<ReminderNotice*>(node.get());
    // The notice goes under the current scene, not under the present, because it shows for 2 s and
    // the present is gone after 1 s. The raw pointer stays usable after the move, as the scene now
    // owns the node. If the cast fails or there is no scene, the unique_ptr frees the node and the
    // box still opens.
    if (notice && tree() && tree()->current_scene()) {
        tree()->current_scene()->add_child(std::move(node));
        notice->_init_info({std::string(kNotice)}, kNoticeSeconds);
    }
    texture_button_->hide();
    present_->hide();
    present_open_->show();
    if (Global* global = Global::singleton()) {
        // Counted before save_now, so the save holds the new plant.
        global->global_game_state().curr_num_new_garden_plant += 1;
        if (SaveService* saves = global->save_service())
            saves->save_now();
    }
    run(burst_and_go());
}

Task Present::burst_and_go() {
    // Stopped first, so that the pulse and the burst don't both drive the glow.
    if (pulse_)
        pulse_->kill();
    if (Ref<Tween> burst = create_tween(pick_up_glow_)) {
        // Growth and fading run side by side, so both end with the wait below.
        burst->set_parallel(true);
        burst->tween_property(pick_up_glow_, &Node2D::scale, &Node2D::set_scale, Vector2{3.0, 3.0},
                              kOpenSeconds);
        burst->tween_property(pick_up_glow_, &CanvasItem::modulate, &CanvasItem::set_modulate,
                              Color{1.0f, 1.0f, 1.0f, 0.0f}, kOpenSeconds);
    }
    co_await wait(kOpenSeconds);
    queue_free();
}

}  // namespace lk::game
