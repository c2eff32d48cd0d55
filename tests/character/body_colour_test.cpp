/*
 * Checks the colour a body ends up with, both as a fixed product of layers and as it changes over
 * time. A table of cases sets a base colour and layers on a fresh body and compares its modulate
 * with a product worked out by hand. The second test keeps one body and steps physics time through
 * the hit flash and the pulse, reading the colour at chosen moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "character_fixture.h"

namespace lk::game::test {
namespace {

using Layer = BodyCharacter::E_ChangeColors;

::testing::AssertionResult near(Color got, Color want) {
    // The products go through fractions of 255 and the fades through many steps, so exact equality
    // would be too strict. A NaN channel fails, because its comparison is false.
    constexpr float kTolerance = 1e-3f;
    if (std::abs(got.r - want.r) <= kTolerance && std::abs(got.g - want.g) <= kTolerance &&
        std::abs(got.b - want.b) <= kTolerance && std::abs(got.a - want.a) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << Variant(got).to_string() << ", want " << Variant(want).to_string();
}

struct Case {
    std::string name;
    Color base;
    // A list and not a map, so that a case can set the same layer twice.
    std::vector<std::pair<Layer, Color>> layers;  // set in this order
    Color want;
};

class BodyColour : public CharacterTest {};

// The body's colour is its base colour times every layer set so far, channel by channel, alpha too.
TEST_F(BodyColour, LayerProducts) {
    constexpr Color kWhite = BodyCharacter::kWhite;
    constexpr Color kSlow = Character000Base::kIceDecelerateColor;
    constexpr Color kFrozen = Character000Base::kIceFreezeColor;
    constexpr Color kPoison = Character000Base::kPoisonedColor;
    // In the last case red is 0.5 * 2 * 1 = 1 and alpha is 0.5 * 1 * 0.5 = 0.25. Channels may pass
    // 1, as with the two bright layers, where 2 * 2 = 4 is not clamped.
    const Case cases[] = {
        {"nothing set", kWhite, {}, kWhite},
        {"slowed and hypnotised",
         kWhite,
         {{Layer::IceColor, kSlow}, {Layer::HypnoColor, BodyCharacter::kHypnoColor}},
         {0.0f, 0.245f, 1.0f, 1.0f}},
        {"frozen and poisoned",
         kWhite,
         {{Layer::IceColor, kFrozen}, {Layer::PosinedColor, kPoison}},
         {0.0f, 119.0f * 95.0f / 255.0f / 255.0f, 243.0f * 193.0f / 255.0f / 255.0f, 1.0f}},
        {"a later value of a layer replaces its earlier one",
         kWhite,
         {{Layer::IceColor, kFrozen}, {Layer::IceColor, kSlow}},
         kSlow},
        {"a layer back to white drops out",
         kWhite,
         {{Layer::PosinedColor, kPoison}, {Layer::PosinedColor, kWhite}},
         kWhite},
        {"two bright layers multiply: the shovel's look during a hit flash",
         kWhite,
         {{Layer::BeShovelLookColor, {2, 2, 2, 1}}, {Layer::HitColor, BodyCharacter::kHitColor}},
         {4, 4, 4, 1}},
        {"charred wins over everything",
         kWhite,
         {{Layer::HitColor, BodyCharacter::kHitColor},
          {Layer::IceColor, kSlow},
          {Layer::CharredBlack, BodyCharacter::kCharredBlack}},
         {0, 0, 0, 1}},
        {"the base colour multiplies too, alpha included",
         {0.5f, 1.0f, 1.0f, 0.5f},
         {{Layer::CreateSunColor, {2, 2, 2, 1}}, {Layer::LightAndDark, {1, 1, 1, 0.5f}}},
         {1.0f, 2.0f, 2.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* body = root()->make_child<BodyCharacter>();
        body->base_color = c.base;
        // The base colour is a plain field, so the refresh is asked for by hand; a case without
        // layers makes no other call that could apply it.
        body->_update_modulate();
        for (const auto& [layer, colour] : c.layers)
            body->set_other_color(layer, colour);
        EXPECT_TRUE(near(body->modulate(), c.want));
        body->free_now();
    }
}

// The flash fades from (2, 2, 2) to white over 0.5 s and a new hit starts it over; the pulse swings
// between 0.6 and 2.0 every 0.5 s until it is ended, which restores white at once.
TEST_F(BodyColour, FlashAndPulse) {
    auto* body = root()->make_child<BodyCharacter>();
    auto grey = [](float v) { return Color{v, v, v, 1.0f}; };
    body->body_light();
    // Half of the fade: 2 - 0.5 * (2 - 1) = 1.5. The waits in this test come to whole steps, here
    // 15.
    seconds(0.25);
    EXPECT_TRUE(near(body->modulate(), grey(1.5f)));
    seconds(0.25);
    EXPECT_TRUE(near(body->modulate(), grey(1.0f)));
    body->body_light();
    // The first of these two flashes is now at about 1.6, clearly apart from the 2.0 expected
    // after the restart.
    seconds(0.2);
    body->body_light();  // the second flash starts over from 2
    EXPECT_TRUE(near(body->modulate(), grey(2.0f)));
    // Counted from the restart, 0.45 of 0.5 s is nine tenths of the fade: 2 - 0.9 = 1.1.
    seconds(0.45);
    EXPECT_TRUE(near(body->modulate(), grey(1.1f)));
    seconds(0.05);
    EXPECT_TRUE(near(body->modulate(), grey(1.0f)));

    body->body_light_and_dark();
    seconds(0.5);
    EXPECT_TRUE(near(body->modulate(), grey(2.0f)));
    seconds(0.5);
    EXPECT_TRUE(near(body->modulate(), grey(0.6f)));  // at its darkest
    // Ended at 0.6, far from white, so the jump back can be seen without a step in between.
    body->body_light_and_dark_end();
    EXPECT_TRUE(near(body->modulate(), grey(1.0f)));
    // As long as one swing: a pulse still running would have moved the colour away from white by
    // now.
    seconds(0.5);
    EXPECT_TRUE(near(body->modulate(), grey(1.0f)));
}

}  // namespace
}  // namespace lk::game::test
