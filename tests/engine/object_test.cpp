/*
 * Creates, frees and recreates objects, keeping copies of their ids to look up afterwards through
 * the static Object::from_id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace lk {
namespace {

// Ids of freed objects never find anything again, while their slots are reused, the last freed first.
TEST(ObjectIds, AFreedObjectsIdFindsNothingAndItsSlotIsReusedLastFreedFirst) {
    std::vector<std::unique_ptr<Object>> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(std::make_unique<Object>());
    // Copied out now, because a freed object can no longer be asked for its id.
    std::vector<ObjectId> ids;
    for (const auto& o : made)
        ids.push_back(o->id());
    for (const auto& o : made)
        EXPECT_EQ(Object::from_id(o->id()), o.get());

    made[1].reset();
    made[3].reset();
    EXPECT_EQ(Object::from_id(ids[1]), nullptr);
    EXPECT_EQ(Object::from_id(ids[3]), nullptr);
    EXPECT_TRUE(Object::is_alive(ids[0]));

    auto again = std::make_unique<Object>();
    auto after = std::make_unique<Object>();
    EXPECT_EQ(again->id().index, ids[3].index);
    EXPECT_EQ(after->id().index, ids[1].index);
    // The index is the same, so the ids must differ in something else; otherwise the old id would
    // find the new object.
    EXPECT_NE(again->id(), ids[3]);
    EXPECT_EQ(Object::from_id(ids[3]), nullptr);
    EXPECT_EQ(Object::from_id(again->id()), again.get());
    EXPECT_EQ(Object::from_id(after->id()), after.get());
}

}  // namespace
}  // namespace lk
