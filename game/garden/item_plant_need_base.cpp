/*
 * Lets a tool work on its cells through a copy, so the tool itself is back in its button while the
 * animation plays. use_it hands the copy everything it needs, and the need reaches the cells only
 * when the animation ends.
 */
#include "game/garden/item_plant_need_base.h"

#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

// The tool at work: it tips towards the plant and back, twice.
Ref<AnimationClip> work_clip() {
    Ref<AnimationClip> clip(
        new AnimationClip(std::string(ItemPlantNeedBase::kWork), ItemPlantNeedBase::kWorkSeconds, false));
    // The track finds its target by node name, so "Body" must match the sprite that ItemBase
    // creates.
    const int track = clip->add_value_track("Body", "rotation");
    const double t = ItemPlantNeedBase::kWorkSeconds;
    clip->add_value_key(track, 0.0, 0.0);
    clip->add_value_key(track, t * 0.25, -0.45);
    clip->add_value_key(track, t * 0.5, -0.15);
    clip->add_value_key(track, t * 0.75, -0.45);
    clip->add_value_key(track, t, 0.0);
    return clip;
}

Task play_later(std::string key) {
    co_await wait(ItemPlantNeedBase::kSoundDelay);
    // The sound manager is looked up after the wait, so no pointer is held across it.
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(key);
}

}  // namespace

ItemPlantNeedBase::ItemPlantNeedBase(std::string name, std::string_view picture, Vector2 area_size,
                                     E_NeedItem need, std::string sfx, Vector2 correct)
    : ItemPlantCellBase(std::move(name), picture, area_size),
      plant_need_item(need),
      correct_position(correct),
      sfx_string_name(std::move(sfx)) {
    anim_lib_ = make_child<AnimationPlayer>("AnimLib");
    anim_lib_->add_animation(std::string(kWork), work_clip());
}

Vector2 ItemPlantNeedBase::work_position() const {
    const PlantCellGarden* cell = curr_plant_cell.get();
    // The offset counts from the centre of the cell: with {-10, -40} and a centre at (300, 200)
    // the copy stands at (290, 160). With no cell it stays where the tool is.
    return cell ? cell->get_screen_rect().center() + correct_position : global_position();
}

void ItemPlantNeedBase::use_it() {
    // Cells and position are read before deactivate_it, which moves the tool to (0, 0) and so
    // makes it lose its current cell.
    const std::vector<WeakRef<PlantCellGarden>> cells = work_cells();
    const Vector2 at = work_position();
    // The cast holds only while make_copy of each subclass returns an ItemPlantNeedBase.
    auto* copy = static_cast<ItemPlantNeedBase*>(clone_self());
    deactivate_it(false);
    if (!copy)
        return;
    copy->run(play_later(sfx_string_name));
    copy->set_global_position(at);
    prepare_copy(*copy);
    const E_NeedItem need = plant_need_item;
    // The handler captures the cells and the need by value and nothing of the tool, which may be
    // in use elsewhere by then. The weak references let it pass over cells freed with their page
    // during the animation.
    copy->anim_lib().animation_finished.connect(copy, [copy, cells, need](const std::string&) {
        for (const WeakRef<PlantCellGarden>& ref : cells) {
            if (PlantCellGarden* cell = ref.get())
                cell->use_item_in_this(need);
        }
        copy->queue_free();
    });
    copy->anim_lib().play(kWork);
}

Fertilizer::Fertilizer()
    : ItemPlantNeedBase("Fertilizer", "assets/image/garden/tool_fertilizer.svg", {20.0, 20.0},
                        E_NeedItem::Fertilizer, "fertilizer", {-10.0, -40.0}) {}

BugSpray::BugSpray()
    : ItemPlantNeedBase("BugSpray", "assets/image/garden/tool_bug_spray.svg", {20.0, 20.0},
                        E_NeedItem::BugSpray, "bugspray", {30.0, -30.0}) {}

Phonograph::Phonograph()
    : ItemPlantNeedBase("Phonograph", "assets/image/garden/tool_phonograph.svg", {20.0, 20.0},
                        E_NeedItem::Phonograph, "phonograph", {30.0, -20.0}) {}

}  // namespace lk::game
