#pragma once
// ButtonsUnderModal: every button of a screen that lies outside the open modal, each counting the
// presses and toggles it hears, with the screen point a player would click it at, for the tests that an
// open modal lets nothing through. A button whose point is covered by one of the modal's own controls
// (a click there would work that control) is left out.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/range.h"

namespace lk::test {

class ButtonsUnderModal {
  public:
    struct Under {
        std::string path;  // for messages
        Vector2 at;        // its middle on the screen
        int heard = 0;     // presses and toggles
    };

    ButtonsUnderModal(Node& screen, const Control& modal, Gui& gui) { collect(screen, modal, gui); }
    ButtonsUnderModal(const ButtonsUnderModal&) = delete;
    ButtonsUnderModal& operator=(const ButtonsUnderModal&) = delete;

    std::vector<Under>& buttons() { return buttons_; }

  private:
    static bool works(const Control* control) {
        return dynamic_cast<const BaseButton*>(control) || dynamic_cast<const Range*>(control) ||
               dynamic_cast<const LineEdit*>(control);
    }

    void collect(Node& node, const Control& modal, Gui& gui) {
        for (Node* child : node.children()) {
            if (child == &modal)
                continue;
            auto* button = dynamic_cast<BaseButton*>(child);
            if (button && button->is_visible_in_tree()) {
                const Vector2 at = button->get_screen_rect().center();
                const Control* hit = gui.control_at(at);
                if (!(hit != &modal && modal.is_ancestor_of(hit) && works(hit))) {
                    const size_t index = buttons_.size();
                    buttons_.push_back({button->get_path(), at});
                    button->pressed.connect(&listener_, [this, index] { ++buttons_[index].heard; });
                    button->toggled.connect(&listener_, [this, index](bool) { ++buttons_[index].heard; });
                }
            }
            collect(*child, modal, gui);
        }
    }

    Object listener_;
    std::vector<Under> buttons_;
};

}  // namespace lk::test
