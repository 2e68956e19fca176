/*
 * Shows one requested item as a picture with either a counter or a complete mark. Init passes the
 * numbers to InitCounter, which picks one of the two; ShowCompleteMark and ShowCounter each switch
 * the other off, so they don't appear together. Show and Hide turn the whole node on and off and
 * leave that choice alone.
 */
#include "game/UI/Popups/Orders/OrderCardFindIcon.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

void OrderCardFindIcon::Describe(Fields& fields)
{
    fields("_iconImage", _iconImage);
    fields("_countTxt", _countTxt);
    fields("_mark", _mark);
    fields("_counter", _counter);
}

void OrderCardFindIcon::Init(Sprite sprite, int count, int collect, bool started)
{
    InitCounter(count, collect, started);
    _iconImage->SetSprite(sprite);
}

void OrderCardFindIcon::InitCounter(int count, int collect, bool started)
{
    // Having 5 of 5 gives the mark whether or not the order is started.
    if (count == collect) {
        ShowCompleteMark();
        return;
    }
    _countTxt->SetText(started ? FractionText(collect, count) : std::to_string(count));
    ShowCounter();
}

void OrderCardFindIcon::ShowCompleteMark()
{
    _mark->SetActive(true);
    _counter->SetActive(false);
}

void OrderCardFindIcon::ShowCounter()
{
    _mark->SetActive(false);
    _counter->SetActive(true);
}

void OrderCardFindIcon::Show()
{
    GetNode().SetActive(true);
}

void OrderCardFindIcon::Hide()
{
    GetNode().SetActive(false);
}

TUCKAWAY_COMPONENT(OrderCardFindIcon);

}  // namespace tuckaway
