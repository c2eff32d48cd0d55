#pragma once
// UserManager: the player profiles (the list of names, the current one, a folder per profile), a child
// service of Global. This is the interface start-up uses; the implementation on the profile list file
// "current_user.ini" is its own class.
#include <string>

#include "engine/core/node.h"

namespace lk::game {

class UserManager : public Node {
  public:
    UserManager() : Node("UserManager") {}

    // Reads the profile list; false (and no profile current) when it is missing or cannot be parsed.
    virtual bool load_current_user() = 0;
    // The current profile's name; empty when no profile is current.
    virtual const std::string& curr_user_name() const = 0;
};

}  // namespace lk::game
