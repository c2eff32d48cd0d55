/*
 * Draws the brain and makes its flattened copy, which is a BrainBody of its own and times its own
 * removal through a task.
 */
#include "game/main_game_item/brain_on_zombie_mode/brain_body.h"

#include <memory>

namespace lk::game {

BrainBody::BrainBody() : Sprite2D("BrainBody") {
    set_texture(std::string(kTexture));
    // The brain rests on the lane's ground line.
    set_offset({0.0, -24.0});
}

// The copy goes to the brain's parent, not the brain, so that it outlives the brain that is about
// to free itself.
BrainBody* BrainBody::be_flattened_body() {
    Node* brain = parent();
    Node* container = brain ? brain->parent() : nullptr;
    if (!container)
        return nullptr;
    auto copy = std::make_unique<BrainBody>();
    copy->set_scale(scale());
    // The copy is no longer below the brain and has to take over its z-index.
    copy->set_z_index(dynamic_cast<CanvasItem*>(brain) ? static_cast<CanvasItem*>(brain)->z_index() : 0);
    BrainBody* flat = static_cast<BrainBody*>(container->add_child(std::move(copy)));
    // Set after adding, when the container's transform applies.
    flat->set_global_position(global_position());
    flat->copy_be_flattened();
    return flat;
}

void BrainBody::copy_be_flattened() {
    // Multiplies the copied scale: a height scale of 0.5 becomes 0.2.
    set_scale({scale().x, scale().y * kFlattenedScaleY});
    run(await_free(kFlattenedSeconds));
}

Task BrainBody::await_free(double seconds) {
    co_await wait(seconds);
    queue_free();
}

}  // namespace lk::game
