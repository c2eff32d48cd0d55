#pragma once
// AnimationNodeBlendTree: named animation nodes wired input to output; the node connected to the
// output plays, pulling its inputs.
//
//   auto* tree = animation_tree->make_root<AnimationNodeBlendTree>();
//   auto* idle = tree->make_node<AnimationNodeAnimation>("Idle", idle_clip);
//   auto* shot = tree->make_node<AnimationNodeAnimation>("Attack", attack_clip);
//   tree->make_node<AnimationNodeOneShot>("OneShot");
//   tree->make_node<AnimationNodeTimeScale>("TimeScale");
//   tree->connect_node("OneShot", AnimationNodeOneShot::kMain, "Idle");
//   tree->connect_node("OneShot", AnimationNodeOneShot::kShot, "Attack");
//   tree->connect_node("TimeScale", 0, "OneShot");
//   tree->connect_output("TimeScale");
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_node.h"

namespace lk {

class AnimationNodeBlendTree : public AnimationNode {
  public:
    // Refused (with an error) when the name is taken. Returns the added node.
    AnimationNode* add_node(std::string name, std::unique_ptr<AnimationNode> node);
    template <class T, class... A>
    T* make_node(std::string name, A&&... args) {
        return static_cast<T*>(add_node(std::move(name), std::make_unique<T>(std::forward<A>(args)...)));
    }
    AnimationNode* node(std::string_view name) const;

    // Each refused (with an error, returning false) when a name is unknown or the input does not exist.
    bool connect_node(std::string_view to, int input, std::string_view from);
    bool connect_output(std::string_view from);

    void restart(AnimationTree& tree) override;
    bool process(AnimationTree& tree, double delta) override;
    void reapply() override;
    bool ended() const override;
    AnimationNode* find_child(std::string_view name) const override { return node(name); }

  private:
    std::vector<std::pair<std::string, std::unique_ptr<AnimationNode>>> nodes_;
    AnimationNode* output_ = nullptr;
};

}  // namespace lk
