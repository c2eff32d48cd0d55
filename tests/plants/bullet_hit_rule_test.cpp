#include <gtest/gtest.h>

#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

TEST_F(BulletTest, EveryStraightKindBuilds) {
    for (BulletType kind : {BulletType::Bullet006PeaFire}) {
        lk::test::LogCapture log;
        Bullet000NormBase* b = shoot(kind, 0, 100.0);
        ASSERT_NE(b, nullptr);
        for (const std::string& line : log.lines())
            ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace lk::game::test
