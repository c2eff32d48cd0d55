#include "engine/core/object.h"

namespace lk {

namespace {

SlotMap<Object>& object_db() {
    // Never destroyed: objects with static storage may outlive any other static.
    static auto* db = new SlotMap<Object>();
    return *db;
}

}  // namespace

Object::Object() : id_(object_db().insert(this)) {}

Object::~Object() {
    object_db().erase(id_);
}

Object* Object::from_id(ObjectId id) {
    return object_db().get(id);
}

}  // namespace lk
