/*
 * Finds the projectile's two drawing children by name on first use and keeps weak references to
 * them.
 */
#include "game/bullet/bullet_000_base.h"

namespace lk::game {

Bullet000Base::Bullet000Base(std::string name) : Node2D(std::move(name)) {}

namespace {

template <class T>
T* cached_child(const Node& node, WeakRef<T>& cache, std::string_view name) {
    // A miss is not remembered: while the reference is empty, each call searches again.
    if (!cache)
        cache = WeakRef<T>(node.get_node_as<T>(name));
    return cache.get();
}

}  // namespace

Node2D* Bullet000Base::bullet_shadow() const {
    return cached_child(*this, bullet_shadow_, "BulletShadow");
}

Node2D* Bullet000Base::body() const {
    return cached_child(*this, body_, "Body");
}

}  // namespace lk::game
