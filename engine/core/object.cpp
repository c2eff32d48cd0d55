/*
 * Enters each object in a global id table, made on first use, and erases it on destruction.
 */
#include "engine/core/object.h"

namespace lk {

namespace {

SlotMap<Object>& object_db() {
    if (!detail::object_db)
        detail::object_db = new SlotMap<Object>();
    return *detail::object_db;
}

}  // namespace

Object::Object() : id_(object_db().insert(this)) {}

Object::~Object() {
    detail::object_db->erase(id_);
}

}  // namespace lk
