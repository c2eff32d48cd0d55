#pragma once
// UIRemindWord: the big words of the battle, on the interface layer. ready_set_plant shows "Ready",
// "Set" and "Plant" for 0.6 s of game time each (a pause stretches them) with the sound
// "readysetplant"; zombie_approach plays the huge-wave banner ("hugewave", the banner's animation, then
// 2 s of game time) and, for the final wave, the final-wave banner after it ("finalwave"); the banner's
// animation is "ALL_ANIMS" of the animation player "AnimLib" (res/assets/anim/ui_remind_word/). The
// zombies-won words, on their placard "ZombiesWon", stay once shown. The layer hides itself after each
// announcement but that one. In a stair battle, the words' end puts the stair's banister in front of the
// lawn: the picture "StairForeground" beside this layer, which lets every click through.
#include "engine/anim/animation_player.h"
#include "engine/time/task.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class UIRemindWord : public Control {
  public:
    static constexpr double kWordSeconds = 0.6;
    static constexpr double kBetweenBannersSeconds = 2.0;
    static constexpr std::string_view kAllAnims = "ALL_ANIMS";
    static constexpr std::string_view kApproaching = "res://assets/reanim/APPROACHING.svg";
    static constexpr std::string_view kFinalWave = "res://assets/reanim/FinalWave.svg";
    static constexpr std::string_view kApproachingText = "一大波僵尸正在接近！";
    static constexpr std::string_view kFinalWaveText = "最后一波！";
    static constexpr std::string_view kZombiesWonText = "僵尸吃掉了你的脑子！";
    // The placard the zombies' won words stand on.
    static constexpr std::string_view kZombiesWon = "res://assets/image/ui/zombies_won.svg";
    static constexpr Vector2 kZombiesWonSize{600.0, 200.0};
    static constexpr std::string_view kStairForeground = "res://assets/image/background/stair_foreground.svg";

    UIRemindWord();

    Task ready_set_plant();
    Task zombie_approach(bool final);
    void zombie_won_word_appear();

    Label& word(int index) const { return *words_[index]; }  // 0 Ready, 1 Set, 2 Plant
    TextureRect& zombies_won() const { return *zombies_won_; }
    TextureRect& final_wave() const { return *final_wave_; }
    Label& final_wave_text() const { return *final_wave_text_; }
    AnimationPlayer& anim_lib() const { return *anim_lib_; }
    // The stair's banister once a stair battle's words are done, else null.
    TextureRect* stair_foreground() const { return stair_foreground_; }

  private:
    Task play_banner(std::string_view sound, std::string_view picture, std::string_view text);

    Label* words_[3];
    TextureRect* zombies_won_;
    TextureRect* final_wave_;
    Label* final_wave_text_;
    AnimationPlayer* anim_lib_;
    TextureRect* stair_foreground_ = nullptr;
};

}  // namespace lk::game
