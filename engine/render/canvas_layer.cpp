#include "engine/render/canvas_layer.h"

namespace lk {

bool CanvasLayer::set_property(std::string_view name, const Variant& value) {
    const Vector2* v = value.get_vector2();
    if (name == "layer" && value.is_number()) {
        layer_ = int(value.to_int(layer_));
    } else if (name == "offset" && v) {
        offset_ = *v;
    } else if (name == "scale" && v) {
        scale_ = *v;
    } else if (name == "visible" && value.get_bool()) {
        visible_ = *value.get_bool();
    } else if (name == "follow_viewport" && value.get_bool()) {
        follow_viewport_ = *value.get_bool();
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
