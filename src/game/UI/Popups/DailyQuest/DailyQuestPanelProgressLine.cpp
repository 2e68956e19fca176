/*
 * Lays out a row of day milestones on a bar and fills it up to the current day. Init sets up the
 * points and listens to their events, then starts a coroutine that reads their screen positions a
 * frame later and sets the slider. A press on a point comes back here with its index, which picks
 * the rewards and the place for the gift bubble.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLine.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Popups/DailyQuest/DailyQuestGiftRewardPanel.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLinePoint.h"

namespace tuckaway {

void DailyQuestPanelProgressLine::Describe(Fields& fields)
{
    fields("_slider", _slider);
    fields("_sliderText", _sliderText);
    fields("_points", _points);
    fields("_nullPointTransform", _nullPointTransform);
    fields("_pointer", _pointer);
    fields("_giftRewardPanel", _giftRewardPanel);
}

void DailyQuestPanelProgressLine::Init(std::span<const DailyQuestRewards> rewards, int currentDay)
{
    const int activePoints = static_cast<int>(std::min(rewards.size(), _points.size()));
    for (int index = 0; index < std::ssize(_points); ++index) {
        DailyQuestPanelProgressLinePoint& point = *_points[index];
        point.Show(index < activePoints);
        if (index < activePoints) {
            point.Init(rewards[index], currentDay >= rewards[index].DayId, index);
            point.ShowRewardInfo.Subscribe(this, &DailyQuestPanelProgressLine::PointOnShowRewardInfo);
        }
    }
    FillOnceLaidOut(activePoints, currentDay);
}

void DailyQuestPanelProgressLine::Hide()
{
    _giftRewardPanel->Hide();
}

Task<> DailyQuestPanelProgressLine::FillOnceLaidOut(int activePoints, int currentDay)
{
    // Positions are read only after this wait, so points that Init has just switched on have had a
    // frame to be laid out.
    co_await NextFrame();
    _sliderText->SetNumber(currentDay);
    _pointer->SetActive(currentDay != 0);

    const float start = _nullPointTransform->Position().x;
    float previousX = start;
    int previousDay = 0;
    for (const auto& point : std::span(_points).first(activePoints)) {
        if (point->DayId() != 0 && point->DayId() >= currentDay) {
            const float part = InverseLerp(static_cast<float>(previousDay), static_cast<float>(point->DayId()),
                                           static_cast<float>(currentDay));
            // The day's share between two points becomes a screen x, then a share of the whole
            // bar. With the start at 100, day 5 at 200 and the last point, day 10, at 500, day 7
            // gives 0.4, x 320 and a value of 0.55.
            _slider->SetValue(
                InverseLerp(start, _points[activePoints - 1]->GetX(), Lerp(previousX, point->GetX(), part)));
            break;
        }
        previousX = point->GetX();
        previousDay = point->DayId();
    }
}

void DailyQuestPanelProgressLine::PointOnShowRewardInfo(int indexId, bool show)
{
    if (!show) {
        Hide();
        return;
    }
    const DailyQuestPanelProgressLinePoint& point = *_points[indexId];
    // The first point gives 1, the last of all slots -1 and the others 0.
    const int offset = indexId == 0 ? 1 : indexId >= std::ssize(_points) - 1 ? -1 : 0;
    _giftRewardPanel->Init(point.Rewards(), {point.GetX(), _giftRewardPanel->GetNode().Position().y}, offset);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgressLine);

}  // namespace tuckaway
