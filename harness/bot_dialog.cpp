#include "harness/bot_dialog.h"

#include "game/battle_seams/battle_nodes.h"
#include "game/crazy_ulbo/crazy_ulbo.h"

namespace lk::harness {

namespace {

// Clear of his agree and disagree buttons, which a line that asks shows below it.
constexpr Vector2 kLineClickScreen{400.0, 200.0};

}  // namespace

bool BotDialog::read(game::MainGameManager& battle) {
    if (battle.main_game_progress() == game::MainGameManager::E_MainGameProgress::MAIN_GAME)
        return false;
    // He stands on the battle's interface layer.
    const Node* layer = battle.get_node(game::battle_nodes::kInterfaceLayer);
    const auto* keeper = layer ? dynamic_cast<const game::CrazyUlbo*>(layer->find_child("CrazyUlbo", false)) : nullptr;
    if (!keeper || !keeper->press_panel().visible())
        return false;
    input_.click(kLineClickScreen);
    return true;
}

}  // namespace lk::harness
