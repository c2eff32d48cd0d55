#pragma once
// ReminderInformation: a timed notice, made from the scene registry's REMINDER_INFORMATION and added to
// the current screen by its caller. _init_info shows each text in turn on a small parchment panel for
// exist_time seconds (on a wait that runs on through pauses), then frees the layer. Used for
// "你为你的花园找到一株新植物" (2 s, a present) and the garden aquarium's refusal (5 s).
#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/battle_seams/reminder_notice.h"

namespace lk::game {

class ReminderInformation : public CanvasLayer, public ReminderNotice {
  public:
    static constexpr double kDefaultExistTime = 5.0;
    static constexpr int kLayer = 20;

    ReminderInformation();

    static void register_scene(SceneLibrary& library);

    void _init_info(std::vector<std::string> texts, double seconds = kDefaultExistTime) override;

    double exist_time() const { return exist_time_; }
    Label& label() const { return *label_; }

  private:
    Task show_texts(std::vector<std::string> texts);

    double exist_time_ = kDefaultExistTime;
    Panel* panel_;
    Label* label_;
};

}  // namespace lk::game
