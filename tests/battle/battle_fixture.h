#pragma once
// A battle scene with test sub-managers, on the game's services booted over a temporary data folder
// with a current profile (so that round saves are kept). The root records when each opening step of
// the parts that are not the lawn or the camera runs; every sub-manager records when it is initialised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/io/paths.h"
#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"
#include "game/battle_interface_pieces.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"
#include "game/core/services.h"
#include "game/core/sound_manager.h"
#include "game/manager/card_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/register_scenes.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "game/ui/all_cards/all_cards_pictures.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_plant.h"

namespace lk::game::test {

struct Step {
    std::string what;
    double at;  // seconds since the battle entered the tree

    bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.what << "@" << step.at;
}

class BattleTest;

// The opening steps of the cards, zombies, fog, suns and words, recorded with their time.
class RecordingBattle : public MainGameManager {
  public:
    explicit RecordingBattle(BattleTest& test)
        : MainGameManager(&BattleInterfacePieces::make, &AllCardsPictures::singleton()), test_(test) {}

    // Whether the card manager had a chooser to open.
    bool has_chooser = true;

  protected:
    void zombie_show_in_start() override;
    void zombie_show_in_start_delete() override;
    bool card_slot_appear_choose() override;
    void card_slot_update_main_game() override;
    void start_zombie_game(int start_time) override;

  private:
    BattleTest& test_;
};

class RecordingSubManager : public MainGameSubManager {
  public:
    RecordingSubManager(std::string name, std::vector<std::string>& log)
        : MainGameSubManager(std::move(name)), log_(log) {}
    void init_manager() override { log_.push_back(name()); }

  private:
    std::vector<std::string>& log_;
};

struct ProfileStub : UserManager {
    bool load_current_user() override { return true; }
    const std::string& curr_user_name() const override { return name; }
    std::string name = "anna";
};

class BattleTest : public lk::test::TempFolderTest {
  public:
    void SetUp() override {
        TempFolderTest::SetUp();
        start();
    }

    // The services on the test's data folder, the game's scenes and the plant doubles.
    void start() {
        set_data_dir_override(path("data"));
        ServiceImplementations services;
        services.user_manager = std::make_unique<ProfileStub>();
        services.config_service = std::make_unique<ConfigService>();
        if (with_save_service)
            services.save_service = std::make_unique<SaveService>();
        lk::test::LogCapture quiet;
        start_services(tree, std::move(services));
        // The doubles go first, so they stand in for the kinds with classes as well.
        if (plant_doubles)
            TestPlant::register_scenes();
        register_scenes(SceneLibrary::singleton());
        EventBus::singleton()->subscribe(
            events::kMainGameProgressUpdate,
            {tree.root(), "record_progress", [this](const VariantList& args) {
                 progress.push_back({std::to_string(args.at(0).to_int()), now()});
             }});
    }

    void TearDown() override {
        set_data_dir_override({});
        TempFolderTest::TearDown();
    }

    static Ref<ResourceLevelData> level(std::string_view json) {
        lk::test::LogCapture quiet;
        Result<LevelDataFields> fields = LevelDataCodec::from_json(json, "level.json");
        EXPECT_TRUE(fields.ok()) << fields.error();
        return Ref<ResourceLevelData>::make(fields ? std::move(*fields) : LevelDataFields{});
    }

    // Builds the battle scene with a lawn of `lanes` rows and enters it with the level as Global's record;
    // the hand is the real one or a recording stand-in.
    RecordingBattle& open(Ref<ResourceLevelData> level, int lanes = 5, bool real_hand = false,
                          bool real_cards = false) {
        Global::singleton()->game_para = Ref<RefCounted>(run_as_test ? nullptr : level.get());
        auto battle = std::make_unique<RecordingBattle>(*this);
        if (run_as_test)
            battle->game_para = level;
        for (std::string_view name : MainGameManager::kSubManagerOrder) {
            if (name == "PlantCellManager") {
                auto lawn = std::make_unique<PlantCellManager>();
                for (int r = 0; r < lanes; ++r) {
                    Node2D* row = lawn->plant_cells_root()->make_child<Node2D>("Row" + std::to_string(r));
                    for (int c = 0; c < 9; ++c) {
                        auto* made = row->make_child<PlantCell>();
                        // A row lists its cells from the far end, as the game's lawn scene does.
                        if (spread_lawn)
                            made->set_position({(8 - c) * made->size().x, r * made->size().y});
                    }
                }
                battle->manager()->add_child(std::move(lawn));
            } else if (name == "HandManager" && real_hand) {
                battle->manager()->add_child(std::make_unique<HandManager>());
            } else if (name == "ZombieManager" && zombie_manager) {
                battle->manager()->add_child(std::move(zombie_manager));
            } else if (name == "CardManager" && real_cards) {
                battle->manager()->add_child(std::make_unique<CardManager>());
            } else {
                battle->manager()->add_child(std::make_unique<RecordingSubManager>(std::string(name), inits));
            }
        }
        start_ = driver.real_now();
        main_game = tree.root()->add_child(std::move(battle));
        return *main_game;
    }

    double now() const { return driver.real_now() - start_; }
    void note(std::string what) { steps.push_back({std::move(what), now()}); }
    // Runs the tree for that many seconds in physics steps.
    void run_for(double seconds) { driver.advance(seconds); }

    static std::string p(MainGameManager::E_MainGameProgress value) { return std::to_string(int(value)); }

    // The sound service on a recording audio backend, for tests that listen.
    void listen() {
        audio_ = &AudioServer::singleton().use_null_backend();
        tree.root()->add_child(std::make_unique<SoundManager>());
    }
    // The names of the files of a sound folder ("SFX", "BGM") started since listen(), in order.
    std::vector<std::string> played(std::string_view folder) const {
        std::vector<std::string> names;
        for (const NullAudioBackend::StartRecord& start : audio_->starts()) {
            if (start.path.string().find(folder) != std::string::npos)
                names.push_back(start.path.stem().string());
        }
        return names;
    }

    // Set in the constructor: the plant double stands in for every plant kind (scenes are registered
    // once per program, so a program's fixtures agree on it).
    bool plant_doubles = true;
    // When set before SetUp, the profile's progress is saved and read as the game does.
    bool with_save_service = false;
    // When set before open(), the cells lie side by side and the rows one below the other, as on the
    // game's lawn (else every cell stands at the lawn's origin).
    bool spread_lawn = false;
    // When set before open(), the battle runs on its own record, as a test level.
    bool run_as_test = false;
    // When set before open(), stands in for the zombie manager.
    std::unique_ptr<MainGameSubManager> zombie_manager;
    SceneTree tree;
    HeadlessDriver driver{tree};
    RecordingBattle* main_game = nullptr;
    std::vector<Step> progress;
    std::vector<Step> steps;
    std::vector<std::string> inits;

  private:
    double start_ = 0.0;
    NullAudioBackend* audio_ = nullptr;
};

inline void RecordingBattle::zombie_show_in_start() {
    test_.note("preview");
}
inline void RecordingBattle::zombie_show_in_start_delete() {
    test_.note("preview gone");
}
inline bool RecordingBattle::card_slot_appear_choose() {
    test_.note("chooser");
    return has_chooser;
}
inline void RecordingBattle::card_slot_update_main_game() {
    test_.note("bank");
}
inline void RecordingBattle::start_zombie_game(int start_time) {
    test_.note("zombies " + std::to_string(start_time));
}

}  // namespace lk::game::test
