#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Counts the calendar days in a row on which the game was played. It decides once, when it is created.
class DailyUserChecker final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<DailyUserChecker>& type);

    /// Whether the last check was on an earlier day, or there was none.
    bool NewDay() const { return m_NewDay; }
    void SetNewDay(bool isNew) { m_NewDay = isNew; }

    /// The saved count; -1 when there is none.
    int RepeatingDays() const;
    void SetRepeatingDays(int days);

private:
    void OnCreate() override;

    void CountToday();

    /// Has the next two stand in for what the clock would give.
    bool m_OverrideData = false;
    int m_AuthoredRepeatingDays = 0;
    bool m_AuthoredNewDay = false;

    bool m_NewDay = false;
};

}  // namespace OrrinCommon::inline Utilities
