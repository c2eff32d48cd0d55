#pragma once
// AudioBus: one mixing bus of the audio server. A bus's sounds are scaled by its volume and by the
// volumes of the buses it sends to, up to Master, which sends nowhere.
#include <string>

namespace lk {

struct AudioBus {
    std::string name;
    std::string send;  // the bus this one feeds; empty for Master
    double volume_db = 0.0;
    bool mute = false;
};

}  // namespace lk
