#pragma once
// CrazyUlboDialogDetailResource: one line of a shopkeeper dialog. Pure data; the shopkeeper plays it.
#include <string>

namespace lk::game {

struct CrazyUlboDialogDetailResource {
    std::string text;         // the words of the speech bubble, may hold several lines
    bool is_crazy = false;    // spoken with the scream voice; otherwise the voice follows the text's length
    bool is_hand = false;     // he holds up an item while speaking
    int hand_item_id = -1;    // the item: a position in the dialog's all_hand_itmes_scene; -1 or a
                              // position outside that list shows none
    bool is_choosed = false;  // the line offers the agree and disagree choice

    bool operator==(const CrazyUlboDialogDetailResource&) const = default;
};

}  // namespace lk::game
