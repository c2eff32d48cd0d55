/*
 * Drives the console from one table: each row of kBoxes gives a check box its text, kind and
 * switch, and the kind decides where the value is read and what a click does. switch_value carries
 * live state to the boxes, on_box_toggled carries a click back to the state. Refreshes set the
 * boxes without a signal, so the two directions do not feed each other. Box 14 takes a detour
 * through a confirm dialog and the mark_early_progress task.
 */
#include "game/ui/canvas_layer_console.h"

#include <optional>

#include "engine/platform/display_state.h"
#include "game/core/early_progress_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

using S = ConfigService::Switch;

// Stored sets its switch and saves at once; Unstored only sets it. FullScreen goes to
// DisplayState, EarlyProgress asks before it acts, and LowScene is read from Global and not
// written here.
enum class Kind { Stored, Unstored, FullScreen, EarlyProgress, LowScene };

struct Box {
    std::string_view text;
    Kind kind;
    S which;                   // Stored and Unstored only
    std::string_view tooltip;  // disabled boxes only
};

constexpr std::string_view kNoRule = "这个开关目前没有任何规则使用，勾选它不会改变游戏。";
constexpr std::string_view kShownOnly = "低画质模式尚未实现：这里只显示它的状态。";

// Row order is box order: index 9 is box 10. The column split at index 8 and the calls to
// check_box(14) count on it, so a row inserted higher up shifts them. S::success in the FullScreen
// and LowScene rows only fills the field. A non-empty tooltip is what disables a box.
constexpr std::array<Box, CanvasLayerConsole::kBoxCount> kBoxes = {{
    {"自动收集阳光", Kind::Stored, S::auto_collect_sun, {}},
    {"自动收集金币", Kind::Stored, S::auto_collect_coin, {}},
    {"隐藏空卡槽", Kind::Stored, S::disappear_spare_card_Placeholder, {}},
    {"全屏", Kind::FullScreen, S::success, {}},
    {"显示植物血量", Kind::Stored, S::display_plant_HP_label, {}},
    {"显示僵尸血量", Kind::Stored, S::display_zombie_HP_label, {}},
    {"鼠标在卡槽上时置顶", Kind::Stored, S::card_slot_top_mouse_focus, {}},
    {"静止的迷雾", Kind::Stored, S::fog_is_static, {}},
    {"铲子指向的植物置前", Kind::Stored, S::plant_be_shovel_front, {}},
    {"解锁全部关卡（未启用）", Kind::Stored, S::open_all_level, kNoRule},
    {"追踪子弹跟随鼠标", Kind::Stored, S::track_bullet_mouse, {}},
    {"无限阳光", Kind::Unstored, S::endless_suns, {}},
    {"无冷却", Kind::Unstored, S::endless_cooling, {}},
    {"前期关卡视为通关", Kind::EarlyProgress, S::success, {}},
    {"低画质场景（未启用）", Kind::LowScene, S::success, kShownOnly},
}};

ConfigService* config() {
    Global* global = Global::singleton();
    return global ? global->config_service() : nullptr;
}

void publish_mouse_visible(bool visible) {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kChangeIsMouseVisibelOnHammer, visible);
}

// Without a Global or its settings a switch reads as off. EarlyProgress shows S::success, named
// here and not taken from the row.
bool switch_value(const Box& box) {
    switch (box.kind) {
        case Kind::FullScreen:
            return DisplayState::singleton().fullscreen();
        case Kind::LowScene: {
            const Global* global = Global::singleton();
            return global && global->is_low_scene;
        }
        case Kind::EarlyProgress:
        case Kind::Stored:
        case Kind::Unstored: {
            const ConfigService* settings = config();
            return settings && settings->get(box.kind == Kind::EarlyProgress ? S::success : box.which);
        }
    }
    return false;
}

}  // namespace

CanvasLayerConsole::CanvasLayerConsole() : ModalFrame("CanvasLayerConsole", kPanelSize) {
    auto* title = panel().make_child<Label>("Title");
    UiLook::dress_title(*title, 26);
    title->set_text("控制台");
    title->set_horizontal_alignment(HorizontalAlignment::Center);
    title->set_rect({{30.0, 22.0}, {kPanelSize.x - 60.0, 34.0}});
    for (int i = 0; i < kBoxCount; ++i) {
        const Box& box = kBoxes[size_t(i)];
        auto* check = panel().make_child<CheckBox>(i == 0 ? std::string("CheckBox")
                                                          : "CheckBox" + std::to_string(i + 1));
        check->set_text(std::string(box.text));
        UiLook::dress_check_box(*check, 17);
        check->set_focus_mode(FocusMode::All);
        // Index 9 gives column 1 and row 1, so box 10 stands at x = 36 + 280 = 316, y = 68 + 38 =
        // 106.
        const int column = i < 8 ? 0 : 1;
        const int row = i < 8 ? i : i - 8;
        check->set_rect({{36.0 + column * 280.0, 68.0 + row * 38.0}, {260.0, 30.0}});
        if (!box.tooltip.empty()) {
            check->set_disabled(true);
            // tooltip_ is created after this loop, which is early enough because the handler reads
            // the member when it runs. The captured tip is a view of a constant string and stays
            // valid.
            check->mouse_entered.connect(this, [this, check, tip = box.tooltip] {
                tooltip_text_->set_text(std::string(tip));
                tooltip_->set_position(check->position() + Vector2{24.0, 30.0});
                tooltip_->set_visible(true);
            });
            check->mouse_exited.connect(this, [this] { tooltip_->set_visible(false); });
        } else {
            check->toggled.connect(this, [this, i](bool on) { on_box_toggled(i + 1, on); });
        }
        boxes_[size_t(i)] = check;
    }
    close_button_ = panel().make_child<QRVButtonBase>("TextureButton", "关闭");
    close_button_->set_rect({{(kPanelSize.x - 160.0) / 2.0, kPanelSize.y - 64.0}, {160.0, 44.0}});
    close_button_->pressed.connect(this, [this] { _on_texture_button_pressed(); });
    tooltip_ = panel().make_child<Panel>("Tooltip");
    tooltip_->set_style(StyleBox::flat(UiLook::kSunLight, UiLook::kInk, 2.0, 6.0));
    // The tip opens over the boxes below, so it must let the mouse through to them.
    tooltip_->set_mouse_filter(MouseFilter::Ignore);
    tooltip_->set_size({250.0, 56.0});
    tooltip_->set_visible(false);
    tooltip_text_ = tooltip_->make_child<Label>("Label");
    UiLook::dress_text(*tooltip_text_, 14);
    tooltip_text_->set_autowrap(true);
    tooltip_text_->set_rect({{8.0, 6.0}, {234.0, 44.0}});
    marker_confirm_ = make_child<DialogConfirm>("DialogConfirmMarker");
    marker_confirm_->confirmed.connect(this, [this] { run(mark_early_progress()); });
    // The click has already ticked the box; declining takes the tick back without another toggled.
    marker_confirm_->cancelled.connect(this, [this] { check_box(14).set_pressed_no_signal(false); });
}

void CanvasLayerConsole::_ready() {
    ModalFrame::_ready();
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_main_game_sound(this);
    on_config_update();
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kOnConfigUpdate, this, "on_config_update", [this] { on_config_update(); });
    // With the marker already written there is nothing left to ask, so box 14 is hidden from the
    // start.
    if (EarlyProgressMarker::exists())
        check_box(14).set_visible(false);
}

void CanvasLayerConsole::on_config_update() {
    // With a signal, a refresh would run on_box_toggled, save the settings and, for a ticked box
    // 14, open the question.
    for (int i = 0; i < kBoxCount; ++i)
        boxes_[size_t(i)]->set_pressed_no_signal(switch_value(kBoxes[size_t(i)]));
}

void CanvasLayerConsole::appear_canvas_layer_control() {
    // Full screen and is_low_scene live outside the settings, so the boxes are read afresh at each
    // opening.
    on_config_update();
    set_shown(true);
    publish_mouse_visible(true);
}

void CanvasLayerConsole::_on_texture_button_pressed() {
    set_shown(false);
    // Escape also lands here, perhaps with the pointer still on a disabled box, so the tip is
    // hidden by hand.
    tooltip_->set_visible(false);
    publish_mouse_visible(false);
    if (ConfigService* settings = config())
        settings->save_config();
}

void CanvasLayerConsole::on_box_toggled(int box, bool on) {
    const Box& info = kBoxes[size_t(box - 1)];
    ConfigService* settings = config();
    switch (info.kind) {
        case Kind::FullScreen:
            DisplayState::singleton().set_fullscreen(on);
            break;
        case Kind::EarlyProgress:
            // Ticking only asks; the work is done by the confirmed handler. Unticking undoes
            // nothing.
            if (on)
                marker_confirm_->show_confirm(std::string(kMarkerQuestion));
            break;
        case Kind::Stored:
            if (settings) {
                settings->set(info.which, on);
                settings->save_config();
            }
            break;
        case Kind::Unstored:
            if (settings)
                settings->set(info.which, on);
            break;
        case Kind::LowScene:
            break;
    }
}

// The marker is written first, and S::success follows only if that worked; on failure the box is
// unticked and the switch keeps its value. No save_config follows here; closing the console makes
// that call.
Task CanvasLayerConsole::mark_early_progress() {
    if (!EarlyProgressMarker::write()) {
        check_box(14).set_pressed_no_signal(false);
        co_return;
    }
    if (ConfigService* settings = config())
        settings->set(S::success, true);
    co_await wait(kMarkerHideSeconds, Clock::Scaled);
    check_box(14).set_visible(false);
}

}  // namespace lk::game
