#pragma once
// CardBase: a seed card's kind, cost, cool time and background. A card with a plant kind is a plant
// card whatever its zombie kind holds. Its children, found by name: "CardBg" (the background) with
// "Cost" (the price label) and "CharacterStatic" (the kind's picture, whose first child is the drawing),
// the cool-down mask "Mask" (maximum cool_time, value the remaining seconds), "ShortCut", the hidden
// selection frame "board" and "Button".
// build_card_scene makes them, drawing the kind's own rig smaller inside the card, or a plain plant or
// zombie picture ("StandIn") for a kind whose rig is not there. A rig too tall or too wide for the card's
// face at that scale (a tall plant, a zombie) is shrunk by its drawn bounds into the picture window,
// centred across it on the same ground line; the others keep the card's scale and place.
#include <map>

#include "engine/core/rect2.h"
#include "engine/render/node_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class CharacterRig;

class CardBase : public Control {
  public:
    enum class E_CardBg { CB01Norm, CB02Purple, CB03Gray, CB04Blue };
    enum class E_CInitAttr { CardId, SunCost, CoolTime };
    using CardInitPara = std::map<E_CInitAttr, double>;

    static constexpr Vector2 kSize{50.0, 70.0};
    // The card's face: inside its 3 px frame and above the cost label. Pictures stay within it.
    static constexpr Rect2 kFace{3.0, 3.0, 44.0, 46.0};
    // The background's picture window, where a picture too big for the face is fitted.
    static constexpr Rect2 kPictureWindow{5.0, 5.0, 40.0, 44.0};

    explicit CardBase(std::string name = "Card") : Control(std::move(name)) {}

    int card_id = -1;
    bool is_purple_card = false;
    E_CardBg curr_card_gb = E_CardBg::CB01Norm;

    PlantType card_plant_type() const { return card_plant_type_; }
    void set_card_plant_type(PlantType kind) { card_plant_type_ = kind; }
    ZombieType card_zombie_type() const { return card_zombie_type_; }
    void set_card_zombie_type(ZombieType kind) { card_zombie_type_ = kind; }
    bool is_imitater() const { return is_imitater_; }
    // Before the card enters the tree, so it takes the grey background.
    void set_imitater(bool imitater) { is_imitater_ = imitater; }

    double cool_time() const { return cool_time_; }
    void set_cool_time(double seconds);
    int sun_cost() const { return sun_cost_; }
    void set_sun_cost(int cost);

    void init_card(const CardInitPara& para);

    // The card's children, for its kind: background, picture, cost, mask, shortcut and click area.
    void build_card_scene();
    // The kind's picture as the card shows it: the drawing at card size inside "CharacterStatic".
    std::unique_ptr<Node2D> make_character_static() const;
    // "CharacterStatic" drawn by rig (null or without parts: the plant's or zombie's plain picture).
    static std::unique_ptr<Node2D> make_picture(const CharacterRig* rig, bool plant);

    static std::string_view background_of(E_CardBg bg);
    // The imitation look on the picture and everything drawn below it.
    static void tint_as_imitater(Node2D& picture);

  protected:
    // Plant cards take their upgrade flag from the kind's planting condition and their background.
    void base_set_up();
    // The price label "Cost" on a card's background.
    static Label* add_cost_label(Control& background);

    TextureRect* card_bg_ = nullptr;
    Label* cost_ = nullptr;
    Node2D* character_static_ = nullptr;
    TextureProgressBar* mask_ = nullptr;
    Label* shortcut_ = nullptr;
    TextureRect* board_ = nullptr;
    Button* button_ = nullptr;

  private:
    // Shrinks a rig's drawing ("Picture", at the card's scale) that leaves the face into the window.
    static void fit_into_face(Node2D& drawing);

    PlantType card_plant_type_ = PlantType::Null;
    ZombieType card_zombie_type_ = ZombieType::Null;
    bool is_imitater_ = false;
    double cool_time_ = 7.5;
    int sun_cost_ = 100;
};

}  // namespace lk::game
