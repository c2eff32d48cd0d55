/*
 * Maps property names to the layer's setters and getters and leaves names it does not know to
 * Node. Writes go through the setters because those also advance the CanvasOrder count.
 */
#include "engine/render/canvas_layer.h"

namespace lk {

bool CanvasLayer::set_property(std::string_view name, const Variant& value) {
    // Null unless the value is a vector, in which case "offset" and "scale" fall through to Node.
    const Vector2* v = value.get_vector2();
    if (name == "layer" && value.is_number()) {
        set_layer(int(value.to_int(layer_)));
    } else if (name == "offset" && v) {
        set_offset(*v);
    } else if (name == "scale" && v) {
        set_scale(*v);
    } else if (name == "visible" && value.get_bool()) {
        set_visible(*value.get_bool());
    } else if (name == "follow_viewport" && value.get_bool()) {
        set_follow_viewport(*value.get_bool());
    } else {
        return Node::set_property(name, value);
    }
    return true;
}

Variant CanvasLayer::get_property(std::string_view name) const {
    if (name == "layer")
        return layer_;
    if (name == "offset")
        return offset_;
    if (name == "scale")
        return scale_;
    if (name == "visible")
        return visible_;
    if (name == "follow_viewport")
        return follow_viewport_;
    return Node::get_property(name);
}

}  // namespace lk
