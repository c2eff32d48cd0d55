#include "game/battle_seams/ice_trail.h"

#include "engine/core/log.h"

namespace lk::game {

namespace {

// Read on first use, so a maker named during static initialisation is never lost to the order of files.
IceTrail::Maker& registered_maker() {
    static IceTrail::Maker maker = nullptr;
    return maker;
}

}  // namespace

void IceTrail::register_maker(Maker maker) {
    registered_maker() = maker;
}

IceTrail* IceTrail::make_carried(Node& machine) {
    Maker maker = registered_maker();
    if (!maker) {
        print_error("ice trail: no maker of ice roads is registered; " + machine.name() + " lays none");
        return nullptr;
    }
    return &maker(machine);
}

}  // namespace lk::game
