#pragma once
// VBoxContainer: a BoxContainer that stacks children top to bottom.
#include "engine/ui/box_container.h"

namespace lk {

class VBoxContainer : public BoxContainer {
  public:
    VBoxContainer() : VBoxContainer("VBoxContainer") {}
    explicit VBoxContainer(std::string name) : BoxContainer(true, std::move(name)) {}
};

}  // namespace lk
