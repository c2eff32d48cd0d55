#pragma once
// Character tests on the game's services (event bus, sounds on the recording audio backend, Global), with
// a stand-in battle root that holds a "Suns" container and can be made the running battle, and a record
// of the loot events the drop manager would receive.
#include <memory>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/services.h"
#include "game/main_game_item/sun.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"

namespace lk::game::test {

class ProduceTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        AudioServer& server = AudioServer::singleton();
        null = &server.use_null_backend();
        server.set_resource_roots({});
        server.reset_buses();
        lk::test::LogCapture quiet;
        start_services(tree);
        register_scenes(SceneLibrary::singleton());
        for (std::string_view name : {events::kCreateCoin.name, events::kCreateGardenPlant.name}) {
            EventBus::singleton()->subscribe(name, {root(), "record", [this, name](const VariantList& args) {
                                                        published.push_back({std::string(name), args});
                                                    }});
        }
    }

    // A battle root at the origin with its suns container at `suns_at`, made the running battle.
    Node2D* open_battle(Vector2 suns_at = {}) {
        battle = root()->make_child<Node2D>("MainGame");
        suns = battle->make_child<Node2D>(std::string(battle_nodes::kSuns));
        suns->set_position(suns_at);
        Global::singleton()->set_main_game(battle);
        return battle;
    }

    std::vector<Sun*> suns_made() const {
        std::vector<Sun*> made;
        if (suns) {
            for (Node* child : suns->children())
                made.push_back(dynamic_cast<Sun*>(child));
        }
        return made;
    }
    int sun_count() const { return suns ? suns->child_count() : 0; }

    // The sound files started so far whose name is `stem`.
    int starts_of(std::string_view stem) const {
        int n = 0;
        for (const auto& s : null->starts())
            n += s.path.stem().string() == stem;
        return n;
    }

    // Steps one physics tick at a time until the condition holds or `limit` seconds passed; the
    // seconds it took (a negative number when it never held).
    template <class F>
    double seconds_until(F condition, double limit) {
        const int ticks = int(limit * SceneTree::kPhysicsTicksPerSecond);
        for (int i = 0; i <= ticks; ++i) {
            if (condition())
                return double(i) / SceneTree::kPhysicsTicksPerSecond;
            driver.frame(SceneTree::kPhysicsStep);
        }
        return -1.0;
    }

    struct Published {
        std::string name;
        VariantList args;
    };

    NullAudioBackend* null = nullptr;
    Node2D* battle = nullptr;
    Node2D* suns = nullptr;
    std::vector<Published> published;
};

}  // namespace lk::game::test
