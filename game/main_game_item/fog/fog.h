#pragma once
// Fog: the bank of fog over the right part of the lawn in fog levels (the scene "scenes/main_game/fog",
// made by the background manager in its Frontground). Plants' fog clearers register their overlap areas
// here; the fog clears a window at each. Two drawings follow the player's setting fog_is_static:
// StaticFog, a grid of fog clouds each hidden where a clearer's rectangle overlaps it (every clearer
// counts), and DynamicFog, one panel with up to eight clear rectangles (plain data, DynamicFog::Params).
//
// Places: off the lawn (global x 1000) from its creation; rolled in to x 280 over 5 s when a main game
// starts; blown off by the blover in 0.5 s, away for BloverEndTimer's period, then back over 10 s; sent
// off between rounds in 3 s. Moves are linear in x. The drawing is worked out again only when a clearer
// comes or goes, when the setting changes and on frames in which the fog moves. The fog lies in the world
// with the lawn, so a clearer's global position is taken as it is, without the camera. Game time.
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "game/main_game_item/fog/dynamic_fog.h"

namespace lk::game {

class Fog : public Node2D {
  public:
    static constexpr std::string_view kSceneName = "scenes/main_game/fog";
    static constexpr std::string_view kPanelTexture = "res://assets/image/fog/fog_panel.svg";
    static constexpr std::string_view kCloudTexture = "res://assets/image/fog/fog_cloud.svg";
    static constexpr Vector2 kPanelSize{760.0, 600.0};
    static constexpr double kStartGlobalX = 280.0;
    static constexpr double kEndGlobalX = 1000.0;
    static constexpr double kRollInTime = 5.0;
    static constexpr double kBlowAwayTime = 0.5;
    static constexpr double kBlowBackTime = 10.0;
    static constexpr double kOutsideTime = 3.0;
    // How long the fog stays away after a blover's blow.
    static constexpr double kBloverEndTime = 15.0;
    // The static fog's clouds: one per cell-sized spot of the panel.
    static constexpr Vector2 kCloudStep{80.0, 100.0};
    // Over every lane's plants and zombies (a lane's depth is at most lane * 50 + 40 and a few).
    static constexpr int kFogZ = 600;

    Fog();

    double start_global_positon_x = kStartGlobalX;
    double end_global_positon_x = kEndGlobalX;
    Vector2 del_fog_postion_area{650.0, 700.0};

    bool is_move() const { return is_move_; }
    const std::vector<WeakRef<Area2D>>& fog_clearers() const { return fog_clearers_; }
    const std::vector<Sprite2D*>& fog_sprites() const { return fog_sprites_; }
    DynamicFog& dynamic_fog() const { return *dynamic_fog_; }
    Node2D& static_fog() const { return *static_fog_; }
    Timer& blover_end_timer() const { return *blover_end_timer_; }

    void add_fog_clearer(Area2D& area);
    void del_fog_clearer(Area2D& area);
    void change_fog_type();
    // The clear rectangles of the first eight clearers with a rectangle shape.
    DynamicFog::Params dynamic_params() const;
    void update_fog_dynamic();
    void update_fog_static();
    void be_flow_away();
    void come_back_game(double duration);
    void come_back_game(double duration, double res_glo_pos_x);
    void fog_outside();

    static void register_scene(SceneLibrary& library);

    void _ready() override;
    void _exit_tree() override;
    void _physics_process(double delta) override;

  private:
    static bool fog_is_static();
    void redraw();
    void init_static_fog();
    void _on_blover_end_timer_timeout();
    Ref<Tween> move_to(double x, double duration);

    DynamicFog* dynamic_fog_;
    Node2D* static_fog_;
    Timer* blover_end_timer_;
    std::vector<WeakRef<Area2D>> fog_clearers_;
    std::vector<Sprite2D*> fog_sprites_;
    // The corners of a cloud and of a clearer, kept so that a moving fog's redraw allocates nothing.
    std::vector<Vector2> piece_;
    std::vector<Vector2> quad_;
    Ref<Tween> tween_come_back_;
    Ref<Tween> tween_blow_;
    bool is_move_ = false;
};

}  // namespace lk::game
