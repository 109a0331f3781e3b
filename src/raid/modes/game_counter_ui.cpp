/*
 * Shows up to three number nodes in turn and then gives the raid back, in a way chosen by the
 * reason stored under "CounterFrom". CountForStart hides the defeat and pause pages and starts the
 * routine, which calls ProcessUITurnOn before the first number and ProcessLevelTurnOn after the
 * last. After a pause only the sound, clock, page and cursor come back; after a death the driver
 * resets the plane before the count and sets the raid playing after it.
 */
#include "raid/modes/game_counter_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/raid_partners.h"

namespace larkwing {
namespace {

std::string CounterFrom()
{
    // Read anew at both ends of the count, so the stored value has to stay the same while the
    // numbers run.
    return Services::KeyValues().GetString("CounterFrom", "none");
}

void NoneState(const std::string& /*from*/)
{
    Log::Write("There is none state from %NONE%", LogColors::Red, 18);
}

} // namespace

void GameCounterUI::CountForStart(int)
{
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        pages->HidePage("DefeatWindow");
        pages->HidePage("PauseWindow");
    }
    HideAllNubmers();
    // Once at a time: a second show restarts the numbers.
    counting_.Stop();
    counting_ = StartRoutine(Count());
}

void GameCounterUI::HideAllNubmers()
{
    for (const Ref<Node>& number : Numbers)
        if (number)
            number->SetActive(false);
}

Routine GameCounterUI::Count()
{
    HideAllNubmers();
    ProcessUITurnOn();
    // A missing node still takes its turn in time, while a shorter list shortens the count. With
    // an empty list the raid goes on at once.
    for (size_t i = 0; i < 3 && i < Numbers.size(); ++i) {
        HideAllNubmers();
        if (Numbers[i])
            Numbers[i]->SetActive(true);
        co_await Seconds(DeltaBetweenNubmers);
    }
    ProcessLevelTurnOn();
}

void GameCounterUI::ProcessUITurnOn()
{
    const std::string from = CounterFrom();
    const Ref<UIManager> pages = UIManager::Instance();
    if (from == "pause" || from == "continue") {
        if (pages)
            pages->ShowPage("IngameUI");
        if (from == "continue")
            if (const Ref<GameManager> driver = GameManager::Instance())
                driver->MakeBaseContinueActions();
    } else {
        NoneState(from);
    }
}

void GameCounterUI::ProcessLevelTurnOn()
{
    const std::string from = CounterFrom();
    const Ref<UIManager> pages = UIManager::Instance();
    if (from == "pause") {
        // The raid may have ended while the numbers ran, as it does for a plane already going down: its result stays.
        if (const Ref<GameManager> driver = GameManager::Instance(); driver && driver->ReturnToResult()) {
            if (pages)
                pages->HidePage("GameCounter");
            // Leaves before the clock is started and the in-game page shown, either of which would
            // disturb the result.
            return;
        }
        const Ref<SFXManager> sound = SFXManager::Instance();
        const Ref<DataManager> data = DataManager::Instance();
        if (sound && data)
            sound->SoundVolume = data->saveData.SoundVolume;
        if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
            clock->SetScale(1);
        if (pages) {
            pages->HidePage("PauseWindow");
            pages->ShowPage("IngameUI");
        }
        if (partners::UsesMouse())
            Input::SetCursorLocked(true);
        if (const Ref<GameManager> driver = GameManager::Instance())
            driver->UnpausedGame();
    } else if (from == "continue") {
        if (const Ref<GameManager> driver = GameManager::Instance())
            driver->ProcessContinueResult();
    } else {
        NoneState(from);
    }
    // Reached for an unknown reason too, so the counter page does not stay up over the raid.
    if (pages)
        pages->HidePage("GameCounter");
}

} // namespace larkwing
