// A screenshot of the straight shots in flight over the front lawn and bursting on zombies, rendered
// with the software renderer into the build folder (plants_screenshots/bullets_in_flight.png), and
// checked for the shots' own colours where they fly; and a sheet of every projectile picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "game/bullet/bullet_kind_data.h"
#include "game/fx/bullet_effect_000_base.h"
#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

using B = BulletType;

TEST_F(BulletTest, ShotsAndSplashesOverTheLawn) {
    lk::test::LogCapture quiet;
    // The front lawn's picture as the battle shows it (picture x 180 at the screen's left edge), the
    // battle lowered so that its lanes stand on the lawn's (ground lines from y 180, 100 px apart).
    auto* lawn = root()->make_child<Sprite2D>("Lawn");
    lawn->set_texture("res://assets/image/background/background1.svg");
    lawn->set_position({700.0 - 180.0, 300.0});
    root()->move_child(lawn, 0);
    battle->set_position({0.0, 80.0});

    for (int lane = 0; lane < 5; ++lane)
        zombie(lane, 640.0 + 30.0 * (lane % 2));
    steps(1);
    const B row0[] = {B::Bullet001Pea, B::Bullet002PeaSnow, B::Bullet006PeaFire, B::Bullet021SnowQueenBullet};
    const B row1[] = {B::Bullet007Cactus, B::Bullet019Brave_Puff, B::Bullet003Puff, B::Bullet005PuffLongTime};
    for (int i = 0; i < 4; ++i) {
        shoot(row0[i], 0, 260.0 + 80.0 * i);
        shoot(row1[i], 1, 260.0 + 80.0 * i);
    }
    shoot(B::Bullet004Fume, 2, 300.0);
    shoot(B::Bullet022SnowFumeBullet, 2, 420.0);
    shoot(B::Bullet999GloomFume, 3, 330.0);
    for (double dy : {-1.0, 0.0, 1.0})
        shoot(B::Bullet008Star, 3, 420.0, Vector2{0.87, 0.5 * dy});
    // Shots that reach their zombies about now, so their splats are open in the picture.
    for (int lane : {0, 1, 4})
        shoot(lane == 4 ? B::Bullet006PeaFire : B::Bullet001Pea, lane, 560.0 + 30.0 * (lane % 2));
    shoot(B::Bullet002PeaSnow, 2, 560.0);
    seconds(0.32);

    SoftwareRenderer screen(800, 600);
    Canvas().draw(tree, screen);
    std::filesystem::create_directories("plants_screenshots");
    EXPECT_TRUE(screen.save_png("plants_screenshots/bullets_in_flight.png").ok());

    // The pea of lane 0, flown 0.32 s from x 260: its green centre on the screen (lane 0's chest).
    const Vector2 pea{260.0 + 300.0 * 0.32, 80.0 + ground(0) - kChest};
    const Color seen = screen.pixel(int(pea.x), int(pea.y));
    EXPECT_GT(seen.g, seen.r);
    EXPECT_GT(seen.g, seen.b);
    int effects = 0;
    for (Node* child : bullets->children())
        effects += dynamic_cast<const BulletEffect000Base*>(child) != nullptr;
    EXPECT_GE(effects, 3) << "splats open where the late shots struck";
}

// Every picture the projectile table names loads; all of them are laid out twice their size on
// one sheet for a reviewer (plants_screenshots/bullets_sheet.png).
TEST_F(BulletTest, EveryPictureOfTheTableLoads) {
    lk::test::LogCapture log;
    auto* sheet = root()->make_child<Node2D>("Sheet");
    sheet->set_scale({2.0, 2.0});
    int n = 0;
    for (const BulletTypeRow& row : BulletRegistry::BulletTypeMap) {
        if (!BulletKindData::shipped().has(row.kind))
            continue;
        const BulletKindEntry& e = BulletKindData::shipped().kind(row.kind);
        for (const std::string* picture : {&e.picture, &e.flame_picture, &e.effect_picture}) {
            if (picture->empty())
                continue;
            auto* sprite = sheet->make_child<Sprite2D>();
            sprite->set_texture(*picture);
            EXPECT_TRUE(sprite->texture()) << *picture;
            sprite->set_position({25.0 + 50.0 * (n % 8), 25.0 + 50.0 * (n / 8)});
            ++n;
        }
    }
    EXPECT_EQ(log.error_count(), 0);
    SoftwareRenderer screen(800, 600);
    Canvas().draw(tree, screen);
    std::filesystem::create_directories("plants_screenshots");
    EXPECT_TRUE(screen.save_png("plants_screenshots/bullets_sheet.png").ok());
}

}  // namespace
}  // namespace lk::game::test
