#pragma once
// Control: the base of the GUI. A rectangle placed in its parent control (or, under anything else, in
// the 800 x 600 canvas) by anchors and offsets: each edge sits at anchor × the parent's size + offset,
// so a control can stick to a side or stretch with its parent. Containers place their children
// themselves, through the size flags. A control is never smaller than its combined minimum size (the
// larger of custom_minimum_size and what its content needs).
//
// Input (engine/ui/gui.h): the GUI gives mouse events to the top-most control under the pointer whose
// mouse filter is not Ignore, then to its parent controls while the filter is Pass; Stop ends there
// and keeps the event from the world. Keys and text go to the focused control. A control whose process
// mode does not let it run now (a Pausable one in a paused tree) still blocks the mouse but gets no
// events and no hover. A disabled control gets no events either. A modal control (a dialog) takes all
// input while it is visible: what lies outside it hears nothing.
#include <optional>
#include <string>

#include "engine/render/canvas_item.h"
#include "engine/render/canvas_order.h"
#include "engine/render/rect2i.h"

namespace lk {

class Container;

class Control : public CanvasItem {
  public:
    Control* as_control() override { return this; }

    enum class MouseFilter { Stop, Pass, Ignore };
    enum class FocusMode { None, Click, All };
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    // Size flags (either axis), as bits: Fill takes the whole cell, Expand asks for spare room;
    // without Fill, the control keeps its minimum size at the start (0), centre or end of the cell.
    enum SizeFlags : int { ShrinkBegin = 0, Fill = 1, Expand = 2, ShrinkCenter = 4, ShrinkEnd = 8 };
    enum class Preset {
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        CenterLeft,
        CenterTop,
        CenterRight,
        CenterBottom,
        Center,
        LeftWide,
        TopWide,
        RightWide,
        BottomWide,
        VCenterWide,
        HCenterWide,
        FullRect
    };

    Control();
    explicit Control(std::string name);

    // The rectangle in the parent's coordinates.
    Vector2 position() const { return position_; }
    void set_position(Vector2 position);
    Vector2 size() const { return size_; }
    void set_size(Vector2 size);
    Rect2 get_rect() const { return {position_, size_}; }
    void set_rect(const Rect2& rect);
    Vector2 global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 position);
    // The rectangle in canvas (screen) coordinates, if the control is neither rotated nor scaled.
    Rect2 get_screen_rect() const;

    double rotation() const { return rotation_; }
    void set_rotation(double radians);
    Vector2 scale() const { return scale_; }
    void set_scale(Vector2 scale);
    // The point rotation and scale turn about, from the top-left corner.
    Vector2 pivot_offset() const { return pivot_offset_; }
    void set_pivot_offset(Vector2 pivot);

    double anchor(Side side) const { return anchors_[side]; }
    // With keep_offset the offset stays and the edge moves; else the edge stays.
    void set_anchor(Side side, double anchor, bool keep_offset = false);
    double offset(Side side) const { return offsets_[side]; }
    void set_offset(Side side, double offset);
    // Anchors for a preset; offsets stay, so the edges move.
    void set_anchors_preset(Preset preset);
    // Anchors and offsets for a preset: the control keeps its size (wide presets stretch it).
    void set_anchors_and_offsets_preset(Preset preset);

    Vector2 custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vector2 size);
    // What the content needs; controls with content override it and call update_minimum_size on change.
    virtual Vector2 get_minimum_size() const { return {}; }
    Vector2 get_combined_minimum_size() const;
    void update_minimum_size();

    int size_flags_horizontal() const { return size_flags_[0]; }
    void set_size_flags_horizontal(int flags);
    int size_flags_vertical() const { return size_flags_[1]; }
    void set_size_flags_vertical(int flags);
    double size_flags_stretch_ratio() const { return stretch_ratio_; }
    void set_size_flags_stretch_ratio(double ratio);

    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) {
        mouse_filter_ = filter;
        CanvasOrder::changed();
    }
    FocusMode focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool clip_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip) {
        clip_contents_ = clip;
        CanvasOrder::changed();
    }
    // While a modal control is visible in the tree, the mouse and the keys reach only it and what lies
    // inside it, and no other node's input hooks run (engine/ui/gui.h).
    static constexpr std::string_view kModalGroup = "gui_modal";
    bool modal() const { return is_in_group(kModalGroup); }
    void set_modal(bool modal);

    // Focus and hover, through the GUI of the control's tree (none outside a tree with a GUI).
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    bool is_hovered() const;

    // Whether a point in local coordinates is on the control: its rectangle by default.
    virtual bool has_point(Vector2 local) const;
    // An event for the control, with mouse positions in its local coordinates; accept() consumes it.
    virtual void _gui_input(InputEvent& /*event*/) {}
    // The GUI tells the control what changed for it (the signals below go out right after).
    virtual void _hover_changed() {}
    virtual void _focus_changed() {}
    virtual void _disabled_changed() {}

    // The parent if it is a control.
    Control* parent_control() const;
    // The size of the area anchors refer to: the parent control's, or the canvas.
    Vector2 parent_area_size() const;

    std::optional<Rect2> child_clip_rect() const override;

    // position, size, rotation, scale, pivot_offset, custom_minimum_size, disabled, clip_contents,
    // mouse_filter (0 Stop, 1 Pass, 2 Ignore), size_flags_horizontal, size_flags_vertical; then
    // CanvasItem's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;

  protected:
    void _parent_changed() override;
    void _visibility_changed() override;
    // Called after the size changed (the signal goes out after).
    virtual void _resized() {}

  private:
    friend class Container;

    // Places the control from its anchors and offsets in the parent's current area.
    void apply_layout();
    // Sets offsets so the control has this rectangle in its parent's area, then applies it.
    void place(Vector2 position, Vector2 size);
    void rebuild_transform();
    void children_follow();
    Container* parent_container() const;

    double anchors_[4] = {0.0, 0.0, 0.0, 0.0};
    double offsets_[4] = {0.0, 0.0, 0.0, 0.0};
    Vector2 position_{};
    Vector2 size_{};
    double rotation_ = 0.0;
    Vector2 scale_{1.0, 1.0};
    Vector2 pivot_offset_{};
    Vector2 custom_minimum_size_{};
    int size_flags_[2] = {Fill, Fill};
    double stretch_ratio_ = 1.0;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    FocusMode focus_mode_ = FocusMode::None;
    bool disabled_ = false;
    bool clip_contents_ = false;
};

}  // namespace lk
