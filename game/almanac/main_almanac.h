#pragma once
// MainAlmanac: the almanac screen. Its start page leads to the plant page and the zombie page; each page
// lists a card for every kind of the profile's list that has an almanac entry (a plant card shows only
// when unlocked, as every card does) and shows the clicked kind on its character panel, the first kind
// of the list at opening. The exit button returns to the start menu when the almanac is the current
// screen, and otherwise (opened above a paused battle) frees it; it works while the game is paused.
#include "engine/core/signal.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/almanac/almanac_character_show_panel.h"

namespace lk::game {

// A page: the book's left side holds the card grid, its right side the character panel.
class AlmanacPage : public TextureRect {
  public:
    explicit AlmanacPage(std::string name);

    GridContainer& grid() const { return *grid_; }
    AlmanacCharacterShowPanel& panel() const { return *panel_; }

  private:
    GridContainer* grid_;
    AlmanacCharacterShowPanel* panel_;
};

class AlmanacPlantPage : public AlmanacPage {
  public:
    AlmanacPlantPage() : AlmanacPage("PlantPage") {}
    void init_almanac_page();
};

class AlmanacZombiePage : public AlmanacPage {
  public:
    AlmanacZombiePage() : AlmanacPage("ZombiePage") {}
    void init_almanac_page();
};

// A zombie's card on its page: the zombie's still picture on the almanac's card.
class AlmanacZombieCard : public Control {
  public:
    static constexpr Vector2 kSize{50.0, 70.0};

    AlmanacZombieCard();
    void init_almanac_zombie_card(ZombieType kind) { zombie_type = kind; }
    ZombieType zombie_type = ZombieType::Null;

    void _ready() override;
    Signal<> signal_card_click;
};

class MainAlmanac : public Control {
  public:
    MainAlmanac();

    // Registers the screen under its path of MainScenes::Almanac.
    static void register_scene(SceneLibrary& library);

    void _ready() override;
    // Escape closes the almanac, as the exit button does.
    void _gui_input(InputEvent& event) override;

    void _on_plant_button_pressed();
    void _on_zombie_button_pressed();
    void _on_return_button_pressed();
    void _on_exit_button_pressed();

    AlmanacPlantPage& plant_page() const { return *plant_page_; }
    AlmanacZombiePage& zombie_page() const { return *zombie_page_; }
    Control& start_page() const { return *start_page_; }

  private:
    void show_page(Control* page);

    Control* start_page_;
    AlmanacPlantPage* plant_page_;
    AlmanacZombiePage* zombie_page_;
};

}  // namespace lk::game
