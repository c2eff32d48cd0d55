/*
 * Points the data folder at the test's own and resets the shared audio server before a test boots
 * services, since both settings outlive any one test.
 */
#include "support/services_fixture.h"

#include "engine/io/paths.h"
#include "game/core/damaged_file.h"

namespace lk::test {

void ServicesTest::SetUp() {
    TempFolderTest::SetUp();
    set_data_dir_override(root_);
    null = &server.use_null_backend();
    server.set_resource_roots({});
    server.reset_buses();
    game::DamagedFile::clear_set_asides_this_run();
}

void ServicesTest::TearDown() {
    // Services go first, so anything they write while being freed still lands in the test's
    // folder.
    shut_down();
    set_data_dir_override({});
    TempFolderTest::TearDown();
}

game::Global& ServicesTest::boot(game::ServiceImplementations services) {
    return game::start_services(tree, std::move(services));
}

void ServicesTest::shut_down() {
    while (tree.root()->child_count() > 0)
        tree.root()->child(-1)->free_now();
}

void ServicesTest::run_frames(int frames) {
    for (int i = 0; i < frames; ++i)
        driver.frame(SceneTree::kPhysicsStep);
}

}  // namespace lk::test
