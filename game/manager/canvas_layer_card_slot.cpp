/*
 * Moves the seed banks' layer between front and back, driven by three inputs: the battle's
 * progress, the focus setting and the pointer. Progress sets is_main_game_, and the other two
 * change the layer only while that is true. _ready subscribes to the event bus and the settings if
 * they exist then.
 */
#include "game/manager/canvas_layer_card_slot.h"

#include "engine/input/input.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

namespace {

using Progress = MainGameManager::E_MainGameProgress;

ConfigService* config() {
    Global* global = Global::singleton();
    return global ? global->config_service() : nullptr;
}

}  // namespace

CanvasLayerCardSlot::CanvasLayerCardSlot() : CanvasLayer("CanvasLayerCardSlot") {
    set_layer(kFront);
    card_slot_root_ = make_child<Node2D>("CardSlotRoot");
    set_process(true);
}

void CanvasLayerCardSlot::_ready() {
    if (EventBus* bus = EventBus::singleton()) {
        bus->subscribe(events::kMainGameProgressUpdate, this, "on_progress",
                       [this](int progress) { on_progress(progress); });
    }
    if (ConfigService* settings = config())
        settings->signal_change_card_slot_top_mouse_focus.connect(this,
                                                                  [this] { on_focus_setting_changed(); });
}

// A missing settings service counts as the setting being off, so the layer then follows progress
// alone.
bool CanvasLayerCardSlot::focus_follows_mouse() const {
    const ConfigService* settings = config();
    return is_main_game_ && settings && settings->get(ConfigService::Switch::card_slot_top_mouse_focus);
}

void CanvasLayerCardSlot::on_progress(int progress) {
    switch (Progress(progress)) {
        case Progress::CHOOSE_CARD:
        case Progress::PREPARE:
        case Progress::RE_CHOOSE_CARD:
            is_main_game_ = false;
            set_layer(kFront);
            break;
        case Progress::MAIN_GAME:
            is_main_game_ = true;
            set_layer(kBehind);
            break;
        // Other stages end the pointer's influence but keep the layer where it last was.
        default:
            is_main_game_ = false;
            break;
    }
}

void CanvasLayerCardSlot::on_focus_setting_changed() {
    // During the main game this test can fail only through the setting, so switching it on moves
    // nothing by itself.
    if (is_main_game_ && !focus_follows_mouse())
        set_layer(kBehind);
}

void CanvasLayerCardSlot::_process(double) {
    const bool in = kCardSlotArea.has_point(Input::singleton().get_mouse_position());
    // The layer is touched only on a frame in which the pointer crosses the area's edge. The
    // position is recorded in every stage, so a crossing is always measured against the previous
    // frame.
    if (in == is_mouse_in_)
        return;
    is_mouse_in_ = in;
    if (focus_follows_mouse())
        set_layer(in ? kFront : kBehind);
}

}  // namespace lk::game
