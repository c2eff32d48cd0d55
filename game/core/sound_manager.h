#pragma once
// SoundManager: the process-wide player of music and sound effects, and the keeper of the three sound
// buses' volumes. This is the interface the rest of the game is written against; the engine-audio
// implementation with its effect tables is its own class. Made before Global, since applying a
// profile's settings sets the bus volumes. It keeps working while the game is paused.
#include "engine/core/node.h"
#include "game/core/instance_slot.h"

namespace lk::game {

class SoundManager : public Node {
  public:
    enum class Bus { MASTER = 0, BGM = 1, SFX = 2 };

    SoundManager() : Node("SoundManager") { set_process_mode(ProcessMode::Always); }

    static SoundManager* singleton() { return InstanceSlot<SoundManager>::get(); }

    // The bus's volume as a linear factor (1.0 at 0 dB).
    virtual double get_volum(Bus bus) const = 0;
    // Sets the bus's volume to 20 * log10(linear) dB; 0 silences it.
    virtual void set_volume(Bus bus, double linear) = 0;

  private:
    InstanceSlot<SoundManager> instance_{this};
};

}  // namespace lk::game
