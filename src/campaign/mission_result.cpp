/*
 * Ends a battle once and carries its outcome onward. A living plane near the finish line stores
 * the treasure count and reports a win; the ending then updates the stored progress, saves, and
 * opens the slot machine if there are treasures or the result window if there are none. While the
 * ended flag stands, SetBattleScale does nothing and BattleSeconds stops counting. Both ways out
 * of the window set the clock back to 1: a restart clears the field and the flag within the scene,
 * while hiding loads the map.
 */
#include "campaign/mission_result.h"

#include "campaign/actors.h"
#include "campaign/products.h"
#include "campaign/treasures.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/log.h"
#include "foundations/startup/loading_screen_controller.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

void MissionProgress::Awake()
{
    *_current = this;
}

bool BattleOver()
{
    // A scene without a MissionProgress counts as a battle still running.
    const Ref<MissionProgress>& progress = *MissionProgress::_current;
    return progress && progress->Ended();
}

void SetBattleScale(float scale)
{
    if (BattleOver())
        return;
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(scale);
}

// At 0.25 seconds a frame, a wait of 1 ends after four frames. Frames after the battle's end are
// not counted, so a restart resumes the rest of the wait. Zero or less returns without giving up a
// frame.
Routine BattleSeconds(float seconds)
{
    // A little slack, so that a sum of frame times that should meet the wait does not need one frame more.
    for (float left = seconds; left > 1e-4f;) {
        co_await NextFrame();
        if (!BattleOver())
            left -= EngineTime::Delta();
    }
}

void MissionProgress::Init(MissionInfoContainer& info)
{
    Log::Write("MissionName " + info.Info->MissionName);
    _info = info.Info;
    // Kept so that the ending can destroy the carrier; the shared data in _info outlives it for
    // the result window.
    _infoObject = info.node;
}

void MissionProgress::CompleteMissionWithResult(bool win)
{
    // A dead plane may be hit again, and the finish may be crossed after a loss: the battle ends once.
    if (_ended)
        return;
    _ended = true;
    Log::Write("Reached Mission Finish");
    KeyValueStore& store = Services::KeyValues();
    // A loss or an empty store leaves the progress as it is.
    if (const std::string text = store.GetString(MissionMapLoader::SaveKey); win && !text.empty()) {
        try {
            auto save = Json::Read<MissionMapSaver::MissionProgressSave>(text);
            for (MissionMapSaver::MissionSave& mission : save.Missions) {
                if (!save.CurrentMissionName || mission.Name != *save.CurrentMissionName)
                    continue;
                // The won mission is stored as JustUnconquired, not as Passed.
                mission.Status = MissionNode::Statuses::JustUnconquired;
                for (MissionMapSaver::RewardSave& reward : mission.Rewards) {
                    reward.IsConditionPassed = true;
                    reward.IsObtined = false;
                }
                break;
            }
            const std::string written = Json::Write(save, Json::Form::Nullable);
            Log::Write(written);
            // Comes after the read and the rewrite, so text that cannot be read stays in the store
            // unchanged.
            store.SetString(MissionMapLoader::SaveKey, written);
        } catch (const Json::Error& error) {
            Log::Write(std::string("Mission progress unreadable: ") + error.what());
        }
    }
    // What the battle spent is in the base's stores; they must be on disk before the player can leave.
    SaveAllLoaders();
    store.Flush();
    if (HaveTreasures <= 0) {
        Log::Write("Have threasures:" + std::to_string(HaveTreasures), LogColors::Blue, 18);
        ShowResultWindow(win);
    } else {
        Log::Write("Launching slot machien!", LogColors::Blue, 18);
        StartLoterry();
    }
    if (_infoObject)
        _infoObject->Destroy();
    else
        Log::Write("We already destroyed _info object", LogColors::Yellow, 12);
    // After a restart the next ending finds no carrier and takes the logging branch, while _info
    // still serves the window.
    _infoObject = nullptr;
}

void MissionProgress::ShowResultWindow(bool win)
{
    Log::Write("Showing result window!", LogColors::Green, 16);
    // A battle opened without the map's carrier still ends with its window, when it has one.
    if (!_info && !Scenes::Find<MissionResultWindowBuilder>())
        return;
    if (!_info)
        _info = std::make_shared<MissionInfoContainer::Data>();
    // The result travels in the shared data, so it must be set before the window binds to it. From
    // here a builder has to be in the scene, as CreateWinWindow throws without one.
    _info->Win = win;
    if (Ref<MissionWinWindow> window = MissionResultWindowBuilder::CreateWinWindow(_info))
        window->node.SetLocalRotation(Quat());
}

void MissionProgress::StartLoterry()
{
    if (Ref<RaidStuffManager> stuff = Scenes::Find<RaidStuffManager>())
        stuff->ShowSlotMachine();
}

void FinishTrigger::Update()
{
    if (_isTriggered || !PlayerTransform || !Progress)
        return;
    // Only z counts, on either side of the line: at 95 against 104 the plane is 9 away and
    // finishes, however far off it is in x or y.
    if (std::abs(PlayerTransform->Position().z - node.Position().z) >= 10)
        return;
    // A wreck frozen near the line wins nothing, and leaves the line armed for the restarted battle.
    if (Ref<SwipePlayerController> plane = SwipePlayerController::Instance(); plane && plane->IsDead())
        return;
    // Must precede the ending, which chooses between slot machine and window by this number.
    if (Ref<RaidStuffManager> stuff = Scenes::Find<RaidStuffManager>())
        Progress->HaveTreasures = stuff->GetAllTreasures();
    _isTriggered = true;
    Progress->CompleteMissionWithResult(true);
    // Goes straight to the clock, because SetBattleScale ignores calls once the battle has ended.
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(0);
}

void MissionResultWindowBuilder::Awake()
{
    *_instance = this;
}

Ref<MissionWinWindow>
MissionResultWindowBuilder::CreateWinWindow(const std::shared_ptr<MissionInfoContainer::Data>& mission)
{
    Ref<MissionResultWindowBuilder> builder = *_instance;
    if (!builder)
        throw std::runtime_error("Add MissionInfoWindowsBuilder component to the scene!");
    // No template means no window and a null result, which ShowResultWindow accepts.
    if (!builder->_winWindowTemplate)
        return nullptr;
    Node& window = builder->_winWindowTemplate(builder->node);
    Ref<MissionWinWindow> bound = window.Get<MissionWinWindow>();
    if (bound)
        bound->Bind(mission);
    window.SetLocalPosition({});
    window.SetLocalScale(Vec3(0.85f));
    return bound;
}

void MissionWinWindow::Start()
{
    Swc = SwipePlayerController::Instance();
}

void MissionWinWindow::Bind(const std::shared_ptr<MissionInfoContainer::Data>& mission)
{
    // Missing mission data is shown as a loss, so the win branch can use the pointer freely.
    const bool win = mission && mission->Win;
    if (Title)
        Title->Text = win ? "Mission won" : "Mission failed";
    if (win) {
        if (RewarIcon && mission->RewardSprite)
            RewarIcon->Sprite = mission->RewardSprite;
        if (RewardText && !mission->RewardDescription.empty())
            RewardText->Text = mission->RewardDescription;
    } else {
        if (RewardImage)
            RewardImage->SetActive(false);
        if (Background && FailBack)
            Background->Sprite = FailBack;
        for (const Ref<Node>& star : Stars)
            if (star)
                star->SetActive(false);
        if (RewardParent)
            RewardParent->SetActive(false);
    }
    if (RestartButton)
        RestartButton->SetActive(!win);
    else
        Log::Write("we haven't restart button!", LogColors::Red, 12);
}

void MissionWinWindow::RestartClicked()
{
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    ClearBattleField();
    if (!Swc)
        Swc = SwipePlayerController::Instance();
    if (Swc)
        Swc->InstallPlayer();
    // The flag is cleared after the field is emptied and the plane installed, so BattleOver holds
    // throughout that work.
    if (Ref<MissionProgress> progress = Scenes::Find<MissionProgress>())
        progress->Restarted();
    Log::Write("Destroying lose go:" + node.Name);
    // Left to the end because this window sits on the node being destroyed.
    node.Destroy();
}

void MissionWinWindow::Hide()
{
    // The map and the base run on the game clock too; the battle left it frozen.
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    node.Destroy();
    LoadingScreenController::Show();
    Scenes::Load("MissionMap");
}

} // namespace larkwing
