/*
 * Runs a shopkeeper who rises into view, speaks his opening lines one press at a time, and then
 * either leaves or stays to chat. init_ulbo supplies the dialogue and must come before _ready,
 * which starts the coroutine that plays it. Opening, external and idle lines all go through
 * once_dialog, which gives each a new curr_talk_id; coroutines still waiting compare their own id
 * with it to notice that a newer line has replaced them. is_idle drives the animation in _process
 * and, with the idle timer, decides when he may chat unprompted.
 */
#include "game/crazy_ulbo/crazy_ulbo.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr Vector2 kBodyAt{0.0, -130.0};
constexpr Vector2 kHeadAt{0.0, -206.0};
constexpr Vector2 kJawAt{8.0, -166.0};
constexpr Vector2 kHandAt{46.0, -214.0};
// Added to the standing position, this is where he starts when entering and ends when leaving.
constexpr Vector2 kBelowScreen{0.0, 320.0};
constexpr Rect2 kBubbleRect{{40, 4}, {300, 134}};
constexpr Rect2 kChooseRect{{250, 320}, {260, 56}};
constexpr double kJawOpen = 7.0;

// once_dialog picks voice and talking time by this count, so Chinese text must not count by bytes:
// "好的" is six bytes and gives 2.
size_t text_length(const std::string& text) {
    // Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
    size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

UlboDialogMousePress::UlboDialogMousePress() : Control("UlboDialogMousePress") {
    set_rect({{0, 0}, {800, 600}});
    set_modal(true);
    set_process_mode(ProcessMode::Always);
    // Hidden outside the opening lines; start_dialog shows it before the first line and hides it
    // after the last.
    set_visible(false);
}

void UlboDialogMousePress::_gui_input(InputEvent& event) {
    const auto* button = event.as<InputEventMouseButton>();
    // Only the press counts, not the release, so one click moves on by one line.
    if (button && button->pressed && button->button == MouseButton::Left) {
        event.accept();
        signal_ulbo_dialog_press.emit();
    }
}

CrazyUlbo::CrazyUlbo() : Control("CrazyUlbo") {
    set_rect({{0, 0}, {800, 600}});
    set_mouse_filter(MouseFilter::Ignore);
    set_process_mode(ProcessMode::Always);
    figure_ = make_child<Node2D>("Figure");
    figure_->set_position(kStandAt);
    auto* body = figure_->make_child<Sprite2D>("Body");
    body->set_texture("assets/image/store/shopkeeper_body.svg");
    body->set_position(kBodyAt);
    hand_container_ = figure_->make_child<Node2D>("HandContainer");
    hand_container_->set_position(kHandAt);
    head_ = figure_->make_child<Sprite2D>("Head");
    head_->set_texture("assets/image/store/shopkeeper_head.svg");
    head_->set_position(kHeadAt);
    jaw_ = figure_->make_child<Sprite2D>("Jaw");
    jaw_->set_texture("assets/image/store/shopkeeper_jaw.svg");
    jaw_->set_position(kJawAt);
    jaw_->set_visible(false);
    bubble_ = make_child<TextureRect>("Bubble");
    bubble_->set_texture("assets/image/store/speech_bubble.svg");
    bubble_->set_expand(true);
    bubble_->set_rect(kBubbleRect);
    bubble_->set_mouse_filter(MouseFilter::Ignore);
    bubble_label_ = MenuLook::text(bubble_, "Label", "", {{14, 12}, {272, 90}}, 17);
    bubble_label_->set_autowrap(true);
    bubble_label_->set_horizontal_alignment(HorizontalAlignment::Center);
    bubble_label_->set_vertical_alignment(VerticalAlignment::Center);
    bubble_->set_visible(false);
    press_ = make_child<UlboDialogMousePress>();
    choose_node_ = make_child<Control>("ChooseNode");
    choose_node_->set_rect(kChooseRect);
    MenuLook::button(choose_node_, "Agree", "好的", {{0, 0}, {120, 44}})->pressed.connect(this, [this] {
        choose_agree();
    });
    MenuLook::button(choose_node_, "Disagree", "不了", {{140, 0}, {120, 44}})->pressed.connect(this, [this] {
        choose_disagree();
    });
    choose_node_->set_visible(false);
    idle_timer_ = make_child<Timer>("IdleTimer");
    idle_timer_->set_wait_time(kIdleSeconds);
    // One shot, because the pause is counted from the moment the previous line is put away; the
    // code that hides the bubble starts it again.
    idle_timer_->set_one_shot(true);
    idle_timer_->set_process_mode(ProcessMode::Always);
    idle_timer_->timeout.connect(this, [this] { run(idle_line()); });
}

void CrazyUlbo::register_scene(SceneLibrary& library) {
    // The check lets this be called repeatedly without registering a path twice.
    if (!library.has(kScenePath))
        library.register_scene(std::string(kScenePath), [] { return std::make_unique<CrazyUlbo>(); });
    if (!library.has(kSeedPacketScenePath))
        library.register_scene(std::string(kSeedPacketScenePath), [] {
            auto packet = std::make_unique<Sprite2D>("SeedPacket");
            packet->set_texture("assets/image/store/hand_seed_packet.svg");
            packet->set_position({48.0, 24.0});  // held out clear of his head
            return packet;
        });
}

void CrazyUlbo::init_ulbo(CrazyUlboDialogResource dialog, std::unique_ptr<Node2D> hand_node) {
    dialog_ = std::move(dialog);
    if (hand_node)
        hand_container_->add_child(std::move(hand_node));
    for (const std::string& scene : dialog_.all_hand_itmes_scene) {
        std::unique_ptr<Node> item =
            SceneLibrary::singleton().has(scene) ? SceneLibrary::singleton().instance(scene) : nullptr;
        if (!item) {
            print_warning("shopkeeper: no hand item scene " + scene + "; he holds nothing for it");
            // The empty entry keeps positions in all_hand_items_ equal to hand_item_id; skipping
            // it would make later ids show the wrong item.
            all_hand_items_.push_back(nullptr);
            continue;
        }
        // Items stay hidden until once_dialog shows the one its line names.
        if (auto* shown = dynamic_cast<CanvasItem*>(item.get()))
            shown->set_visible(false);
        all_hand_items_.push_back(hand_container_->add_child(std::move(item)));
    }
    is_hand = !dialog_.dialog_detail_list.empty() && dialog_.dialog_detail_list.front().is_hand;
}

void CrazyUlbo::_ready() {
    set_process(true);
    run(enter_and_start());
}

Task CrazyUlbo::enter_and_start() {
    const Vector2 stand = kStandAt;
    if (dialog_.is_enter_up) {
        for (double t = 0.0; t < kEnterSeconds; t += 1.0 / 60.0) {
            // The offset shrinks from 320 at t = 0 to 160 halfway through.
            figure_->set_position(stand + kBelowScreen * (1.0 - t / kEnterSeconds));
            co_await wait(1.0 / 60.0, Clock::Scaled);
        }
    }
    // The loop stops before the offset reaches zero, so the exact position is set here; it also
    // places him when there is no entrance.
    figure_->set_position(stand);
    co_await start_dialog();
}

Task CrazyUlbo::start_dialog() {
    // With no lines to say and no long stay he leaves at once, without showing the press area.
    if (dialog_.dialog_detail_list.empty() && !dialog_.is_long_time_ulbo) {
        is_activate = false;
        co_await leave();
        co_return;
    }
    press_->set_visible(true);
    for (const CrazyUlboDialogDetailResource& line : dialog_.dialog_detail_list) {
        once_dialog(line);
        // A press ends the wait even while he is still talking; the next once_dialog then makes
        // the older talk stop.
        co_await press_->signal_ulbo_dialog_press;
    }
    hide_bubble();
    press_->set_visible(false);
    if (!dialog_.is_long_time_ulbo) {
        is_activate = false;
        co_await leave();
        co_return;
    }
    print_line("开场白结束");
    is_idle = true;
    // From here on external_trigger_dialog and idle_line are let through; before this they would
    // cut into the opening lines.
    start_long_time_ulbo = true;
    curr_external_trigger_talk_id = 0;
    idle_timer_->start();
}

// Shows the line and starts talk without waiting for it. The returned id lets the caller check
// later whether this line is still the latest.
int CrazyUlbo::once_dialog(const CrazyUlboDialogDetailResource& line) {
    ++curr_talk_id;
    bubble_->set_visible(true);
    bubble_label_->set_text(line.text);
    is_idle = false;
    is_crazy = line.is_crazy;
    is_hand = line.is_hand;
    std::string_view voice = "crazyulboscream";
    talk_time = 0;
    if (!is_crazy) {
        const size_t length = text_length(line.text);
        // 7 characters give the short voice and one cycle, 8 the long voice and two, 16 the extra
        // long voice and three.
        voice = length < 8 ? "crazyulboshort" : length < 16 ? "crazyulbolong" : "crazyulboextralong";
        talk_time = length < 8 ? 1 : length < 16 ? 2 : 3;
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_crazy_ulbo_SFX(voice);
    if (curr_hand_item_id >= 0 && all_hand_items_[size_t(curr_hand_item_id)])
        if (auto* item = dynamic_cast<CanvasItem*>(all_hand_items_[size_t(curr_hand_item_id)]))
            item->set_visible(false);
    // -1 means he holds nothing; an id outside the list leaves it so.
    curr_hand_item_id = -1;
    if (line.is_hand && line.hand_item_id >= 0 && size_t(line.hand_item_id) < all_hand_items_.size()) {
        curr_hand_item_id = line.hand_item_id;
        if (auto* item = dynamic_cast<CanvasItem*>(all_hand_items_[size_t(curr_hand_item_id)]))
            item->set_visible(true);
    }
    if (line.is_choosed)
        choose_node_->set_visible(true);
    run(talk(curr_talk_id));
    return curr_talk_id;
}

Task CrazyUlbo::talk(int talk_id) {
    // A scream is one cycle; a newer line ends this one's cycles.
    const int cycles = std::max(talk_time, 1);
    for (int i = 0; i < cycles; ++i) {
        co_await wait(kTalkCycle, Clock::Scaled);
        // The replaced line returns without emitting talk_end_signal, so the signal comes only
        // from the latest line.
        if (talk_id != curr_talk_id)
            co_return;
    }
    is_idle = true;
    talk_end_signal.emit();
}

void CrazyUlbo::_process(double delta) {
    // Talking opens and shuts the jaw and nods the head; a scream shakes it.
    talk_clock_ = is_idle ? 0.0 : talk_clock_ + delta;
    const double phase = std::sin(talk_clock_ * 14.0);
    jaw_->set_visible(!is_idle);
    // abs makes the jaw drop on both halves of the sine: it moves between 0 and 7 below its rest
    // position.
    jaw_->set_position(kJawAt + Vector2{0.0, is_idle ? 0.0 : kJawOpen * std::abs(phase)});
    const Vector2 nod = is_idle    ? Vector2{}
                        : is_crazy ? Vector2{3.0 * phase, 0.0}
                                   : Vector2{0.0, 2.0 * phase};
    head_->set_position(kHeadAt + nod);
}

void CrazyUlbo::external_trigger_dialog(const CrazyUlboDialogDetailResource& line) {
    if (!start_long_time_ulbo)
        return;
    // A non-zero id here keeps idle_line quiet until external_trigger_dialog_end clears it.
    curr_external_trigger_talk_id = once_dialog(line);
}

void CrazyUlbo::external_trigger_dialog_end() {
    // If a newer line has taken over, the bubble belongs to that line and is left alone.
    if (!start_long_time_ulbo || curr_external_trigger_talk_id != curr_talk_id)
        return;
    is_idle = true;
    curr_external_trigger_talk_id = 0;
    hide_bubble();
    idle_timer_->start();
}

Task CrazyUlbo::idle_line() {
    // The timer is not stopped when an external line starts, so it can run out in the middle of
    // one. Nothing is said then, and external_trigger_dialog_end starts the timer again.
    if (!is_idle || curr_external_trigger_talk_id != 0 || !start_long_time_ulbo ||
        dialog_.dialog_detail_long_time_idle_list.empty())
        co_return;
    const auto& lines = dialog_.dialog_detail_long_time_idle_list;
    // Both bounds are included, hence the - 1: three lines give 0 to 2. The list was found
    // non-empty above.
    const int id = once_dialog(lines[size_t(RandomSource::global().randi_range(0, int(lines.size()) - 1))]);
    co_await talk_end_signal;
    if (id == curr_talk_id) {
        hide_bubble();
        idle_timer_->start();
    }
}

void CrazyUlbo::choose_agree() {
    signal_agree_choose.emit();
    // start_dialog is waiting for a press, so a choice counts as one and moves the dialogue on.
    press_->signal_ulbo_dialog_press.emit();
    choose_node_->set_visible(false);
}

void CrazyUlbo::choose_disagree() {
    signal_disagree_choose.emit();
    press_->signal_ulbo_dialog_press.emit();
    choose_node_->set_visible(false);
}

void CrazyUlbo::hide_bubble() {
    bubble_->set_visible(false);
}

Task CrazyUlbo::leave() {
    hide_bubble();
    // Starts from where he stands now, so the way down has no jump.
    const Vector2 from = figure_->position();
    for (double t = 0.0; t < kEnterSeconds; t += 1.0 / 60.0) {
        figure_->set_position(from + kBelowScreen * (t / kEnterSeconds));
        co_await wait(1.0 / 60.0, Clock::Scaled);
    }
    // Emitted only after the whole way down, so a listener can remove him without cutting the
    // movement short.
    signal_ulbo_leave_end.emit();
}

}  // namespace lk::game
