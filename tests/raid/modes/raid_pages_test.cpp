#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "engine/input/screen.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {
namespace {

using RaidPagesTest = JourneyTest;

TEST_F(RaidPagesTest, EveryRaidPageFitsEveryScreen)
{
    Restart("Origin");
    game->StepSeconds(1);
    for (const char* page :
         {"PauseWindow", "DefeatWindow", "EnemyInfoUI", "ItemInfoUI", "GameCounter", "SlowMotionUI"}) {
        SCOPED_TRACE(page);
        UIManager::Instance()->ShowPage(page);
        game->Step(20);
        for (const Int2& shape : {Int2{360, 840}, Int2{360, 640}, Int2{360, 480}}) {
            Screen::SetSize(shape);
            game->Step();
            ExpectSoundLayout();
        }
        UIManager::Instance()->HidePage(page);
        game->Step(20);
    }
}

} // namespace
} // namespace larkwing
