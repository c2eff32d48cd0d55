#pragma once
// ProgressCodec: the progress file's JSON object and the progress in memory (GlobalGameState), both
// ways. Pure data: no file, no services, so the fuzz target drives exactly what a start-up reads.
//
// Reading takes every entry it can. An entry of another type than written (coins as text, a list where
// an object stands), an element that cannot be kept (a card that is no object, a plant number that is no
// kind) and a key the game does not know would all be lost by the next save; each is returned as a
// problem (and takes its default, or is left out), so the caller keeps a copy of the file first. Whole-
// number fields take a real cut toward zero (12.0 and 12.7 are 12), as files written by hand or by other
// tools hold reals; a number beyond the integer range is a problem.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lk::game {

class GlobalGameState;

class ProgressCodec {
  public:
    // The seven keys, kinds as numbers.
    static nlohmann::json encode(const GlobalGameState& state);
    // Replaces the progress by the object's; `object` must be a JSON object. curr_plant stays when the
    // file has no such key. Returns the problems ("<source>: <key>: ..."), empty when all was read.
    static std::vector<std::string> decode(const nlohmann::json& object, std::string_view source,
                                           GlobalGameState& state);
    // Only the chosen hand, as decode reads it.
    static std::vector<std::string> decode_selected_cards(const nlohmann::json& object,
                                                          std::string_view source, GlobalGameState& state);
};

}  // namespace lk::game
