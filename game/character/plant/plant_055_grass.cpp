/*
 * Soaks up bullets flying through its lane and, when clicked, throws the stored value back as one
 * ball. add_kind_components builds the catching area, the value label and the click button;
 * ready_norm connects them. A bullet entering the area leads to soak, which raises
 * attack_value_grass after a delay, and launch_ball spends that value and ends the plant.
 */
#include "game/character/plant/plant_055_grass.h"

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/collision_layers.h"
#include "game/bullet/bullet_023_grass.h"
#include "game/bullet/component/spatter_component.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"

namespace lk::game {

const PlantKindClass<Plant055Grass> kPlant055GrassClass{PlantType::P055Grass};

Plant055Grass::Plant055Grass() : Plant000Base("Plant055Grass", PlantType::P055Grass) {}

// The entry is not read and the base version is not called; all parts come from constants.
void Plant055Grass::add_kind_components(const CharacterKindEntry& /*entry*/) {
    using Builder = CharacterSceneBuilder;
    auto area = std::make_unique<Area2D>("Area2DGrass");
    area->set_position(kAreaPosition);
    // With layer 0 and a bullet mask the area notices bullets while nothing can detect it in turn.
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kBullet);
    area->set_monitorable(false);
    Area2D* added = Builder::add_owned(*this, std::move(area), *this);
    Builder::add_owned(*added, std::make_unique<CollisionShape2D>(Shape2D::rectangle(kAreaSize)), *this);
    auto label = std::make_unique<Label>("LabelAttackValue");
    label->set_font_size(14);
    label->set_outline_size(3);
    label->set_outline_color(Color{0.17f, 0.13f, 0.09f, 1.0f});
    // The label must let clicks through, or it could cover the button.
    label->set_mouse_filter(Control::MouseFilter::Ignore);
    label->set_position({-22.0, -90.0});
    Builder::add_owned(*this, std::move(label), *this);
    if (BodyCharacter* b = body()) {
        auto button = std::make_unique<BaseButton>("Area2DMouse");
        button->set_position(kClickPosition);
        button->set_size(kClickSize);
        // Stays hidden until ready_norm shows it, so a plant that never gets that far cannot be
        // clicked.
        button->set_visible(false);
        button->set_z_index(1);
        Builder::add_owned(*b, std::move(button), *this);
    }
}

void Plant055Grass::ready_norm() {
    Plant000Base::ready_norm();
    show_value();
    if (auto* area = get_node_as<Area2D>("Area2DGrass"))
        area->area_entered.connect(this, [this](Area2D* other) { _on_area_2d_grass_area_entered(other); });
    // The path has to match the build step, which puts the button under the body and not under the
    // plant.
    if (auto* button = get_node_as<BaseButton>("Body/Area2DMouse")) {
        button->set_visible(true);
        button->button_down.connect(this, [this] { launch_ball(); });
    }
}

void Plant055Grass::show_value() {
    if (auto* label = get_node_as<Label>("LabelAttackValue"))
        label->set_text(std::to_string(attack_value_grass));
}

void Plant055Grass::_on_area_2d_grass_area_entered(Area2D* area) {
    auto* shot = area ? area->owner_object_as<BulletLinear000Base>() : nullptr;
    // The cap is tested before the soak, not after, so the last shots let in can carry the value
    // past kSoakCap.
    if (!shot || shot->lane() != lane || attack_value_grass >= kSoakCap || is_death)
        return;
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    // A clip already running is left alone, so shots in quick succession do not restart it.
    if (player && player->has_animation(kSoak) && player->current_animation() != kSoak)
        player->play(kSoak, 0.0);
    run(soak(WeakRef<BulletLinear000Base>(shot)));
}

Task Plant055Grass::soak(WeakRef<BulletLinear000Base> shot) {
    co_await wait(kSoakSeconds, Clock::Scaled);
    BulletLinear000Base* caught = shot.get();
    // The shot may have hit something or been freed during the wait; it then adds nothing.
    if (!caught || caught->is_queued_for_deletion())
        co_return;
    // Each shot counts double: one with an attack value of 20 adds 40.
    attack_value_grass += 2 * caught->attack_value;
    show_value();
    caught->queue_free();
}

void Plant055Grass::launch_ball() {
    const BattleContext* battle = BattleContext::running();
    Node2D* container = battle ? battle->bullets : nullptr;
    // Without a running battle or a bullet container the click does nothing and the plant lives
    // on.
    if (is_death || !container)
        return;
    // The ball's position is local to its container: with the container moved to (100, 50), a
    // plant at (300, 250) gives (200, 200).
    const Vector2 at = container->get_global_transform().affine_inverse().xform(global_position());
    Bullet000NormBase* ball = create_bullet(BulletType::Bullet023Grass,
                                            {{Bullet000NormBase::E_InitParasAttr::BulletLane, int64_t(lane)},
                                             {Bullet000NormBase::E_InitParasAttr::Position, at}},
                                            *container);
    // The stored value travels in the ball's SpatterComponent, and has to be set on the ball after
    // its creation.
    if (auto* spatter = ball ? ball->get_node_as<SpatterComponent>("SpatterComponent") : nullptr)
        spatter->sum_attack_value = attack_value_grass;
    // Ends the plant after one launch, even if no ball was created.
    character_death();
}

}  // namespace lk::game
