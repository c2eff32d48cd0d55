#pragma once
// A scene tree driven by hand, with a record of what hooks ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"

namespace lk::test {

class TreeTest : public ::testing::Test {
  protected:
    std::vector<std::string> events;  // declared first: nodes still write to it while the tree closes
    SceneTree tree;
    HeadlessDriver driver{tree};

    Node* root() { return tree.root(); }
};

}  // namespace lk::test
