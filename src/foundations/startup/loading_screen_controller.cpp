/*
 * Keeps one curtain alive across scenes and lowers it after each load; Hide leaves it up a little
 * longer when it has only just been shown.
 */
#include "foundations/startup/loading_screen_controller.h"

#include "engine/core/console.h"
#include "engine/scene/scenes.h"

namespace larkwing {

void LoadingScreenController::Awake()
{
    // A later copy leaves before it subscribes.
    if (_instance)
        return node.Destroy();
    _instance = this;
    node.KeepAcrossLoads();
    Scenes::Loaded().AddListener(this, [] {
        Console::Write("Hide");
        Hide();
    });
}

void LoadingScreenController::Show()
{
    if (!_instance)
        return;
    _instance->node.SetActive(true);
    _instance->_lastShownTime = DateTime::Now();
}

void LoadingScreenController::Hide()
{
    if (!_instance)
        return;
    // A curtain up for 0.4 seconds gets 0.75 more, about 1.15 in all.
    if (DateTime::Now() - _instance->_lastShownTime >= 1)
        _instance->node.SetActive(false);
    else
        _instance->StartRoutine(_instance->HideLater());
}

Routine LoadingScreenController::HideLater()
{
    co_await Seconds(MinShowTime);
    node.SetActive(false);
}

} // namespace larkwing
