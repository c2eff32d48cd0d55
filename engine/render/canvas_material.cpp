/*
 * Builds materials with one effect set, copies them, and gives access to the mask line by
 * parameter name.
 */
#include "engine/render/canvas_material.h"

#include <string>

#include "engine/core/log.h"

namespace lk {

Ref<CanvasMaterial> CanvasMaterial::make_imitation() {
    Ref<CanvasMaterial> m = Ref<CanvasMaterial>::make();
    m->grey_ = true;
    return m;
}

Ref<CanvasMaterial> CanvasMaterial::make_mask(double cutoff_y) {
    Ref<CanvasMaterial> m = Ref<CanvasMaterial>::make();
    m->cutoff_y_ = cutoff_y;
    return m;
}

// Copies field by field, so a new field must be added here too.
Ref<CanvasMaterial> CanvasMaterial::duplicate() const {
    Ref<CanvasMaterial> m = Ref<CanvasMaterial>::make();
    m->grey_ = grey_;
    m->cutoff_y_ = cutoff_y_;
    return m;
}

bool CanvasMaterial::set_shader_parameter(std::string_view name, const Variant& value) {
    // Both checks return before the write, leaving the old cutoff in place.
    LK_FAIL_COND_V(name != "cutoff_y", false, "no material parameter " + std::string(name));
    LK_FAIL_COND_V(!value.is_number(), false, "cutoff_y wants a number, not " + value.to_string());
    cutoff_y_ = value.to_real();
    return true;
}

Variant CanvasMaterial::get_shader_parameter(std::string_view name) const {
    // An unset cutoff reads as an empty Variant, just like an unknown name.
    if (name == "cutoff_y" && cutoff_y_)
        return *cutoff_y_;
    return {};
}

}  // namespace lk
