#pragma once
// CrazyUlbo: the shopkeeper. He rises into view, says the opening lines of his dialog one per left click
// on the press panel (which covers the screen and takes all input meanwhile) in a speech bubble, each
// with a voice chosen by the line's length, holding up an item where a line says so and offering the
// agree / disagree choice where a line asks; then he leaves (signal_ulbo_leave_end), or in stay-on mode
// stays: he comments on a store item while the mouse rests on it and says an idle line now and then.
//
// A talk lasts talk_time cycles of kTalkCycle seconds (the scream one); the clock runs through pauses,
// since the battle plays his dialog before it starts.
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_resource.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

// Emits signal_ulbo_dialog_press on every left press it receives.
class UlboDialogMousePress : public Control {
  public:
    UlboDialogMousePress();
    void _gui_input(InputEvent& event) override;
    Signal<> signal_ulbo_dialog_press;
};

class CrazyUlbo : public Control {
  public:
    static constexpr std::string_view kScenePath = "scenes/crazy_ulbo/crazy_ulbo";
    // What his dialogs may hand the player: a sprite on his raised hand.
    static constexpr std::string_view kSeedPacketScenePath = "scenes/crazy_ulbo/hand_item/seed_packet";
    static constexpr double kTalkCycle = 0.45;
    static constexpr double kEnterSeconds = 0.5;
    static constexpr double kIdleSeconds = 8.0;
    // Where he stands (his feet) on the 800 x 600 screen.
    static constexpr Vector2 kStandAt{130.0, 430.0};

    CrazyUlbo();
    static void register_scene(SceneLibrary& library);

    void init_ulbo(CrazyUlboDialogResource dialog, std::unique_ptr<Node2D> hand_node = nullptr);
    int once_dialog(const CrazyUlboDialogDetailResource& line);
    void external_trigger_dialog(const CrazyUlboDialogDetailResource& line);
    void external_trigger_dialog_end();
    void choose_agree();
    void choose_disagree();

    void _ready() override;
    void _process(double delta) override;

    bool is_activate = true;
    bool is_idle = true;
    bool is_crazy = false;
    bool is_hand = false;
    int talk_time = 0;
    int curr_talk_id = 0;
    int curr_hand_item_id = -1;
    bool start_long_time_ulbo = false;
    int curr_external_trigger_talk_id = -1;

    const Label& bubble_text() const { return *bubble_label_; }
    bool bubble_shown() const { return bubble_->visible(); }
    const UlboDialogMousePress& press_panel() const { return *press_; }
    Control& choose_node() const { return *choose_node_; }

    Signal<> talk_end_signal;
    Signal<> signal_ulbo_leave_end;
    Signal<> signal_agree_choose;
    Signal<> signal_disagree_choose;

  private:
    Task enter_and_start();
    Task start_dialog();
    Task talk(int talk_id);
    Task idle_line();
    Task leave();
    void hide_bubble();

    CrazyUlboDialogResource dialog_;
    Node2D* figure_;
    Sprite2D* head_;
    Sprite2D* jaw_;
    Node2D* hand_container_;
    std::vector<Node*> all_hand_items_;
    TextureRect* bubble_;
    Label* bubble_label_;
    UlboDialogMousePress* press_;
    Control* choose_node_;
    Timer* idle_timer_;
    double talk_clock_ = 0.0;
};

}  // namespace lk::game
