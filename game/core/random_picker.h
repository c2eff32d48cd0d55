#pragma once
// RandomPicker: draws one item from a pool of weighted items, each with a chance proportional to its
// weight, in constant time per draw (Vose's alias method). A plain object its owner keeps; draws come
// from the game's RandomSource.
//
// Items are (data, weight) with data any Variant (the game uses kind numbers; numbers compare by value,
// so 5 and 5.0 are the same data) and a positive weight. Input lists take entries of two forms: a pair
// list [data, weight, ...] or a map {"data": .., "weight": ..}; other entries are reported and skipped.
// Operations given rebuild = false leave the alias table as it was, so draws keep the old chances until
// rebuild_alias_table(). A draw after the pool's size changed without a rebuild rebuilds first.
// Refusals print a line (weights on the error log, absent items on the console) and change nothing.
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/core/random_source.h"

namespace lk::game {

class RandomPicker {
  public:
    struct Item {
        Variant data;
        double weight = 0.0;
    };

    // Adds the items as add_items with rebuild and the given check_repeat.
    explicit RandomPicker(const VariantList& items = {}, bool check_repeat = true,
                          RandomSource& random = RandomSource::global());

    // Refuses a weight <= 0 and, with check_repeat, data already in the pool.
    bool add_item(const Variant& data, double weight, bool rebuild = true, bool check_repeat = true);
    // Appends every valid entry with a positive weight, then (with check_repeat) drops duplicates.
    // Returns the number added less the duplicates dropped.
    int add_items(const VariantList& items, bool rebuild = true, bool check_repeat = true);
    bool remove_item(const Variant& data, bool rebuild = true);
    int remove_items(const VariantList& data_list, bool rebuild = true);
    bool update_item_weight(const Variant& data, double new_weight, bool rebuild = true);
    // Entries as for add_items; returns how many weights were updated.
    int update_items_weights(const VariantList& items, bool rebuild = true);
    // The weight of the first item with that data, or -1.0 when there is none.
    double get_item_weight(const Variant& data) const;
    // The weights of the data present, in the order asked.
    std::vector<Item> get_items_weights(const VariantList& data_list) const;

    // The data of one item drawn by weight, or null when the pool is empty.
    Variant get_random_item(bool should_remove = false);

    void rebuild_alias_table();
    void clear();
    int get_remaining_count() const { return int(items_.size()); }
    const std::vector<Item>& get_all_items() const { return items_; }
    bool is_empty() const { return items_.empty(); }
    bool has_item(const Variant& data) const { return find(data) >= 0; }
    // Keeps the first item of each data in pool order; returns how many were dropped. No rebuild.
    int remove_duplicates();

    // The alias table as last built: the chance to keep each drawn index, and its alias.
    const std::vector<double>& alias_probabilities() const { return prob_; }
    const std::vector<int>& alias_indices() const { return alias_; }
    double total_weight() const { return total_weight_; }

    Signal<const Variant&> item_picked;
    Signal<> pool_emptied;

  private:
    int find(const Variant& data) const;
    // Reads one input entry; reports and gives false for an invalid one.
    static bool read_entry(const Variant& entry, Item& out);

    RandomSource* random_;
    std::vector<Item> items_;
    std::vector<double> prob_;
    std::vector<int> alias_;
    double total_weight_ = 0.0;
};

}  // namespace lk::game
