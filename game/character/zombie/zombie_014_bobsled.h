#pragma once
// Zombie014Bobsled: a team of four riders on one sled, which enters only a lane with an ice road (the
// wave's lane choice sees to that). The riders push for 4 s of battle time, jump on and slide at its
// speed. Every tick of its ice check ("JudgeIsInIceRoadTimer") it is on the ice when some road of its
// lane reaches more than 50 px beyond its x; off the ice it loses 100 hit points. Dead, its riders hide
// and the sled fades after 1 s over 1 s; when its death language is on (not after a bomb, a chomper, a
// squash or a mower) four single riders (kind 1001) take its place, one at each rider's x.
//
// The four riders are groups of the one rig ("Body/BodyCorrect/Rider1" to "Rider4") moved by one clip
// set: "push", "jump", "slide", "idle", "death".
#include <array>
#include <string>
#include <string_view>

#include "engine/time/timer.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie014Bobsled : public Zombie001Norm {
  public:
    static constexpr std::string_view kPush = "push";
    static constexpr std::string_view kJump = "jump";
    static constexpr std::string_view kSlide = "slide";
    static constexpr std::array<std::string_view, 4> kRiders = {
        "Body/BodyCorrect/Rider1", "Body/BodyCorrect/Rider2", "Body/BodyCorrect/Rider3",
        "Body/BodyCorrect/Rider4"};
    static constexpr std::string_view kSled = "Body/BodyCorrect/Zombie_bobsled_sled";
    static constexpr double kPushSeconds = 4.0;
    static constexpr double kIceCheckSeconds = 0.5;
    static constexpr double kIceReachX = 50.0;
    static constexpr int kOffIceLoss = 100;
    static constexpr double kFadeWaitSeconds = 1.0;

    Zombie014Bobsled();

    bool is_sliding() const { return is_sliding_; }
    Timer& judge_is_in_ice_road_timer() const { return *ice_check_; }

    // Shows the burnt look where the sled and the riders are.
    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
    void character_death() override;
    void death_language() override;
    // One tick of the ice check.
    void judge_is_in_ice_road();
    bool is_on_ice() const;

  protected:
    std::string walk_clip() const override;
    void on_clip_finished(std::string_view name) override;

  private:
    Task push_then_slide();
    Task fade_out();

    Timer* ice_check_;
    bool is_sliding_ = false;
};

}  // namespace lk::game
