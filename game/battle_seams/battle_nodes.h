#pragma once
// The children of the battle root that characters, projectiles and pickups reach through Global's
// main_game (they may not name the battle's own types): containers that outlive the character that
// adds to them, the battle-wide detector that homing shooters share, and the lane rows. The battle
// scene's builder and the battle root make the nodes under these names; BattleContext finds them.
#include <string_view>

namespace lk::game::battle_nodes {

inline constexpr std::string_view kBullets = "Bullets";
inline constexpr std::string_view kBombs = "Bombs";
inline constexpr std::string_view kSuns = "Suns";
// The interface layer, which holds the battle's interface pieces and the shopkeeper.
inline constexpr std::string_view kInterfaceLayer = "CanvasLayerUI";
// The money counter, where collected coins fly.
inline constexpr std::string_view kCoinBankLabel = "CanvasLayerUI/CoinBankLabel";
inline constexpr std::string_view kDetectComponentGlobal = "DetectComponentGlobal";
// The cards: the card manager among the battle's sub-managers.
inline constexpr std::string_view kCards = "Manager/CardManager";
// The zombie lanes: the zombie manager among the battle's sub-managers.
inline constexpr std::string_view kZombies = "Manager/ZombieManager";
// The lawn: the plant cell manager among the battle's sub-managers.
inline constexpr std::string_view kLawn = "Manager/PlantCellManager";
// The lawn's picture, which marks on the ground (ice trails) lie on.
inline constexpr std::string_view kBackground = "Manager/BackgroundManager/BackgroundLayer/Background";
// The lawn mowers: the game item manager's mower helper.
inline constexpr std::string_view kLawnMowers = "Manager/GameItemManager/GIM_LawnMover";
// The roof scene's slope pieces.
inline constexpr std::string_view kMainGameSlope = "MainGameSlope";
// The lane rows: the children of "ZombieRows", one per lane in lane order (lane 0 at the top). Each row
// has the marker "ZombieCreatePosition", whose global position is the lane's spawn point and whose y is
// the lane's ground line.
inline constexpr std::string_view kZombieRows = "ZombieRows";
inline constexpr std::string_view kZombieCreatePosition = "ZombieCreatePosition";

}  // namespace lk::game::battle_nodes
