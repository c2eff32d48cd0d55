/*
 * Builds all the crater pictures once, hidden, and then only switches visibility as a one-shot
 * timer moves the crater through its stages. init_crater stores the picture, the cell and the
 * stage length and starts the timer; the timeout either shows the second stage and starts the
 * timer again, or releases the cell and frees the node. The cell is held weakly, so it may go
 * before its crater does.
 */
#include "game/main_game_item/doom_shroom_crater/doom_shroom_crater.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/polygon_2d.h"
#include "game/core/global_utils.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

namespace {

// Scorched earth, muddy water and broken tiles, two shades each.
constexpr std::array<Color, DoomShroomCrater::kPictureCount> kHoleColors = {
    Color{0.36f, 0.25f, 0.14f, 1.0f}, Color{0.30f, 0.21f, 0.12f, 1.0f}, Color{0.22f, 0.27f, 0.30f, 1.0f},
    Color{0.18f, 0.24f, 0.28f, 1.0f}, Color{0.45f, 0.22f, 0.16f, 1.0f}, Color{0.40f, 0.19f, 0.14f, 1.0f}};

// Sixteen points, 22.5 degrees apart, around the origin: i = 0 gives (rx, 0) and i = 4 gives (0,
// ry). More points make a smoother edge.
std::vector<Vector2> ellipse(double rx, double ry) {
    constexpr int kPoints = 16;
    std::vector<Vector2> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kPoints;
        points.push_back(Vector2{rx * std::cos(a), ry * std::sin(a)});
    }
    return points;
}

}  // namespace

DoomShroomCrater::DoomShroomCrater() : Node2D("DoomShroomCrater") {
    for (int i = 0; i < kPictureCount; ++i) {
        Node2D* picture = make_child<Node2D>("Crater" + std::to_string(i));
        // The second stage is the hole half filled: smaller and paler.
        auto* fresh = picture->make_child<Polygon2D>("Stage1");
        fresh->set_polygon(ellipse(34.0, 12.0));
        fresh->set_color(kHoleColors[size_t(i)]);
        auto* filling = picture->make_child<Polygon2D>("Stage2");
        filling->set_polygon(ellipse(24.0, 8.0));
        Color pale = kHoleColors[size_t(i)];
        pale.a = 0.6f;
        filling->set_color(pale);
        picture->set_visible(false);
        // Plain pointers are enough, as these nodes are the crater's own children. In stages_
        // index 0 is the fresh hole and index 1 the filling one, which show_stage relies on.
        pictures_[size_t(i)] = picture;
        stages_[size_t(i)] = {fresh, filling};
    }
    timer_ = GlobalUtils::create_new_timer_once(this, [this] { _on_stage_timeout(); });
}

void DoomShroomCrater::init_crater(int cell_type, PlantCell& plant_cell, int time) {
    // The value indexes pictures_ and kHoleColors has the same length, so a bad one is replaced
    // before it is stored.
    if (cell_type < 0 || cell_type >= kPictureCount) {
        print_error("crater: picture " + std::to_string(cell_type) + " does not exist; picture 0 is shown");
        cell_type = 0;
    }
    if (time < kMinTime) {
        print_error("crater: a time of " + std::to_string(time) + " s is too short; it lasts " +
                    std::to_string(kMinTime) + " s");
        time = kMinTime;
    }
    picture_ = cell_type;
    plant_cell_ = WeakRef<PlantCell>(&plant_cell);
    // The division is done in whole numbers before the conversion: a time of 5 gives two stages of
    // 2 s, 4 s in all. The minimum of 2 gives 1 s each; a time of 1 would give 0.
    stage_time_ = double(time / 2);
    stage_ = 1;
    // Local to the cell, so the crater must be its child: in a cell of 80 by 100 it lies at (40,
    // 80), centred and near the bottom.
    set_position(Vector2{plant_cell.size().x / 2, plant_cell.size().y * 0.8});
    show_stage();
    timer_->start(stage_time_);
}

void DoomShroomCrater::show_stage() {
    // The stage is set in all the pictures, but only the chosen one is visible, so the others stay
    // hidden with their stages.
    for (int i = 0; i < kPictureCount; ++i) {
        pictures_[size_t(i)]->set_visible(i == picture_);
        stages_[size_t(i)][0]->set_visible(stage_ == 1);
        stages_[size_t(i)][1]->set_visible(stage_ == 2);
    }
}

void DoomShroomCrater::_on_stage_timeout() {
    if (stage_ == 1) {
        stage_ = 2;
        show_stage();
        // The timer fires once per start, so the second stage has to start it again.
        timer_->start(stage_time_);
        return;
    }
    stage_ = 0;
    // A crater that is no longer its cell's (the cell was cleared meanwhile) leaves the cell alone.
    PlantCell* cell = plant_cell_.get();
    if (cell && cell->crater.get() == this)
        cell->delete_crater_update_plant_cell_data();
    // Deferred, because this runs inside the callback of the crater's own timer, which must
    // outlive the call.
    queue_free();
}

void DoomShroomCrater::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::DOOM_SHROOM_CRATER.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<DoomShroomCrater>(); });
}

}  // namespace lk::game
