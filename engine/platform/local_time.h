#pragma once
// The local date and time, for log lines and save records.
#include <ctime>
#include <string>

namespace lk {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 .. 12
    int day = 1;    // 1 .. 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalDateTime local_date_time();
// The moment in the local time zone.
LocalDateTime local_date_time(std::time_t moment);
// "YYYY-MM-DD hh:mm:ss".
std::string format_date_time(const LocalDateTime& t);

}  // namespace lk
