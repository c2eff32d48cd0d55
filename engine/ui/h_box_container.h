#pragma once
// HBoxContainer: a BoxContainer that lines children up left to right.
#include "engine/ui/box_container.h"

namespace lk {

class HBoxContainer : public BoxContainer {
  public:
    HBoxContainer() : HBoxContainer("HBoxContainer") {}
    explicit HBoxContainer(std::string name) : BoxContainer(false, std::move(name)) {}
};

}  // namespace lk
