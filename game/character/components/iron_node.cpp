/*
 * Hides the pictures that go with a pulled iron and builds a free-standing sprite that looks like
 * it.
 */
#include "game/character/components/iron_node.h"

namespace lk::game {

void IronNode::preprocessing_be_magnet() {
    for (const auto& ref : all_disappear_nodes)
        if (Node2D* node = ref.get())
            node->set_visible(false);
}

std::unique_ptr<Sprite2D> IronNode::make_pulled_copy() const {
    const Sprite2D* picture = iron_sprite.get();
    if (!picture || !picture->texture())
        return nullptr;
    auto copy = std::make_unique<Sprite2D>("PulledIron");
    copy->set_texture(picture->texture());
    copy->set_centered(picture->centered());
    copy->set_offset(picture->offset());
    copy->set_flip_h(picture->flip_h());
    copy->set_flip_v(picture->flip_v());
    // The copy has no parent yet, so the picture's global scale, rotation and position go into its
    // local fields. Whoever adds it to a parent has to restore the global place, because position
    // then becomes relative to that parent.
    copy->set_scale(picture->global_scale());
    copy->set_rotation(picture->global_rotation());
    copy->set_position(picture->global_position());
    return copy;
}

}  // namespace lk::game
