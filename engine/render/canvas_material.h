#pragma once
// CanvasMaterial: how a canvas item (and the children that use their parent's material) is drawn
// beyond its colours. Two effects, which may be combined:
//   grey      the imitation look: textures and colours in greys of their own luminance
//   cutoff_y  the mask: nothing is drawn below this screen line (canvas coordinates after the camera
//             or layer), so a lowered body seems to rise out of the ground
// Materials are shared by reference; a user that changes one for itself takes a duplicate() first.
#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace lk {

class CanvasMaterial : public RefCounted {
  public:
    static Ref<CanvasMaterial> make_imitation();
    static Ref<CanvasMaterial> make_mask(double cutoff_y);

    Ref<CanvasMaterial> duplicate() const;

    bool grey() const { return grey_; }
    void set_grey(bool grey) { grey_ = grey; }
    const std::optional<double>& cutoff_y() const { return cutoff_y_; }
    void set_cutoff_y(double y) { cutoff_y_ = y; }
    void clear_cutoff() { cutoff_y_.reset(); }

    // Parameters by the names scenes use: "cutoff_y" (a number). False, reported, for an unknown name
    // or a value of the wrong type.
    bool set_shader_parameter(std::string_view name, const Variant& value);
    Variant get_shader_parameter(std::string_view name) const;

  private:
    bool grey_ = false;
    std::optional<double> cutoff_y_;
};

}  // namespace lk
