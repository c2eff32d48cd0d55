#pragma once
// GameOverDialog: the battle's game-over dialog. 4.5 s after the zombies-won words appear (on a wait
// that runs through the loss's pause) it hides them and shows itself, once per loss, offering "再来一次"
// (a button named "QRV": the level restarts) and "主菜单" (back to the start menu). Made while the words
// are already up, it counts from then.
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/ui/dialog_error.h"
#include "game/ui/ui_remind_word.h"

namespace lk::game {

class GameOverDialog : public DialogError {
  public:
    static constexpr double kAfterWordsSeconds = 4.5;
    static constexpr std::string_view kText = "僵尸吃掉了你的脑子！\n再试一次，还是回到主菜单？";

    explicit GameOverDialog(UIRemindWord& words);

    void _ready() override;

  private:
    void follow_words();
    Task replace_words();

    WeakRef<UIRemindWord> words_;
    bool shown_for_loss_ = false;
};

}  // namespace lk::game
