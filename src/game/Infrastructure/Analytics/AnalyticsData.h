#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace tuckaway {

class Fields;

TUCKAWAY_ENUM(AnalyticsSaveDataType, DailyCompleteCount, OrdersCompleteCount, LevelsStarted);

/// The save block "AnalyticsData".
struct AnalyticsSaveData {
    float PlaySeconds = 0;
    int DailyCompleteCount = 0;
    int OrdersCompleteCount = 0;
    int LevelsStarted = 0;

    void Describe(Fields& fields);
};

/// The analytics counters. A change is announced at most once a second, and play time alone never: it is saved along
/// with the next counter.
class AnalyticsData {
public:
    void AddCounter(AnalyticsSaveDataType type);
    /// Only `LevelsStarted` can be set; the others are ignored.
    void SetCounter(AnalyticsSaveDataType type, int count);
    void Update(float deltaTime);

    AnalyticsSaveData Data;
    Event<bool> Changed;

private:
    float _uncountedSeconds = 0;
    float _sendSeconds = 0;
    bool _innerChange = false;
};

}  // namespace tuckaway
