/*
 * Fills one set of labels, rows and pictures, built once in the constructor, with the data of the
 * kind picked last. Each update method takes the kind's registry row, finds the almanac entry by
 * the row's name, lays out the texts, then tries to make a figure and hands it to show_figure. The
 * cost row is shown for plants and hidden for zombies, and show_entry reads that state to place
 * everything below it. Without a Global the page stays unchanged.
 */
#include "game/almanac/almanac_character_show_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_rig.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr Rect2 kGroundRect{{65, 8}, {200, 200}};
// The four rows start at 270, 292, 314 and 336 and end at 358, which leaves the rest of the
// 520-high page to the texts.
constexpr double kRowTop = 270.0;
constexpr double kRowHeight = 22.0;
constexpr int kSmallFont = 15;
constexpr double kTextLeft = 20.0;
constexpr double kTextWidth = 290.0;
constexpr double kTextGap = 10.0;

std::string ground_picture(std::string_view background) {
    // Entries are checked at load, so the name is one of the six.
    std::string file = "assets/image/almanac/Almanac_Ground";
    // Fog borrows the NightPool picture; other names go into the path as they stand.
    file += background == "Fog" ? "NightPool" : std::string(background);
    return file + ".svg";
}

// Whether the kind is drawn yet: its entry names a rig with parts.
bool has_rig(const CharacterKindEntry& entry) {
    // The empty name is tested first, so rig_of is not asked about it.
    return !entry.rig.empty() && !CharacterRig::rig_of(entry.rig).parts().empty();
}

template <class Made>
std::unique_ptr<Made> made_as(std::unique_ptr<Node> node) {
    // The cast comes before release(): for null or a node of another type, `node` keeps ownership
    // and frees what it holds on return.
    auto* made = dynamic_cast<Made*>(node.get());
    if (!made)
        return nullptr;
    node.release();
    return std::unique_ptr<Made>(made);
}

}  // namespace

AlmanacCharacterShowPanel::AlmanacCharacterShowPanel() : Control("AlmanacCharacterShowPanel") {
    set_size(kSize);
    set_mouse_filter(MouseFilter::Ignore);
    ground_ = make_child<TextureRect>("Ground");
    ground_->set_expand(true);
    ground_->set_rect(kGroundRect);
    ground_->set_clip_contents(true);
    ground_->set_mouse_filter(MouseFilter::Ignore);
    // A child of the ground, as the figures are, so the card and the figure share one frame and
    // one clip.
    not_seen_ = ground_->make_child<TextureRect>("NotSeen");
    not_seen_->set_texture("assets/image/almanac/almanac_not_seen.svg");
    not_seen_->set_expand(true);
    not_seen_->set_rect({{0, 0}, kGroundRect.size});
    MenuLook::title(not_seen_, "Label", "尚未见过", {{0, 150}, {200, 30}}, 20);
    not_seen_->set_visible(false);

    name_ = MenuLook::title(this, "Name", "", {{0, 212}, {kSize.x, 30}}, 22);
    cost_row_ = make_child<Control>("CostRow");
    cost_row_->set_rect({{20, 244}, {290, kRowHeight}});
    MenuLook::text(cost_row_, "Key", "花费:", {{0, 0}, {60, kRowHeight}}, kSmallFont);
    cost_ = MenuLook::text(cost_row_, "Value", "", {{56, 0}, {80, kRowHeight}}, kSmallFont);
    MenuLook::text(cost_row_, "CoolKey", "冷却:", {{150, 0}, {60, kRowHeight}}, kSmallFont);
    cool_ = MenuLook::text(cost_row_, "CoolValue", "", {{206, 0}, {90, kRowHeight}}, kSmallFont);
    for (size_t i = 0; i < kParameterRows; ++i) {
        rows_[i] = make_child<Control>("Parameter" + std::to_string(i + 1));
        rows_[i]->set_rect({{20, kRowTop + kRowHeight * double(i)}, {290, kRowHeight}});
        keys_[i] = MenuLook::text(rows_[i], "Key", "", {{0, 0}, {90, kRowHeight}}, kSmallFont);
        values_[i] = MenuLook::text(rows_[i], "Value", "", {{92, 0}, {198, kRowHeight}}, kSmallFont);
    }
    // The three texts start at the same place; show_entry spreads them out once their contents are
    // known.
    const Rect2 text_rect{{kTextLeft, kRowTop}, {kTextWidth, kRowHeight}};
    description_ = MenuLook::text(this, "Description", "", text_rect, kSmallFont);
    hint_ = MenuLook::text(this, "Hint", "", text_rect, kSmallFont);
    hint_->set_font_color(UiLook::kRed);
    introduction_ = MenuLook::text(this, "Introduction", "", text_rect, kSmallFont);
    for (Label* label : {description_, hint_, introduction_})
        label->set_autowrap(true);
}

// The cost row's visibility must be set before this call, since rows_top depends on it: 270 with
// the row shown, 270 - 22 - 4 = 244 with it hidden, which is the cost row's own top.
void AlmanacCharacterShowPanel::show_entry(const AlmanacEntry* entry) {
    if (!entry)
        return;
    ground_->set_texture(ground_picture(entry->background));
    name_->set_text(entry->name);
    description_->set_text(entry->description);
    // The rows take the cost row's place where it is hidden.
    const double rows_top = cost_row_->visible() ? kRowTop : kRowTop - kRowHeight - 4.0;
    for (size_t i = 0; i < kParameterRows; ++i) {
        const bool shown = i < entry->parameters.size();
        rows_[i]->set_position({20, rows_top + kRowHeight * double(i)});
        rows_[i]->set_visible(shown);
        if (shown) {
            keys_[i]->set_text(entry->parameters[i].first + ":");
            values_[i]->set_text(entry->parameters[i].second);
        }
    }
    if (entry->parameters.size() > kParameterRows)
        print_warning("almanac: " + entry->name + " has " + std::to_string(entry->parameters.size()) +
                      " parameters; the page shows the first " + std::to_string(kParameterRows));
    hint_->set_text(entry->hint);
    // Hiding an empty hint makes the layout loop below skip it, so it leaves no gap between the
    // description and the introduction.
    hint_->set_visible(!entry->hint.empty());
    introduction_->set_text(entry->introduction);
    // The texts follow the rows shown, each as tall as its wrapped lines, the last one cut at the page's
    // foot.
    double top =
        rows_top + kRowHeight * double(std::min(entry->parameters.size(), kParameterRows)) + kTextGap;
    for (Label* label : {description_, hint_, introduction_}) {
        if (!label->visible())
            continue;
        // With top at 500 and a text 40 high, height becomes 20 and top moves to 530. The next
        // text then gets -10, which the rect clamps to 0, and top stays at 530.
        const double height = std::min(label->get_minimum_size().y, kSize.y - top);
        label->set_rect({{kTextLeft, top}, {kTextWidth, std::max(height, 0.0)}});
        top += height + kTextGap;
    }
}

void AlmanacCharacterShowPanel::show_figure(std::unique_ptr<Character000Base> figure, Vector2 at) {
    // The ground owns the figure and show_character_ is a weak reference, so dropping the
    // reference alone would leave the old figure on the page.
    if (Character000Base* old = show_character_.get())
        old->queue_free();
    // Cleared even when no new figure follows, so that show_character() gives null while the card
    // is up.
    show_character_.reset();
    not_seen_->set_visible(!figure);
    if (!figure)
        return;
    figure->set_position(at);
    show_character_ = ground_->add_child(std::move(figure));
}

void AlmanacCharacterShowPanel::almanac_update_plant_panel(PlantType kind) {
    const Global* global = Global::singleton();
    if (!global)
        return;
    const PlantInfoRow& row = global->character_registry().get_plant_info(kind);
    // Has to come before the look-up, which reads the data loaded here.
    global->global_read_data().ensure_almanac_loaded();
    const auto& plants = global->global_read_data().data_almanac.Plant;
    auto entry = plants.find(row.plant_name);
    cost_row_->set_visible(true);
    show_entry(entry == plants.end() ? nullptr : &entry->second);
    cost_->set_text(std::to_string(row.sun_cost));
    cool_->set_text(std::string(row.cool_time.text) + "(秒)");
    // Stays null when the kind has no drawn rig or its scene does not yield a Plant000Base;
    // show_figure then puts up the card.
    std::unique_ptr<Plant000Base> plant;
    if (has_rig(CharacterKindData::shipped().plant(kind)))
        plant = made_as<Plant000Base>(row.plant_scenes.instantiate());
    // The show mode is set before show_figure adds the plant to the ground.
    if (plant)
        plant->init_plant({{Plant000Base::E_PInitAttr::CharacterInitType,
                            Variant(int(Character000Base::E_CharacterInitType::IsShow))}});
    show_figure(std::move(plant), kind == PlantType::P048CobCannon ? kCobCannonAt : kPlantAt);
}

void AlmanacCharacterShowPanel::almanac_update_zombie_panel(ZombieType kind) {
    const Global* global = Global::singleton();
    if (!global)
        return;
    const ZombieInfoRow& row = global->character_registry().get_zombie_info(kind);
    global->global_read_data().ensure_almanac_loaded();
    const auto& zombies = global->global_read_data().data_almanac.Zombie;
    auto entry = zombies.find(row.zombie_name);
    cost_row_->set_visible(false);
    show_entry(entry == zombies.end() ? nullptr : &entry->second);
    std::unique_ptr<Zombie000Base> zombie;
    if (has_rig(CharacterKindData::shipped().zombie(kind)))
        zombie = made_as<Zombie000Base>(row.zombie_scenes.instantiate());
    // The row type is Land for every kind shown here, whatever row it walks in elsewhere.
    if (zombie)
        zombie->init_zombie(
            {{Zombie000Base::E_ZInitAttr::CharacterInitType,
              Variant(int(Character000Base::E_CharacterInitType::IsShow))},
             {Zombie000Base::E_ZInitAttr::CurrZombieRowType, Variant(int(ZombieRowType::Land))}});
    // Z024Gargantuar is placed at y 200, the bottom edge of the ground picture, and the other
    // kinds at 166.
    show_figure(std::move(zombie), kind == ZombieType::Z024Gargantuar ? kGargantuarAt : kZombieAt);
}

}  // namespace lk::game
