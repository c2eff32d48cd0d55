/*
 * Makes the small picture that a level tile shows. An image entry becomes a scaled texture; a
 * plant or zombie entry is looked up in the character registry and then drawn by the card code
 * inside a scaled frame. Both end up in a control that ignores the mouse, leaving presses to the
 * button beneath.
 */
#include "game/choose_level/level_tile_picture.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/node_2d.h"
#include "engine/ui/texture_rect.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_rig.h"
#include "game/core/character_registry.h"
#include "game/ui/all_cards/card_base.h"

namespace lk::game {

std::unique_ptr<Control> LevelTilePicture::make(const LevelCatalogue::Picture& picture) {
    using Kind = LevelCatalogue::Picture::Kind;
    auto area = std::make_unique<Control>("Picture");
    area->set_rect(kArea);
    area->set_mouse_filter(Control::MouseFilter::Ignore);
    if (picture.kind == Kind::Image) {
        auto* image = area->make_child<TextureRect>("Image");
        image->set_texture(picture.image);
        image->set_expand(true);
        image->set_stretch_mode(TextureRect::Stretch::KeepAspectCentered);
        image->set_rect({{0.0, 0.0}, kArea.size});
        image->set_mouse_filter(Control::MouseFilter::Ignore);
        return area;
    }
    const bool plant = picture.kind == Kind::Plant;
    // The catalogue only checks that the number lies between 1 and 9999, so the kind must be
    // looked up before its data is asked for below.
    const bool known = plant ? CharacterRegistry::find_plant_row(PlantType(picture.number)) != nullptr
                             : CharacterRegistry::find_zombie_row(ZombieType(picture.number)) != nullptr;
    if (!known) {
        print_error(std::string("level tile: no ") + (plant ? "plant" : "zombie") + " kind " +
                    std::to_string(picture.number) + " to draw");
        return nullptr;
    }
    const CharacterKindData& kinds = CharacterKindData::shipped();
    const CharacterKindEntry& entry =
        plant ? kinds.plant(PlantType(picture.number)) : kinds.zombie(ZombieType(picture.number));
    // The card's frame of reference, scaled and centred across the area.
    auto* card_frame = area->make_child<Node2D>("CardFrame");
    card_frame->set_scale({kKindScale, kKindScale});
    // Half the leftover width goes on each side. A card wider than about 53.3 (56 / 1.05) gives a
    // negative x and sticks out equally left and right.
    card_frame->set_position(
        {(kArea.size.x - CardBase::kSize.x * kKindScale) / 2.0, -CardBase::kFace.position.y});
    // A kind without a rig name passes a null rig, so rig_of is never asked for an empty name.
    card_frame->add_child(
        CardBase::make_picture(entry.rig.empty() ? nullptr : &CharacterRig::rig_of(entry.rig), plant));
    return area;
}

}  // namespace lk::game
