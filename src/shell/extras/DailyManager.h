#pragma once

#include "common/Design.h"

namespace boutique {

/// One day of the reward board.
struct DAILY_TYPE {
    int day = 0;
    /// Its reward has been taken.
    bool open = false;
};

/// The seven-day reward board: each calendar day on which it is opened marks its next day.
class DailyManager : public engine::Singleton<DailyManager> {
public:
    DailyManager() { initDaily(); }

    /// The day of the month of the last opening; 0 for never.
    [[nodiscard]] int getDailyTime() const { return DailyTime; }
    void setDailyTime(int dayOfMonth) { DailyTime = dayOfMonth; }
    [[nodiscard]] std::vector<DAILY_TYPE>& days() { return days_; }

    /// Starts the board afresh.
    void initDaily();
    /// Marks a day, and stores the board.
    void openDaily(int day);
    /// Takes today's reward; false when it has been taken already. The store keeps only the day of the month,
    /// so the same day of a later month counts as the same day.
    bool openDailyView();

private:
    int DailyTime = 0;
    std::vector<DAILY_TYPE> days_;
};

}  // namespace boutique
