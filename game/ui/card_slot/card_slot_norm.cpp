#include "game/ui/card_slot/card_slot_norm.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input_event_matcher.h"
#include "engine/input/input_map.h"
#include "engine/io/ini_file.h"
#include "engine/io/paths.h"
#include "engine/tween/tween.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/profile_name.h"
#include "game/core/save_service.h"
#include "game/core/sound_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/card_slot/ui_shovel.h"

namespace lk::game {

namespace {
constexpr std::string_view kShovelAction = "ShortcutKeys_Shovel";
constexpr std::string_view kCardAction = "ShortcutKeys_Card";
constexpr int kShortcutCards = 10;

std::string card_action(int i) {
    return std::string(kCardAction) + std::to_string(i);
}
}  // namespace

CardSlotNorm::CardSlotNorm() : Control("CardSlotNorm") {
    set_mouse_filter(MouseFilter::Ignore);
    make_child<Control>("TemporaryCard")->set_mouse_filter(MouseFilter::Ignore);
    card_slot_battle_ = make_child<CardSlotBattle>();
    card_slot_battle_->set_position(kBankOut);
    card_slot_candidate_ = make_child<CardSlotCandidate>();
    card_slot_candidate_->signal_card_clicked.connect(this, [this](Card* card) { _on_card_click(card); });
    card_slot_candidate_->signal_start.connect(this, [this] { _on_texture_button_pressed(); });
    set_process_unhandled_input(true);
}

std::optional<int> CardSlotNorm::bought_slots() {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    Result<std::filesystem::path> folder = data_dir();
    if (!users || users->curr_user_name().empty() || !folder)
        return std::nullopt;
    const std::filesystem::path file =
        *folder / (std::string(ProfileName::kMarkerPrefix) + users->curr_user_name() +
                   std::string(ProfileName::kSlotMarker) + std::string(ProfileName::kMarkerSuffix));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    IniFile settings;
    if (Status loaded = settings.load(file); !loaded) {
        print_error("card slots: " + loaded.error() + "; the bank has " + std::to_string(kDefaultSlots) +
                    " slots");
        return std::nullopt;
    }
    const Variant number = settings.get_value("Settings", "number");
    const double value = number.is_number() ? number.to_real() : NAN;
    if (!std::isfinite(value) || value != std::floor(value)) {
        print_error("card slots: " + file.string() + ": \"number\" is no whole number; the bank has " +
                    std::to_string(kDefaultSlots) + " slots");
        return std::nullopt;
    }
    return int(std::clamp(value, 1.0, double(kMaxSlots)));
}

int CardSlotNorm::slot_count(int max_choosed_card_num) {
    if (max_choosed_card_num != kBoughtSlots)
        return std::clamp(max_choosed_card_num, 1, kMaxSlots);
    return bought_slots().value_or(kDefaultSlots);
}

void CardSlotNorm::init_card_slot_norm(ResourceLevelData& level) {
    card_slot_battle_->init_card_slot_battle(slot_count(level.max_choosed_card_num), level.start_sun);
    const size_t count =
        std::max(level.pre_choosed_card_list_plant.size(), level.pre_choosed_card_list_zombie.size());
    for (size_t i = 0; i < count; ++i) {
        const PlantType plant = i < level.pre_choosed_card_list_plant.size()
                                    ? level.pre_choosed_card_list_plant[i]
                                    : PlantType::Null;
        const ZombieType zombie = i < level.pre_choosed_card_list_zombie.size()
                                      ? level.pre_choosed_card_list_zombie[i]
                                      : ZombieType::Null;
        if (plant != PlantType::Null) {
            // A pre-chosen kind stays out of the choice.
            if (Card* chooser = card_slot_candidate_->card_of(plant))
                chooser->set_visible(false);
            card_slot_battle_->add_card(AllCards::make_plant_card(plant));
        } else if (zombie != ZombieType::Null) {
            card_slot_battle_->add_card(AllCards::make_zombie_card(zombie));
        }
    }
}

Ref<Tween> CardSlotNorm::move_card_slot_battle(bool in) {
    Ref<Tween> tween = create_tween(card_slot_battle_);
    if (tween)
        tween->tween_property(card_slot_battle_, &Control::position, &Control::set_position,
                              in ? kBankIn : kBankOut, kMoveTime);
    return tween;
}

Ref<Tween> CardSlotNorm::move_card_slot_candidate(bool in) {
    Ref<Tween> tween = create_tween(card_slot_candidate_);
    if (tween)
        tween->tween_property(card_slot_candidate_, &Control::position, &Control::set_position,
                              in ? CardSlotCandidate::kOpen : CardSlotCandidate::kClosed, kMoveTime);
    return tween;
}

void CardSlotNorm::_on_card_click(Card* card) {
    const Global* global = Global::singleton();
    const MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    using Progress = MainGameManager::E_MainGameProgress;
    if (!card || !battle ||
        (battle->main_game_progress() != Progress::CHOOSE_CARD &&
         battle->main_game_progress() != Progress::RE_CHOOSE_CARD) ||
        !card->is_can_click)
        return;
    SoundManager* sound = SoundManager::singleton();
    if (sound)
        sound->play_other_SFX("tap");
    if (card_slot_battle_->holds(*card)) {
        Control* cell = card_slot_candidate_->cell_of(card->card_plant_type());
        if (!cell)
            return;
        card_slot_battle_->remove_card(*card);
        card->reparent(cell, false);
        card->set_position({});
        return;
    }
    if (!card_slot_battle_->take_card(*card) && sound)
        sound->play_other_SFX("buzzer");
}

void CardSlotNorm::_on_texture_button_pressed() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCardSlotNormStartGame);
    Global* global = Global::singleton();
    if (!global)
        return;
    VariantList hand;
    for (const Card* card : card_slot_battle_->curr_cards()) {
        VariantMap entry;
        if (card->card_plant_type() != PlantType::Null) {
            entry["plant_type"] = int64_t(card->card_plant_type());
            if (card->is_imitater())
                entry["is_imitater"] = true;
        } else if (card->card_zombie_type() != ZombieType::Null) {
            entry["zombie_type"] = int64_t(card->card_zombie_type());
        } else {
            print_line("error:当前卡牌类型不为植物也不为僵尸");
        }
        hand.emplace_back(std::move(entry));
    }
    global->global_game_state().selected_cards = std::move(hand);
    if (SaveService* saves = global->save_service())
        saves->save_selected_cards();
}

void CardSlotNorm::register_shortcut_actions() {
    InputMap& map = InputMap::singleton();
    if (!map.has_action(kShovelAction)) {
        map.add_action(kShovelAction);
        map.action_add_event(kShovelAction, InputEventMatcher::key(SDLK_s));
    }
    for (int i = 1; i <= kShortcutCards; ++i) {
        const std::string action = card_action(i);
        if (map.has_action(action))
            continue;
        map.add_action(action);
        map.action_add_event(action, InputEventMatcher::key(SDL_Keycode(SDLK_0 + i % 10)));
    }
}

void CardSlotNorm::_ready() {
    register_shortcut_actions();
}

void CardSlotNorm::_unhandled_input(InputEvent& event) {
    if (event.is_action_pressed(kShovelAction)) {
        Node* root = parent();
        if (auto* shovel = root ? dynamic_cast<UIShovel*>(root->get_node("UIShovel")) : nullptr;
            shovel && shovel->is_visible_in_tree())
            shovel->_on_button_pressed();
        event.accept();
        return;
    }
    std::vector<Card*>& cards = card_slot_battle_->curr_cards();
    for (int i = 1; i <= kShortcutCards; ++i) {
        if (!event.is_action_pressed(card_action(i)))
            continue;
        if (size_t(i - 1) < cards.size()) {
            cards[size_t(i - 1)]->_on_button_pressed();
            event.accept();
        }
        return;
    }
}

void CardSlotNorm::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kCardSlotNorm);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<CardSlotNorm>(); });
}

}  // namespace lk::game
