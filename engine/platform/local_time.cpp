/*
 * Splits a moment, by default the present one, into local calendar fields and writes such fields
 * as text.
 */
#include "engine/platform/local_time.h"

#include <cstdio>

namespace lk {

LocalDateTime local_date_time() {
    return local_date_time(std::time(nullptr));
}

LocalDateTime local_date_time(std::time_t moment) {
    std::tm tm{};
    // On failure the caller gets the defaults, 1970-01-01 00:00:00.
    if (!localtime_r(&moment, &tm))
        return {};
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string format_date_time(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace lk
