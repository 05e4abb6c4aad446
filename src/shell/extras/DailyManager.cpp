/*
 * Advances the reward board by at most one day per call, after comparing today's day of the month
 * with that of the last opening.
 */
#include "shell/extras/DailyManager.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "shell/LocalManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kDayCount = 7;

int localDayOfMonth() {
    const std::time_t now = wallClock();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace

void DailyManager::initDaily() {
    days_.clear();
    for (int day = 1; day <= kDayCount; ++day) {
        days_.push_back({.day = day});
    }
}

void DailyManager::openDaily(int day) {
    for (DAILY_TYPE& record : days_) {
        if (record.day == day) record.open = true;
    }
    LocalManager::getInstance().writeLocal_Daily();
}

bool DailyManager::openDailyView() {
    // Today replaces the old value even when the answer is false.
    const int lastOpened = std::exchange(DailyTime, localDayOfMonth());
    if (lastOpened == DailyTime) return false;
    if (lastOpened == 0) {
        openDaily(1);
        return true;
    }
    // Emptying a full board guarantees that the search below finds a day: after day 7 comes day 1
    // again.
    if (std::ranges::all_of(days_, &DAILY_TYPE::open)) initDaily();
    openDaily(std::ranges::find(days_, false, &DAILY_TYPE::open)->day);
    return true;
}

}  // namespace boutique
