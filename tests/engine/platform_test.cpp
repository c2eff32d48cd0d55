/*
 * Checks the layer between the operating system and the engine: command-line parsing, translation
 * of SDL events into input events, and local time formatting. The translator tests build SDL
 * events by hand and pass them through a shared fixture, so no window is needed. The translator
 * keeps state between events, namely the view size and the held buttons, so set_view comes before
 * pointer events and the order of button events matters.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <string>
#include <vector>

#include "engine/platform/app_options.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/local_time.h"

namespace lk {
namespace {

TEST(AppOptionsTest, ParsesEveryFlag) {
    Result<AppOptions> o = AppOptions::parse(std::vector<std::string_view>{
        "--headless", "--frames", "60", "--screenshot", "out.png", "--seed", "42", "--data-dir", "/tmp/d",
        "--fullscreen", "--scene", "scenes/test/x"});
    ASSERT_TRUE(o.ok()) << o.error();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->data_dir, "/tmp/d");
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->scene, "scenes/test/x");
    EXPECT_FALSE(o->help || o->version);

    // A bare --seed is refused elsewhere for lacking a value. Here it is accepted as a plain
    // string, which shows that flag parsing stops after --check-level.
    Result<AppOptions> check =
        AppOptions::parse(std::vector<std::string_view>{"--check-level", "a.json", "--seed"});
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check->check_levels, (std::vector<std::string>{"a.json", "--seed"}));  // every later argument

    // An empty command line is valid, and frames and seed then test as false.
    Result<AppOptions> none = AppOptions::parse(std::vector<std::string_view>{});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->frames || none->seed || none->headless);
}

TEST(AppOptionsTest, RefusesWhatItCannotRead) {
    // Covers missing and empty values, negative numbers, text that is no number, trailing
    // characters as in 5x, an unknown flag and a word without dashes. Each list needs at least one
    // entry, as the loop reads args[0].
    const std::vector<std::vector<std::string_view>> bad = {
        {"--frames"},     {"--frames", "-1"}, {"--frames", "ten"}, {"--frames", "5x"},
        {"--seed", "-3"}, {"--seed"},         {"--scene"},         {"--screenshot", ""},
        {"--data-dir"},   {"--windowed"},     {"frames"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(std::string(args[0]) + (args.size() > 1 ? " " + std::string(args[1]) : ""));
        Result<AppOptions> o = AppOptions::parse(args);
        ASSERT_FALSE(o.ok());
        // The message must quote the offending flag or word, so the user can tell which argument
        // was refused.
        EXPECT_NE(o.error().find(std::string(args[0])), std::string::npos);
    }
}

TEST(AppOptionsTest, UsageListsEveryFlag) {
    const std::string usage = AppOptions::usage();
    for (const char* flag : {"--help", "--version", "--data-dir", "--headless", "--frames", "--screenshot",
                             "--seed", "--fullscreen", "--scene"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

// GoogleTest builds a new fixture for each test, so held buttons and view size never leak from one
// test to the next, though they do persist between feed calls within a test.
class TranslatorTest : public ::testing::Test {
  protected:
    // The returned vector owns the events. A pointer obtained through as<>() is valid only while
    // that vector lives, which is why the tests keep it in a local or finish with it in the same
    // expression.
    std::vector<std::unique_ptr<InputEvent>> feed(const SDL_Event& e) {
        std::vector<std::unique_ptr<InputEvent>> out;
        translator.translate(e, out);
        return out;
    }
    // The state field stays zero for presses as well as releases, so the event type alone tells
    // them apart.
    static SDL_Event button(Uint32 type, Uint8 b, int x, int y, Uint8 clicks = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = clicks;
        return e;
    }
    EventTranslator translator;
};

TEST_F(TranslatorTest, PointerPositionsBecomeCanvasCoordinates) {
    struct Case {
        int window_w, window_h, output_w, output_h;
        int x, y;
        Vector2 canvas;
    };
    // Positions go from window units to output pixels, then through the letterbox to the canvas.
    // In the last case x = 300 doubles to 600 pixels, and a scale of 1.5 brings it to 400.
    for (const Case& c :
         {Case{800, 600, 800, 600, 10, 20, {10, 20}}, Case{1200, 900, 1200, 900, 600, 450, {400, 300}},
          Case{1000, 600, 1000, 600, 100, 0, {0, 0}},          // left bar 100 wide
          Case{600, 450, 1200, 900, 300, 225, {400, 300}}}) {  // a high-density screen
        translator.set_view(c.window_w, c.window_h, c.output_w, c.output_h);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x;
        e.motion.y = c.y;
        e.motion.xrel = 3;
        auto out = feed(e);
        ASSERT_EQ(out.size(), 1u);
        const auto* m = out[0]->as<InputEventMouseMotion>();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->position.is_equal_approx(c.canvas)) << c.window_w;
        // The global position keeps the raw window coordinates, without scaling or bar offset.
        EXPECT_EQ(m->global_position, (Vector2{double(c.x), double(c.y)}));
        // Relative motion is a difference, so it is scaled but not shifted by the bars. On the
        // high-density screen k = 2 / 1.5, which turns 3 units into 4.
        const double k = double(c.output_w) / c.window_w / Letterbox(c.output_w, c.output_h).scale();
        EXPECT_DOUBLE_EQ(m->relative.x, 3 * k);
    }
}

TEST_F(TranslatorTest, ButtonsMapToOurNumbersAndTheMaskFollowsThem) {
    translator.set_view(800, 600, 800, 600);
    auto down_right = feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
    auto down_middle = feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5, 2));
    const auto* r = down_right.at(0)->as<InputEventMouseButton>();
    const auto* m = down_middle.at(0)->as<InputEventMouseButton>();
    EXPECT_EQ(r->button, MouseButton::Right);
    EXPECT_EQ(m->button, MouseButton::Middle);
    EXPECT_TRUE(m->double_click);
    // The mask includes the button just pressed as well as the one still held from the earlier
    // event.
    EXPECT_EQ(m->button_mask, mouse_button_bit(MouseButton::Right) | mouse_button_bit(MouseButton::Middle));
    auto up = feed(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5));
    // A release event carries the mask as it stands after the release, so only the middle button
    // remains.
    EXPECT_EQ(up.at(0)->as<InputEventMouseButton>()->button_mask, mouse_button_bit(MouseButton::Middle));
    // An extra side button has no counterpart here and yields no event at all.
    EXPECT_TRUE(feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)).empty());
}

TEST_F(TranslatorTest, WheelTurnsArePressAndReleaseOfTheirDirection) {
    translator.set_view(800, 600, 800, 600);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = -0.5f;
    e.wheel.preciseX = 2.0f;
    e.wheel.mouseX = 40;
    e.wheel.mouseY = 50;
    auto out = feed(e);
    // Each axis that turned gives a press and a release, vertical first: 2 + 2 = 4 events. The
    // sign picks the direction and the factor keeps only the size, so -0.5 becomes WheelDown with
    // 0.5.
    ASSERT_EQ(out.size(), 4u);
    const auto* down = out[0]->as<InputEventMouseButton>();
    EXPECT_EQ(down->button, MouseButton::WheelDown);
    EXPECT_TRUE(down->pressed);
    EXPECT_FALSE(out[1]->as<InputEventMouseButton>()->pressed);
    EXPECT_DOUBLE_EQ(down->factor, 0.5);
    EXPECT_EQ(down->position, (Vector2{40, 50}));
    EXPECT_EQ(out[2]->as<InputEventMouseButton>()->button, MouseButton::WheelRight);

    // A flipped wheel reverses the sign, so the same -0.5 now means up.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseX = 0;
    EXPECT_EQ(feed(e).at(0)->as<InputEventMouseButton>()->button, MouseButton::WheelUp);
}

TEST_F(TranslatorTest, KeysAndText) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    e.key.keysym.mod = KMOD_LCTRL;
    e.key.repeat = 1;
    auto out = feed(e);
    const auto* k = out.at(0)->as<InputEventKey>();
    // The keycode follows the keyboard layout while the scancode names the physical key, so both
    // are carried over separately.
    EXPECT_EQ(k->keycode, SDLK_a);
    EXPECT_EQ(k->physical, SDL_SCANCODE_A);
    EXPECT_TRUE(k->pressed && k->echo && k->modifiers.ctrl);

    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // SDL delivers text as UTF-8 in a fixed array; the size passed to snprintf keeps the copy
    // within it and terminated.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "中文");
    EXPECT_EQ(feed(t).at(0)->as<InputEventText>()->text, "中文");

    // Event types the translator does not handle must add nothing to the output.
    SDL_Event other{};
    other.type = SDL_JOYAXISMOTION;
    EXPECT_TRUE(feed(other).empty());
}

TEST(LocalTimeTest, FormatsAsTheSaveLogsWriteIt) {
    // Months count from 1, so 3 prints as 03, and every field after the year is padded to two
    // digits.
    EXPECT_EQ(format_date_time({2024, 3, 5, 7, 8, 9}), "2024-03-05 07:08:09");
    const LocalDateTime epoch = local_date_time(0);
    // Time zero is still 31 December 1969 in time zones west of Greenwich, so either year is
    // right.
    EXPECT_TRUE(epoch.year == 1969 || epoch.year == 1970);
    // Without an argument the current clock is read, so only ranges can be checked.
    const LocalDateTime now = local_date_time();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
}  // namespace lk
