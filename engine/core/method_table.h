#pragma once
// Methods of one object callable by name with Variant arguments.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/variant.h"

namespace lk {

class MethodTable {
  public:
    using Method = std::function<Variant(const VariantList&)>;

    // A second method of the same name replaces the first.
    void add(std::string name, Method method) {
        for (auto& [n, m] : methods_) {
            if (n == name) {
                m = std::move(method);
                return;
            }
        }
        methods_.emplace_back(std::move(name), std::move(method));
    }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const Method* find(std::string_view name) const {
        for (const auto& [n, m] : methods_) {
            if (n == name)
                return &m;
        }
        return nullptr;
    }

  private:
    std::vector<std::pair<std::string, Method>> methods_;
};

}  // namespace lk
