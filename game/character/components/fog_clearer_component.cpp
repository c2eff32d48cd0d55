/*
 * Hands the plant's overlap area to the fog when the node is ready and takes it back when the node
 * leaves the tree; without a global, a battle or a fog that can register areas, nothing happens.
 */
#include "game/character/components/fog_clearer_component.h"

#include "game/core/global.h"

namespace lk::game {

FogClearerComponent::FogClearerComponent()
    : ComponentNormBase("FogClearerComponent"), area_(make_child<Area2D>("Area2D")) {}

void FogClearerComponent::_ready() {
    ComponentNormBase::_ready();
    const Global* global = Global::singleton();
    Node* battle = global ? global->main_game() : nullptr;
    Node* fog = battle ? battle->find_child(kFogName) : nullptr;
    if (!fog || !fog->has_method("add_fog_clearer"))
        return;
    fog_ = WeakRef<Node>(fog);
    fog->call("add_fog_clearer", VariantList{Variant(static_cast<const Object*>(area_))});
}

void FogClearerComponent::_exit_tree() {
    if (Node* fog = fog_.get(); fog && fog->has_method("del_fog_clearer"))
        fog->call("del_fog_clearer", VariantList{Variant(static_cast<const Object*>(area_))});
    // Emptying the reference keeps a second exit from unregistering the same area again.
    fog_ = WeakRef<Node>();
}

}  // namespace lk::game
