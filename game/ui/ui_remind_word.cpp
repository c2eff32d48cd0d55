#include "game/ui/ui_remind_word.h"

#include "game/character/character_clip.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

constexpr std::string_view kClip = "assets/anim/ui_remind_word/ALL_ANIMS.json";
constexpr Vector2 kBannerSize{520.0, 90.0};

Label* big_word(Control& parent, std::string name, std::string text, int size, Color colour) {
    auto* label = parent.make_child<Label>(std::move(name));
    UiLook::dress_title(*label, size);
    label->set_font_color(colour);
    label->set_outline_size(4);
    label->set_text(std::move(text));
    label->set_horizontal_alignment(HorizontalAlignment::Center);
    label->set_vertical_alignment(VerticalAlignment::Center);
    label->set_rect({{0.0, 220.0}, {800.0, 120.0}});
    label->set_visible(false);
    return label;
}

void play_sound(std::string_view key) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(key);
}

}  // namespace

UIRemindWord::UIRemindWord() : Control("UIRemindWord") {
    set_mouse_filter(MouseFilter::Ignore);
    set_anchors_and_offsets_preset(Preset::FullRect);
    set_size({800.0, 600.0});
    words_[0] = big_word(*this, "Ready", "准备……", 64, UiLook::kSunLight);
    words_[1] = big_word(*this, "Set", "安放……", 64, UiLook::kSunLight);
    words_[2] = big_word(*this, "Plant", "种植！", 88, UiLook::kRed);
    zombies_won_ = make_child<TextureRect>("ZombiesWon");
    zombies_won_->set_mouse_filter(MouseFilter::Ignore);
    zombies_won_->set_texture(kZombiesWon);
    zombies_won_->set_rect({{(800.0 - kZombiesWonSize.x) / 2.0, 200.0}, kZombiesWonSize});
    zombies_won_->set_visible(false);
    Label* words = big_word(*zombies_won_, "Text", std::string(kZombiesWonText), 44, UiLook::kRed);
    // On the placard's dark band.
    words->set_rect({{60.0, 50.0}, {kZombiesWonSize.x - 120.0, 70.0}});
    words->set_visible(true);
    final_wave_ = make_child<TextureRect>("FinalWave");
    final_wave_->set_mouse_filter(MouseFilter::Ignore);
    final_wave_->set_texture(kApproaching);
    final_wave_->set_rect({{(800.0 - kBannerSize.x) / 2.0, 240.0}, kBannerSize});
    final_wave_->set_pivot_offset(kBannerSize * 0.5);
    final_wave_->set_visible(false);
    final_wave_text_ = final_wave_->make_child<Label>("Text");
    UiLook::dress_title(*final_wave_text_, 32);
    final_wave_text_->set_horizontal_alignment(HorizontalAlignment::Center);
    final_wave_text_->set_vertical_alignment(VerticalAlignment::Center);
    final_wave_text_->set_rect({{40.0, 6.0}, {440.0, 62.0}});
    anim_lib_ = make_child<AnimationPlayer>("AnimLib");
    if (Ref<AnimationClip> clip = CharacterClip::clip_of(kClip))
        anim_lib_->add_animation(std::string(kAllAnims), clip);
    set_visible(false);
}

Task UIRemindWord::ready_set_plant() {
    set_visible(true);
    play_sound("readysetplant");
    for (Label* word : words_) {
        word->set_visible(true);
        co_await wait(kWordSeconds);
        word->set_visible(false);
    }
    set_visible(false);
    const Global* global = Global::singleton();
    if (stair_foreground_ || !global || !global->is_stair || !parent())
        co_return;
    auto picture = std::make_unique<TextureRect>("StairForeground");
    picture->set_mouse_filter(MouseFilter::Ignore);
    picture->set_texture(kStairForeground);
    picture->set_expand(true);
    picture->set_rect({{0.0, 0.0}, {800.0, 600.0}});
    stair_foreground_ = parent()->add_child(std::move(picture));
    // Behind the rest of the interface: the wave bar and the labels stay readable over it.
    parent()->move_child(stair_foreground_, 0);
}

Task UIRemindWord::play_banner(std::string_view sound, std::string_view picture, std::string_view text) {
    play_sound(sound);
    final_wave_->set_texture(picture);
    final_wave_text_->set_text(std::string(text));
    final_wave_->set_visible(true);
    if (!anim_lib_->has_animation(kAllAnims))
        co_return;
    anim_lib_->play(kAllAnims, 0.0);
    co_await anim_lib_->animation_finished;
}

Task UIRemindWord::zombie_approach(bool final) {
    set_visible(true);
    co_await play_banner("hugewave", kApproaching, kApproachingText);
    final_wave_->set_visible(false);
    co_await wait(kBetweenBannersSeconds);
    if (final) {
        co_await play_banner("finalwave", kFinalWave, kFinalWaveText);
        final_wave_->set_visible(false);
    }
    set_visible(false);
}

void UIRemindWord::zombie_won_word_appear() {
    set_visible(true);
    zombies_won_->set_visible(true);
}

}  // namespace lk::game
