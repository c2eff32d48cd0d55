/*
 * Runs an endless tween that feeds a height to lift, which moves the pad's body and the container
 * of the plants above it together.
 */
#include "game/character/plant/plant_017_lily_pad.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/core/random_source.h"

namespace lk::game {

const PlantKindClass<Plant017LilyPad> kPlant017LilyPadClass{PlantType::P017LilyPad};

void Plant017LilyPad::_ready() {
    Plant000DownBase::_ready();
    run(bob());
}

Task Plant017LilyPad::bob() {
    co_await physics_frames(1);
    const Node2D* carried = body();
    if (!carried)
        co_return;
    // Every later height is measured from this stored rest position, so repeated bobbing adds up
    // no error.
    body_rest_ = carried->position();
    // The random part gives pads different periods, so they drift out of step.
    const double half = kBobSeconds + RandomSource::global().randf();
    Ref<Tween> tween = create_tween(this);
    if (!tween)
        co_return;
    tween->set_loops(0);
    for (auto [from, to] : {std::pair{0.0, kBobHeight}, std::pair{kBobHeight, 0.0}})
        tween
            ->tween_method<double>(
                this, [this](const double& y) { lift(y); }, from, to, half)
            ->set_trans(TransitionType::Sine)
            ->set_ease(EaseType::InOut);
}

void Plant017LilyPad::lift(double lift) {
    // Y grows downwards, so a lift of 5 puts the container at y -5.
    if (Node2D* b = body())
        b->set_position(body_rest_ - Vector2{0.0, lift});
    if (auto* carrier = dynamic_cast<Node2D*>(down_plant_container()))
        carrier->set_position({0.0, -lift});
}

}  // namespace lk::game
