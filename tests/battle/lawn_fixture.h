#pragma once
// The game's services and a lawn of test plants: a plant cell manager whose rows are built from a
// picture of cell kinds ("GGGPR": grass, grass, grass, pool, roof; written from the house outwards).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/services.h"
#include "game/manager/plant_cell_manager.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"
#include "support/test_plant.h"
#include "support/tree_fixture.h"

namespace lk::game::test {

class LawnTest : public lk::test::TreeTest {
  public:
    void SetUp() override {
        lk::test::LogCapture quiet;
        start_services(tree);
        TestPlant::register_scenes();
        register_scenes(SceneLibrary::singleton());
    }

    // A lawn under the root; each string is a row from the top, its letters the cells from the house.
    PlantCellManager& make_lawn(const std::vector<std::string>& rows, Ref<ResourceLevelData> level = {}) {
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        auto manager = std::make_unique<PlantCellManager>();
        for (size_t r = 0; r < rows.size(); ++r) {
            Node2D* row = manager->plant_cells_root()->make_child<Node2D>("Row" + std::to_string(r));
            // The scene lists a row's cells from the far end, so the house's cell comes last.
            for (size_t i = rows[r].size(); i-- > 0;) {
                const char kind = rows[r][i];
                const auto type = kind == 'P'   ? PlantCell::PlantCellType::Pool
                                  : kind == 'R' ? PlantCell::PlantCellType::Roof
                                                : PlantCell::PlantCellType::Grass;
                PlantCell* cell = row->make_child<PlantCell>(type);
                cell->set_position(Vector2{double(i) * 80.0, double(r) * 100.0});
            }
        }
        lawn = root()->add_child(std::move(manager));
        lawn->init_manager();
        return *lawn;
    }

    PlantCell& cell(int row, int column) { return *lawn->cell_at(row, column); }

    TestPlant* plant(int row, int column, PlantType kind) {
        return dynamic_cast<TestPlant*>(cell(row, column).create_plant(kind, false, false));
    }

    using TreeTest::tree;
    PlantCellManager* lawn = nullptr;
    WeakRef<Node> tombstone;
};

}  // namespace lk::game::test
