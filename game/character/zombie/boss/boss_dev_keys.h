#pragma once
// The robot boss's developer keys, children of the boss: a press of the key that nothing else in the
// interface consumed starts the boss's sequence when the boss is ready for it (BungeeController: P, the
// bungee drop; RVKey: K, the RV crush). On any other parent (the boss's invisible stand-ins carry
// copies) they stay inert; the bungee key says so on the console, the RV key keeps quiet.
#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/input/input_event.h"

namespace lk::game {

class Zombie026Boss;

class BossDevKey : public Node {
  public:
    Zombie026Boss* boss() const { return boss_.get(); }

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

  protected:
    // not_boss_error: the line reported when the parent is no boss, empty for none.
    BossDevKey(std::string name, SDL_Keycode key, std::string_view not_boss_error);

    virtual bool can_play(const Zombie026Boss& boss) const = 0;
    virtual void start(Zombie026Boss& boss) = 0;

  private:
    SDL_Keycode key_;
    std::string_view not_boss_error_;
    WeakRef<Zombie026Boss> boss_;
};

class BungeeController : public BossDevKey {
  public:
    static constexpr SDL_Keycode kKey = SDLK_p;
    static constexpr std::string_view kNotBossError = "Bungee: 父节点不是Zombie026Boss";

    BungeeController();

  protected:
    bool can_play(const Zombie026Boss& boss) const override;
    void start(Zombie026Boss& boss) override;
};

class RVKey : public BossDevKey {
  public:
    static constexpr SDL_Keycode kKey = SDLK_k;

    RVKey();

  protected:
    bool can_play(const Zombie026Boss& boss) const override;
    void start(Zombie026Boss& boss) override;
};

}  // namespace lk::game
