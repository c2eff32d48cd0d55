/*
 * Shows a content control through a clipped window and keeps its position, the scroll offset and
 * the bar in step. Wheel events and bar drags both end in set_scroll, which clamps the offset,
 * moves the content and updates the bar. Layout sizes the content first, then clamps the offset
 * again and refreshes the bar.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/ui/v_scroll_bar.h"

namespace lk {

ScrollContainer::ScrollContainer() : ScrollContainer("ScrollContainer") {}

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_clip_contents(true);
    set_mouse_filter(MouseFilter::Stop);
    bar_ = make_child<VScrollBar>("VScrollBar");
    bar_->set_z_index(1);  // over the content
    bar_->hide();
    // No loop arises from this, because set_scroll writes back to the bar without a signal.
    bar_->value_changed.connect(this, [this](double v) { set_scroll({scroll_.x, v}); });
}

Control* ScrollContainer::content() const {
    Control* found = nullptr;
    for_each_sorted_child([&](Control& c) {
        if (!found && &c != bar_)
            found = &c;
    });
    return found;
}

void ScrollContainer::set_scroll_enabled(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    queue_sort();
}

// The distance the content sticks out on each axis: 500 tall in a container of 200 gives 300, and
// smaller content gives 0.
Vector2 ScrollContainer::max_scroll() const {
    const Control* c = content();
    if (!c)
        return {};
    return {std::max(0.0, c->size().x - size().x), std::max(0.0, c->size().y - size().y)};
}

void ScrollContainer::set_scroll(Vector2 scroll) {
    const Vector2 most = max_scroll();
    // An axis that does not scroll is forced to 0, so switching one off resets its offset at the
    // next sort.
    const Vector2 next{horizontal_ ? std::clamp(scroll.x, 0.0, most.x) : 0.0,
                       vertical_ ? std::clamp(scroll.y, 0.0, most.y) : 0.0};
    scroll_ = next;
    if (Control* c = content())
        c->set_position(-scroll_);
    if (bar_)
        bar_->set_value_no_signal(scroll_.y);
}

Vector2 ScrollContainer::get_minimum_size() const {
    const Control* c = content();
    if (!c)
        return {};
    const Vector2 m = c->get_combined_minimum_size();
    // A scrolling axis asks for no room, since the content may overflow there; the other must fit
    // the content's minimum.
    return {horizontal_ ? 0.0 : m.x, vertical_ ? 0.0 : m.y};
}

void ScrollContainer::sort_children() {
    if (!bar_)
        return;
    if (Control* c = content()) {
        const Vector2 m = c->get_combined_minimum_size();
        const Vector2 s = size();
        c->set_rect(
            {-scroll_, {horizontal_ ? std::max(m.x, s.x) : s.x, vertical_ ? std::max(m.y, s.y) : s.y}});
        // The limits depend on the size just set. With a container of 200 scrolled to 300, content
        // shrinking from 500 to 400 brings the offset back to 200.
        set_scroll(scroll_);
    }
    update_bar();
}

void ScrollContainer::update_bar() {
    const Vector2 most = max_scroll();
    bar_->set_visible(vertical_ && most.y > 0.0);
    bar_->set_rect({{size().x - kBarWidth, 0.0}, {kBarWidth, size().y}});
    bar_->set_max(most.y);
    bar_->set_page(size().y);
    bar_->set_value_no_signal(scroll_.y);
}

void ScrollContainer::_gui_input(InputEvent& event) {
    const auto* mb = event.as<InputEventMouseButton>();
    if (!mb || !mb->pressed)
        return;
    // Factors below 1 count as one full step; a factor of 3 with the default step moves 90 units.
    const double k = std::max(1.0, mb->factor);
    const Vector2 before = scroll_;
    switch (mb->button) {
        case MouseButton::WheelUp:
            set_scroll(scroll_ - Vector2{0.0, step_ * k});
            break;
        case MouseButton::WheelDown:
            set_scroll(scroll_ + Vector2{0.0, step_ * k});
            break;
        case MouseButton::WheelLeft:
            set_scroll(scroll_ - Vector2{step_ * k, 0.0});
            break;
        case MouseButton::WheelRight:
            set_scroll(scroll_ + Vector2{step_ * k, 0.0});
            break;
        default:
            return;
    }
    // A wheel turn that moves nothing, as at the end of the content, is left unaccepted.
    if (scroll_ != before)
        event.accept();
}

}  // namespace lk
