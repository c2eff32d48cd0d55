#pragma once
// Goods: one item on the store's shelf: its picture (the item's button), its price tag ("$1,500"), the
// owned ribbon "IsNotHaveGoodsLabel" and the shopkeeper's line about it. It judges itself on entering
// the tree and at every change of the coins: an item the player owns, or cannot afford, cannot be
// pressed, and its line says so (owned first: an owned item is never called too dear). Buying takes
// the price and applies the item's kind:
//
//   Goods              nothing more                     owned when is_have_goods is false
//   MoreCard           the card-number file to number   the file holds at least number
//   PurpleCard         the card-unlock marker number    that marker is present
//   GoodsGardenBg      one more garden page, saved      never
//   GoodsGardenSrpout  one more new garden plant        never
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/core/character_kinds.h"
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_detail_resource.h"

namespace lk::game {

class Goods : public Control {
  public:
    static constexpr Vector2 kSize{110.0, 150.0};
    static constexpr std::string_view kCannotAffordLine = "你现在还卖不起这个商品\n";
    static constexpr std::string_view kOwnedLine = "你现在拥有了这个商品";

    Goods(std::string name, std::string picture, int64_t price, std::string line);

    TextureRect& picture() const { return *picture_; }
    int64_t price = 0;
    bool is_have_goods = true;
    CrazyUlboDialogDetailResource dialog_detail;
    // The line as it stands now (the cannot-afford or owned words in front of the item's own).
    const CrazyUlboDialogDetailResource& curr_dialog_detail() const { return curr_dialog_detail_; }

    bool is_owned() const { return owned_label_->visible(); }
    Button& button() const { return *button_; }
    const Label& price_label() const { return *price_label_; }

    void judge_can_get_goods();
    // Pays for and applies the item; nothing when it cannot be afforded or is owned.
    void comfirm_get_this_goods();

    void _ready() override;

    Signal<const CrazyUlboDialogDetailResource&> look_goods_signal;
    Signal<> look_end_goods_signal;
    Signal<Goods*> signal_pressed_this_goods;

  protected:
    // Whether the item is owned when the store opens.
    virtual bool owned_at_opening() const { return !is_have_goods; }
    // The kind's effect, after the price is taken.
    virtual void get_one_goods() {}
    // Marks the item owned: the ribbon shows and the button stays disabled.
    void set_owned();

  private:
    TextureRect* picture_;
    Button* button_;
    Label* price_label_;
    TextureRect* owned_label_;
    CrazyUlboDialogDetailResource curr_dialog_detail_;
};

class MoreCard : public Goods {
  public:
    MoreCard(std::string name, int64_t price, std::string line, int number);
    const int number;

  protected:
    bool owned_at_opening() const override;
    void get_one_goods() override;
};

class PurpleCard : public Goods {
  public:
    // Sells the upgrade kind's card: its unlock marker's number is the kind's number − 1.
    PurpleCard(std::string name, int64_t price, std::string line, PlantType kind);
    const int number;

    void _ready() override;

  protected:
    bool owned_at_opening() const override;
    void get_one_goods() override;

  private:
    PlantType kind_;
};

class GoodsGardenBg : public Goods {
  public:
    enum class E_GardenBgType { GreenHouse, MushroomGraden, Aquarium };
    GoodsGardenBg(std::string name, int64_t price, std::string line, E_GardenBgType kind);
    const E_GardenBgType curr_goods_garden_bg;
    // The garden data's key of the kind's page count.
    static std::string_view page_key(E_GardenBgType kind);

  protected:
    void get_one_goods() override;
};

class GoodsGardenSrpout : public Goods {
  public:
    GoodsGardenSrpout(std::string name, int64_t price, std::string line);

  protected:
    void get_one_goods() override;
};

}  // namespace lk::game
