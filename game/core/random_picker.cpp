/*
 * Keeps the pool in items_ and, beside it, prob_ and alias_, which run parallel to it, so that a
 * draw costs one index and one real number whatever the pool's size. Changes edit items_ first and
 * rebuild the tables last; the batch operations pass rebuild = false to the single ones and
 * rebuild once at the end. Lookups scan from the front, so among duplicates the first one is met.
 * A draw uses the tables as they are while their length matches the pool's.
 */
#include "game/core/random_picker.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/global_utils.h"

namespace lk::game {

namespace {

// Used by both find and remove_duplicates, so that they agree on what counts as the same item.
bool same_data(const Variant& a, const Variant& b) {
    if (a.is_number() && b.is_number())
        return a.to_real() == b.to_real();
    return a == b;
}

// Quotes strings only, so that a log line tells the text "5" from the number 5.
std::string data_text(const Variant& data) {
    if (const std::string* s = data.get_string())
        return "\"" + *s + "\"";
    return data.to_string();
}

// The record with which absent data is shown: {"item_data": data}.
std::string item_record(const Variant& data) {
    return "{\"item_data\": " + data_text(data) + "}";
}

}  // namespace

RandomPicker::RandomPicker(const VariantList& items, bool check_repeat, RandomSource& random)
    : random_(&random) {
    add_items(items, true, check_repeat);
}

bool RandomPicker::add_item(const Variant& data, double weight, bool rebuild, bool check_repeat) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(weight > 0.0)) {
        print_error("道具权重必须为正数,道具: " + data.to_string() + "权重:" + Variant(weight).to_string());
        return false;
    }
    if (check_repeat && has_item(data)) {
        print_line("要添加的物品已存在，无法添加" + item_record(data));
        return false;
    }
    items_.push_back({data, weight});
    if (rebuild)
        rebuild_alias_table();
    return true;
}

int RandomPicker::add_items(const VariantList& items, bool rebuild, bool check_repeat) {
    int added = 0;
    for (const Variant& entry : items) {
        Item item;
        // Both flags are off: the table is rebuilt once after the loop, and duplicates go in one
        // sweep.
        if (read_entry(entry, item) && add_item(item.data, item.weight, false, false))
            ++added;
    }
    // The sweep covers the whole pool, so older duplicates go too and the result can be negative:
    // adding 7 to a pool of 5, 5, 5 gives 1 - 2 = -1.
    const int dropped = check_repeat ? remove_duplicates() : 0;
    // Each count is tested by itself, since their difference can be 0 for a changed pool: 7 comes
    // in while an old second 5 goes.
    if (rebuild && (added > 0 || dropped > 0))
        rebuild_alias_table();
    return added - dropped;
}

bool RandomPicker::remove_item(const Variant& data, bool rebuild) {
    const int i = find(data);
    if (i < 0) {
        print_line("要删除的物品不存在" + item_record(data));
        return false;
    }
    // Later items move down one place, so indices held in the old alias table no longer fit.
    items_.erase(items_.begin() + i);
    if (rebuild)
        rebuild_alias_table();
    return true;
}

int RandomPicker::remove_items(const VariantList& data_list, bool rebuild) {
    int removed = 0;
    for (const Variant& data : data_list)
        removed += remove_item(data, false) ? 1 : 0;
    if (rebuild && removed > 0)
        rebuild_alias_table();
    return removed;
}

bool RandomPicker::update_item_weight(const Variant& data, double new_weight, bool rebuild) {
    if (!(new_weight > 0.0)) {
        print_error("权重必须为正数：" + data.to_string());
        return false;
    }
    const int i = find(data);
    if (i < 0) {
        print_line("要更新的物品不存在：" + data.to_string());
        return false;
    }
    // The pool's size stays the same, so a later draw cannot notice this change: without a rebuild
    // the old chances hold.
    items_[size_t(i)].weight = new_weight;
    if (rebuild)
        rebuild_alias_table();
    return true;
}

int RandomPicker::update_items_weights(const VariantList& items, bool rebuild) {
    int updated = 0;
    for (const Variant& entry : items) {
        Item item;
        if (read_entry(entry, item) && update_item_weight(item.data, item.weight, false))
            ++updated;
    }
    if (rebuild && updated > 0)
        rebuild_alias_table();
    return updated;
}

double RandomPicker::get_item_weight(const Variant& data) const {
    const int i = find(data);
    if (i < 0) {
        print_line("要获取权重的物品不存在" + item_record(data));
        return -1.0;
    }
    return items_[size_t(i)].weight;
}

std::vector<RandomPicker::Item> RandomPicker::get_items_weights(const VariantList& data_list) const {
    std::vector<Item> found;
    for (const Variant& data : data_list) {
        const double weight = get_item_weight(data);
        // Stored weights are positive, so a negative one can only mean absent data.
        if (weight >= 0.0)
            found.push_back({data, weight});
    }
    return found;
}

Variant RandomPicker::get_random_item(bool should_remove) {
    if (items_.empty())
        return {};
    // Equal lengths also guarantee that an index taken from the tables lies within the pool.
    if (prob_.size() != items_.size())
        rebuild_alias_table();
    if (prob_.empty())
        return {};  // the table could not be built (reported)
    size_t i = random_->index(items_.size());
    // Weights 1 and 3 give prob_[0] = 0.5 with alias 1: index 0 comes up half the time and is kept
    // in half of those, a chance of 0.25. An entry of 1.0 keeps its index, since randf stays below
    // 1.
    if (random_->randf() >= prob_[i])
        i = size_t(alias_[i]);
    // Taken before the erase, after which i names the next item or none.
    Variant data = items_[i].data;
    if (should_remove) {
        items_.erase(items_.begin() + std::ptrdiff_t(i));
        rebuild_alias_table();
        // For the last item pool_emptied goes out before item_picked; the item is already gone by
        // then, so handlers see the empty pool.
        if (items_.empty())
            pool_emptied.emit();
    }
    item_picked.emit(data);
    return data;
}

// Scales the weights to a mean of 1, then fills each slot with one item or two. Weights 1, 1, 4
// scale to 0.5, 0.5, 2: the first two slots keep their item at 0.5 and otherwise give the third,
// whose chance is (0.5 + 0.5 + 1) / 3 = 2/3.
void RandomPicker::rebuild_alias_table() {
    const size_t n = items_.size();
    prob_.assign(n, 0.0);
    alias_.assign(n, 0);
    total_weight_ = 0.0;
    if (n == 0)
        return;
    for (const Item& item : items_)
        total_weight_ += item.weight;
    // Empty tables tell get_random_item to give null; the items stay, and the next draw tries
    // again.
    if (!GlobalUtils::assert_or_report(total_weight_ > 0.0, "总权重必须为正数，无法构建别名表")) {
        prob_.clear();
        alias_.clear();
        return;
    }
    std::vector<double> scaled(n);
    std::vector<int> under;
    std::vector<int> over;
    for (size_t i = 0; i < n; ++i) {
        scaled[i] = items_[i].weight * double(n) / total_weight_;
        (scaled[i] >= 1.0 ? over : under).push_back(int(i));
    }
    while (!under.empty() && !over.empty()) {
        const int u = under.back();
        under.pop_back();
        const int o = over.back();
        over.pop_back();
        prob_[size_t(u)] = scaled[size_t(u)];
        alias_[size_t(u)] = o;
        // Item o pays for the room left in u's slot, 1 - scaled[u]; it may fall below 1 by that
        // and then needs a partner itself.
        scaled[size_t(o)] += scaled[size_t(u)] - 1.0;
        (scaled[size_t(o)] < 1.0 ? under : over).push_back(o);
    }
    // What is left stands at 1 up to rounding: it keeps itself.
    for (auto* rest : {&over, &under}) {
        while (!rest->empty()) {
            const int i = rest->back();
            rest->pop_back();
            prob_[size_t(i)] = 1.0;
            alias_[size_t(i)] = i;
        }
    }
}

// Does not emit pool_emptied; only a draw does.
void RandomPicker::clear() {
    items_.clear();
    prob_.clear();
    alias_.clear();
    total_weight_ = 0.0;
}

int RandomPicker::remove_duplicates() {
    std::vector<Item> kept;
    kept.reserve(items_.size());
    for (Item& item : items_) {
        bool seen = false;
        // Compared with kept, not with items_, whose earlier entries have been moved from.
        for (const Item& k : kept)
            seen = seen || same_data(k.data, item.data);
        if (!seen)
            kept.push_back(std::move(item));
    }
    const int dropped = int(items_.size() - kept.size());
    items_ = std::move(kept);
    return dropped;
}

int RandomPicker::find(const Variant& data) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (same_data(items_[i].data, data))
            return int(i);
    }
    return -1;
}

// Leaves out untouched on failure. The weight's sign is not judged here but in add_item and
// update_item_weight.
bool RandomPicker::read_entry(const Variant& entry, Item& out) {
    if (const VariantList* pair = entry.get_list()) {
        if (pair->size() < 2) {
            print_error("Invalid array format: " + entry.to_string());
            return false;
        }
        out = {(*pair)[0], (*pair)[1].to_real()};
        return true;
    }
    if (const VariantMap* record = entry.get_map()) {
        auto data = record->find("data");
        auto weight = record->find("weight");
        if (data == record->end() || weight == record->end()) {
            print_error("Invalid dictionary format: " + entry.to_string());
            return false;
        }
        out = {data->second, weight->second.to_real()};
        return true;
    }
    print_error("Unsupported item type: " + entry.to_string());
    return false;
}

}  // namespace lk::game
