/*
 * Lays out a garden page and moves its cells' state to and from the saved record. The constructor
 * builds the picture and a grid of cells from a layout per kind; init_curr_gb_page then fills
 * them, connect_tools links aquarium cells to the two tools, and page_data collects the records. A
 * cell's index in all_plant_cells_ is its save key in both directions, so the order of creation
 * must not change.
 */
#include "game/garden/garden_bg_page.h"

#include "game/garden/garden_glove.h"
#include "game/garden/plant_cell_garden_aquarium.h"
#include "game/garden/wheel_barrow.h"

namespace lk::game {

namespace {

struct Layout {
    std::string_view picture;
    int rows, columns;
    Vector2 first;  // the top-left cell's top-left corner, on the screen
    Vector2 step;
};

Layout layout_of(E_GardenBgType kind) {
    switch (kind) {
        case E_GardenBgType::MushroomGraden:
            return {"assets/image/garden/bg_mushroom_garden.svg", 2, 4, {150.0, 262.0}, {140.0, 150.0}};
        case E_GardenBgType::Aquarium:
            return {"assets/image/garden/bg_aquarium.svg", 2, 4, {150.0, 306.0}, {140.0, 160.0}};
        case E_GardenBgType::GreenHouse:
            // The greenhouse shares the return after the switch, which also covers a value outside
            // the enum.
            break;
    }
    return {"assets/image/garden/bg_green_house.svg", 3, 8, {72.0, 150.0}, {84.0, 128.0}};
}

}  // namespace

GardenBgPage::GardenBgPage(E_GardenBgType kind) : Control("GardenBgPage"), garden_bg_type(kind) {
    set_rect({{0, 0}, {800, 600}});
    // The page, picture and container all span the screen, so they let the mouse through instead
    // of catching it.
    set_mouse_filter(MouseFilter::Ignore);
    const Layout layout = layout_of(kind);
    auto* picture = make_child<TextureRect>("Background");
    picture->set_texture(layout.picture);
    picture->set_expand(true);
    picture->set_rect({{0, 0}, {800, 600}});
    picture->set_mouse_filter(MouseFilter::Ignore);
    auto* cells = make_child<Control>("GardenPlantCellAll");
    cells->set_rect({{0, 0}, {800, 600}});
    cells->set_mouse_filter(MouseFilter::Ignore);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            std::unique_ptr<PlantCellGarden> cell = kind == E_GardenBgType::Aquarium
                                                        ? std::make_unique<PlantCellGardenAquarium>()
                                                        : std::make_unique<PlantCellGarden>();
            // The size before the push is this cell's index, so the name carries the number used
            // for its save key: row 1, column 2 of the greenhouse is 1 * 8 + 2 = 10.
            cell->set_name("PlantCellGarden" + std::to_string(all_plant_cells_.size()));
            // Shelves stagger by half a pot so the plants of one row do not hide the next.
            const double stagger = kind == E_GardenBgType::GreenHouse && row % 2 ? layout.step.x / 2 : 0.0;
            // For greenhouse row 1, column 2, x = 72 + 84 * 2 + 42 = 282 and y = 150 + 128 = 278.
            cell->set_position(layout.first + Vector2{layout.step.x * column + stagger, layout.step.y * row});
            // The container owns the cell; the vector keeps a plain pointer for access by index.
            all_plant_cells_.push_back(cells->add_child(std::move(cell)));
        }
    }
}

std::unique_ptr<GardenBgPage> GardenBgPage::make(E_GardenBgType kind) {
    return std::make_unique<GardenBgPage>(kind);
}

std::vector<PlantCellGarden*> GardenBgPage::init_curr_gb_page(const VariantMap& page_data, int64_t page) {
    curr_bg_page = page;
    std::vector<PlantCellGarden*> empty;
    for (size_t i = 0; i < all_plant_cells_.size(); ++i) {
        PlantCellGarden* cell = all_plant_cells_[i];
        const auto found = page_data.find(GardenSaveData::cell_key(int64_t(i)));
        // A missing key gives null, and the cell is then initialised from an empty map.
        const VariantMap* record = found == page_data.end() ? nullptr : found->second.get_map();
        cell->init_curr_plant_cell(record ? *record : VariantMap{}, garden_bg_type, page);
        if (!cell->has_plant())
            empty.push_back(cell);
    }
    return empty;
}

void GardenBgPage::connect_tools(GardenGlove& glove, WheelBarrow& wheel_barrow) {
    if (garden_bg_type != E_GardenBgType::Aquarium)
        return;
    for (PlantCellGarden* each : all_plant_cells_) {
        // The constructor makes only this cell type for an aquarium page, so the unchecked cast
        // holds.
        auto* cell = static_cast<PlantCellGardenAquarium*>(each);
        // Both tools drive the same pair of cell methods, and each activate signal has its
        // matching deactivate signal.
        glove.signal_glove_activate.connect(cell, [cell] { cell->wheel_barrow_activate(); });
        wheel_barrow.signal_wheel_barrow_activate.connect(cell, [cell] { cell->wheel_barrow_activate(); });
        glove.signal_glove_deactivate.connect(cell, [cell] { cell->wheel_barrow_deactivate(); });
        wheel_barrow.signal_wheel_barrow_deactivate.connect(cell,
                                                            [cell] { cell->wheel_barrow_deactivate(); });
    }
}

VariantMap GardenBgPage::page_data() const {
    VariantMap page;
    for (size_t i = 0; i < all_plant_cells_.size(); ++i) {
        const PlantCellGarden* cell = all_plant_cells_[i];
        // A preview, or a plant on its way out, is not the cell's.
        const bool placed = !cell->is_shadow && !cell->is_leaving();
        // Cells that do not count as placed still get an empty map, so the page has an entry for
        // each index.
        page[GardenSaveData::cell_key(int64_t(i))] =
            Variant(placed ? cell->get_curr_plant_cell_data() : VariantMap{});
    }
    return page;
}

}  // namespace lk::game
