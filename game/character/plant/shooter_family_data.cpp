/*
 * Reads a shooter's numbers key by key into a struct that already holds the defaults, so a bad
 * value costs only itself. Unknown keys are reported first and then passed over; a known key is
 * written into data only when its value fits. Reader does the lookups and reports, and a second
 * Reader over each ray's own map reads the rays.
 */
#include "game/character/plant/shooter_family_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk::game {

namespace {

// Keeps a reference to the map and no copy, so the map must outlive the reader. An absent key is
// no fault: the checks leave out as it was and report nothing.
class Reader {
  public:
    Reader(const VariantMap& family, PlantType kind) : family_(family), kind_(kind) {}

    void report(std::string_view key, std::string_view rule) const {
        print_error("data/characters/plants.json: kind " + std::to_string(int(kind_)) + ": shooter." +
                    std::string(key) + ": " + std::string(rule));
    }
    const Variant* find(std::string_view key) const {
        auto found = family_.find(key);
        return found == family_.end() ? nullptr : &found->second;
    }
    void positive(std::string_view key, double& out) const {
        if (const Variant* v = find(key)) {
            if (v->is_number() && v->to_real() > 0.0)
                out = v->to_real();
            else
                report(key, "expected a number above 0");
        }
    }
    void whole(std::string_view key, int& out, int from, int to) const {
        if (const Variant* v = find(key)) {
            // The fallback lies one below the range, so it fails the check by itself: from 1 it is
            // 0. The comparison is done in 64 bits, so 3000000000 is refused by the upper limit
            // and not wrapped into an int.
            const int64_t n = v->to_int(int64_t(from) - 1);
            if (v->is_number() && n >= from && n <= to)
                out = int(n);
            else
                report(key,
                       "expected a whole number from " + std::to_string(from) + " to " + std::to_string(to));
        }
    }
    static bool point(const Variant& v, Vector2& out) {
        const VariantList* list = v.get_list();
        if (!list || list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number())
            return false;
        // Written only once both parts are known to be numbers, so a failed read leaves the
        // default point whole.
        out = {(*list)[0].to_real(), (*list)[1].to_real()};
        return true;
    }

  private:
    const VariantMap& family_;
    PlantType kind_;
};

}  // namespace

ShooterFamilyData ShooterFamilyData::read(const VariantMap& family, PlantType kind) {
    // A new key has to be added here as well, or it is reported as unknown even though it is read.
    static const std::vector<std::string_view> kKeys = {
        "attack_cd", "bullet", "rays", "is_lane", "zombie_status", "attack_sfx", "muzzle", "fright_length"};
    ShooterFamilyData data;
    const Reader r(family, kind);
    for (const auto& [key, value] : family) {
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            r.report(key, "unknown key");
    }
    r.positive("attack_cd", data.attack_cd);
    // Starts as the default, so after a refused number such as 1000 the lookup below checks the
    // default kind. A number in range still needs a row in BulletTypeMap, or the default stays.
    int bullet = int(data.bullet);
    r.whole("bullet", bullet, 1, 999);
    const auto& rows = BulletRegistry::BulletTypeMap;
    if (std::any_of(rows.begin(), rows.end(),
                    [bullet](const BulletTypeRow& row) { return int(row.kind) == bullet; }))
        data.bullet = BulletType(bullet);
    else
        r.report("bullet", "no projectile kind " + std::to_string(bullet));
    if (const Variant* v = r.find("is_lane")) {
        if (const bool* b = v->get_bool())
            data.is_lane = *b;
        else
            r.report("is_lane", "expected true or false");
    }
    r.whole("zombie_status", data.zombie_status, 0, 0x7fffffff);
    if (const Variant* v = r.find("attack_sfx")) {
        if (const std::string* s = v->get_string())
            data.attack_sfx = *s;
        else
            r.report("attack_sfx", "expected a sound key");
    }
    if (const Variant* v = r.find("muzzle"); v && !Reader::point(*v, data.muzzle))
        r.report("muzzle", "expected [x, y]");
    if (const Variant* v = r.find("fright_length")) {
        if (v->is_number() && v->to_real() >= 0.0)
            data.fright_length = v->to_real();
        else
            r.report("fright_length", "expected a number from 0");
    }
    if (const Variant* v = r.find("rays")) {
        const VariantList* list = v->get_list();
        // Collected apart, so the default ray gives way only to a list that yields at least one.
        // With [5, {}] the 5 is reported and one ray of default values is kept; with [5] alone a
        // second report follows and the default list stays.
        std::vector<Ray> rays;
        for (size_t i = 0; list && i < list->size(); ++i) {
            const VariantMap* ray_map = (*list)[i].get_map();
            if (!ray_map) {
                r.report("rays", "expected objects");
                continue;
            }
            Ray ray;
            const Reader ray_reader(*ray_map, kind);
            if (const Variant* a = ray_reader.find("angle"); a && a->is_number())
                ray.angle = a->to_real();
            ray_reader.positive("length", ray.length);
            ray_reader.positive("height", ray.height);
            if (const Variant* s = ray_reader.find("start"); s && !Reader::point(*s, ray.start))
                r.report("rays", "start: expected [x, y]");
            rays.push_back(ray);
        }
        if (!list || rays.empty())
            r.report("rays", "expected a list of at least one ray");
        else
            data.rays = std::move(rays);
    }
    return data;
}

}  // namespace lk::game
