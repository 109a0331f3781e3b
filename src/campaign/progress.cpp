/*
 * Runs the campaign map: it keeps the mission nodes and their save record, opens a mission window
 * on a tap and sends the chosen mission into its battle. MissionMapLoader announces itself through
 * its static Init event; the progress controller answers by registering itself and asking for a
 * load, which writes the stored flags back into the nodes. A tap goes from MissionsSelector to
 * MissionInfoWindowsBuilder, whose window passes its mission to StartMission. That call creates a
 * carrier node that survives the scene load and hands its data to the battle's MissionProgress.
 */
#include "campaign/progress.h"

#include "base/tap_selector.h"
#include "campaign/mission_result.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "engine/ui/widgets.h"
#include "foundations/log.h"
#include "foundations/startup/loading_screen_controller.h"

namespace larkwing {

void MissionProgressController::Start()
{
    // The list must be filled before the loader announces itself, because OnLoaderInit asks for
    // the load and Load looks up each saved record in Missions.
    Missions = Scenes::FindAll<MissionNode>();
    MissionMapLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
}

void MissionProgressController::OnDestroy()
{
    MissionMapLoader::Init->RemoveListener(this);
}

void MissionProgressController::OnLoaderInit(ILoader& loader)
{
    Log::Write("Mission progress loader " + std::to_string(reinterpret_cast<uintptr_t>(&loader)));
    // Registration comes before Load, so that this controller is among the items the load fills.
    loader.AddLoadedItem(this, MissionMapLoader::SaveKey);
    loader.Load();
    _loader = &loader;
    // A second handle to the same loader, held as an Object; the cast gives null for a loader that
    // is not one.
    _loaderObject = dynamic_cast<Object*>(&loader);
}

MissionInfoContainer& MissionProgressController::CreateMissioninfoContainer(MissionNode& mission)
{
    Node& carrier = Scenes::CreateNode("MissionInoContainer");
    MissionInfoContainer& container = carrier.Add<MissionInfoContainer>().Init(mission);
    // Without this the carrier would go with the map scene, and its listener would have nothing
    // left to deliver.
    carrier.KeepAcrossLoads();
    return container;
}

void MissionProgressController::StartMission(MissionNode& mission)
{
    CreateMissioninfoContainer(mission);
    CurrentMission = mission.Name + mission.GetId();
    // Saving comes after CurrentMission is set, since Build copies that name into the record, and
    // before the load that takes the map's nodes away.
    if (Ref<OnDestroyLoaderBehaviour> saver = Scenes::Find<OnDestroyLoaderBehaviour>())
        saver->SaveAll();
    LoadingScreenController::Show();
    Scenes::LoadAsync(mission.MissionSceneName);
}

void MissionMapLoader::Initialize()
{
    // RewardBase listens to this event as well and registers its two flags, which Build and Load
    // then reach by name through this loader.
    Init->Invoke(*this);
}

void MissionMapLoader::Update()
{
    if (Input::DevPressed(Key::S))
        Save();
}

// Writes one entry per living node, in the order of Missions. Name plus id is the key by which
// Load finds the node again, so missions that share a name are told apart by their ids.
MissionMapSaver::MissionProgressSave MissionMapLoader::Build(MissionProgressController& controller)
{
    MissionMapSaver::MissionProgressSave save;
    save.CurrentMissionName = controller.CurrentMission;
    for (const Ref<MissionNode>& mission : controller.Missions) {
        if (!mission)
            continue;
        MissionMapSaver::MissionSave record;
        record.Name = mission->Name + mission->GetId();
        record.Available = mission->Available;
        record.Status = mission->Status;
        record.Unconquirabel = mission->IsUnconquirable;
        // The flags are asked for under the names that RewardBase registers; any_cast throws if
        // the value that comes back is not a bool.
        for (const Ref<RewardBase>& reward : mission->Rewards())
            if (reward)
                record.Rewards.push_back({std::any_cast<bool>(GetLoadedObject(reward.Get(), "IsObtained")),
                                          std::any_cast<bool>(GetLoadedObject(reward.Get(), "IsConditionPassed"))});
        save.Missions.push_back(std::move(record));
    }
    return save;
}

std::optional<std::string> MissionMapLoader::Save(ILoadable& item)
{
    auto* controller = dynamic_cast<MissionProgressController*>(&item);
    // An item of another type yields no document at all, rather than an empty one.
    if (!controller)
        return std::nullopt;
    return Json::Write(Build(*controller), Json::Form::Nullable);
}

// Applies a stored record to the nodes on the map. Empty text changes nothing, and a node that the
// record does not name keeps its present values.
void MissionMapLoader::Load(const std::string& text, ILoadable& item)
{
    auto* controller = dynamic_cast<MissionProgressController*>(&item);
    if (!controller || text.empty())
        return;
    const auto save = Json::Read<MissionMapSaver::MissionProgressSave>(text);
    for (const MissionMapSaver::MissionSave& saved : save.Missions) {
        // Nodes are matched by key and not by position, so the map may list them in another order.
        // A saved mission without a node here is passed over.
        const auto match = std::ranges::find_if(controller->Missions, [&](const Ref<MissionNode>& mission) {
            return mission && mission->Name + mission->GetId() == saved.Name;
        });
        if (match == controller->Missions.end())
            continue;
        MissionNode& mission = **match;
        mission.Available = saved.Available;
        // A status that no node has leaves the node as the map opens it.
        if (saved.Status >= MissionNode::Statuses::Closed && saved.Status <= MissionNode::Statuses::JustUnconquired)
            mission.Status = saved.Status;
        mission.IsUnconquirable = saved.Unconquirabel;
        std::vector<Ref<RewardBase>>& rewards = mission.Rewards();
        // The loop stops at the shorter list: with three rewards on the node and two saved
        // entries, the first two are filled and the third keeps its flags.
        for (size_t i = 0; i < rewards.size() && i < saved.Rewards.size(); ++i) {
            if (!rewards[i])
                continue;
            SetLoadedObject(rewards[i].Get(), "IsObtained", std::any(saved.Rewards[i].IsObtined));
            SetLoadedObject(rewards[i].Get(), "IsConditionPassed", std::any(saved.Rewards[i].IsConditionPassed));
        }
    }
}

void MissionMapLoader::CheckDocument(const std::string& text) const
{
    // The parsed value is dropped; what matters is whether Read accepts the text as the same type
    // that Load uses.
    Json::Read<MissionMapSaver::MissionProgressSave>(text);
}

// Copies the mission's data, because the node itself goes with the map scene, and then waits for
// the next scene to load.
MissionInfoContainer& MissionInfoContainer::Init(MissionNode& mission)
{
    Info->MissionName = mission.Name;
    Info->MissionDescription = mission.Description;
    Info->MissionType = mission.Type;
    Info->MissionStatus = mission.Status;
    // Just the first reward travels to the battle. Without one the reward fields keep their
    // defaults: no picture, empty text and Types::Default.
    if (!mission.Rewards().empty() && mission.Rewards().front()) {
        const RewardBase& reward = *mission.Rewards().front();
        Info->RewardSprite = reward.Sprite;
        Info->RewardDescription = reward.Description;
        Info->RewardType = reward.Type;
    }
    Scenes::Loaded().AddListener(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    return *this;
}

void MissionInfoContainer::OnSceneLoaded(const std::string& /*scene*/)
{
    // Finding a MissionProgress means that the battle is there to take the data; this method does
    // not destroy the carrier in that case.
    if (Ref<MissionProgress> progress = Scenes::Find<MissionProgress>()) {
        progress->Init(*this);
        return;
    }
    // A battle left without a result brings its carrier back; nothing will take it, so it goes.
    node.Destroy();
}

void MissionInfoContainer::OnDestroy()
{
    // The carrier lives across scenes, so its subscription has to end with the carrier and not
    // with a scene.
    Scenes::Loaded().RemoveListener(this);
}

void OnDestroyLoaderBehaviour::SaveAll()
{
    SaveAllLoaders();
    Log::Write("SaveAll");
}

void MissionsSelector::Update()
{
    const std::span touches = Input::Touches();
    // While there is a touch the mouse branch is not reached, so a touch that is also reported as
    // a mouse click cannot select twice. Only the first touch counts.
    if (!touches.empty()) {
        const Touch& touch = touches[0];
        if (touch.Phase == TouchPhase::Began) {
            _lastDownTime = EngineTime::Now();
            _startPointerPosition = touch.Position;
        } else if (touch.Phase == TouchPhase::Ended) {
            Released(touch.Position);
        }
        return;
    }
    if (Input::Pressed(MouseButton::Left)) {
        _lastDownTime = EngineTime::Now();
        _startPointerPosition = Input::PointerPosition();
    } else if (Input::Released(MouseButton::Left)) {
        Released(Input::PointerPosition());
    }
}

void MissionsSelector::Released(Vec2 position)
{
    // A negative time means that no press has been seen yet. With the default of 0.35 seconds, a
    // press at 10.0 released at 10.3 is a tap, and one released at 10.4 is not.
    if (_lastDownTime < 0 || !(EngineTime::Now() < _lastDownTime + _tapDuration))
        return;
    // A pointer that moved further than the limit was dragging, not tapping; a move of exactly the
    // limit still counts as a tap.
    if (Length(_startPointerPosition - position) <= _deltaDistance)
        Tap();
}

void MissionsSelector::Tap()
{
    selectiveTag = "MapNode";
    if (!_uiController)
        _uiController = Scenes::Find<FarmInfoUIController>();
    // An open window swallows the tap, so a second window cannot open on top of it.
    if (!_uiController || _uiController->IsWindowShown)
        return;
    const Ref<Node> hit = NodeUnderPointer();
    // Nothing under the pointer leaves the selection as it is, while a hit outside a tagged
    // MapNode clears it.
    if (!hit)
        return;
    Ref<MapNode> found = hit->GetInParent<MapNode>();
    if (!found || found->node.Tag != selectiveTag) {
        HideSelection();
        return;
    }
    HideSelection();
    // Must be set before OnSelectByTap, since ShowSelection takes the marker's position from it.
    selctedObject = found;
    OnSelectByTap(*found);
}

void MissionsSelector::OnSelectByTap(MapNode& node)
{
    ShowSelection();
    // A MapNode without a MissionNode on the same node is marked but opens no window.
    if (Ref<MissionNode> mission = node.node.Get<MissionNode>())
        MissionInfoWindowsBuilder::Create(*mission);
}

void MissionsSelector::ShowSelection()
{
    if (!_selection)
        return;
    _selection->SetActive(true);
    if (selctedObject)
        _selection->SetPosition(selctedObject->node.Position());
}

void MissionsSelector::HideSelection()
{
    if (_selection)
        _selection->SetActive(false);
}

// The builder that woke last is the one that Create uses.
void MissionInfoWindowsBuilder::Awake()
{
    *_instance = this;
}

void MissionInfoWindowsBuilder::Start()
{
    _uiController = Scenes::Find<FarmInfoUIController>();
}

// Builds the window under the builder's node, binds it to the mission and blocks the map until the
// window is destroyed.
MissionWindow& MissionInfoWindowsBuilder::Create(MissionNode& mission)
{
    Ref<MissionInfoWindowsBuilder> builder = *_instance;
    if (!builder)
        throw std::runtime_error("Add MissionInfoWindowsBuilder component to the scene!");
    const auto& build =
        mission.Status == MissionNode::Statuses::Passed ? builder->_windowPassedTemplate : builder->_windowTemplate;
    Node& window = build(builder->node);
    MissionWindow& bound = *window.Get<MissionWindow>();
    // The window can outlive the builder, so the callback checks its reference before using it.
    bound.Bind(mission, [builder] {
        if (builder)
            builder->OnWindowDestroy();
    });
    if (builder->_blockMask)
        builder->_blockMask->SetActive(true);
    // This flag is what makes MissionsSelector ignore taps; OnWindowDestroy must clear it, or the
    // map would stay deaf to them.
    if (builder->_uiController)
        builder->_uiController->IsWindowShown = true;
    window.SetLocalPosition({});
    window.SetLocalScale(Vec3(0.85f));
    return bound;
}

void MissionInfoWindowsBuilder::OnWindowDestroy()
{
    if (_blockMask)
        _blockMask->SetActive(false);
    if (_uiController)
        _uiController->IsWindowShown = false;
}

void MissionWindow::Start()
{
    _progressController = Scenes::Find<MissionProgressController>();
}

namespace {

// A missing picture leaves the image as the template made it instead of blanking it.
void Show(const Ref<Image>& image, const PicturePtr& picture)
{
    if (image && picture)
        image->Sprite = picture;
}

// The three known building kinds are described by what they yield. Anything else lists its
// rewards: descriptions "Gold" and "Iron" give "Gold, Iron", and no text at all gives "No reward".
std::string RewardWords(MissionNode& mission)
{
    if (mission.IsBuilding())
        if (Ref<BuildingBase> building = mission.node.Get<BuildingBase>())
            switch (building->Type) {
            case BuildingTypes::GoldMine:
                return "Hold it and it digs gold";
            case BuildingTypes::IronMine:
                return "Hold it and it digs iron";
            case BuildingTypes::Village:
                return "Hold it and rebels join you";
            default:
                break;
            }
    std::string words;
    for (const Ref<RewardBase>& reward : mission.Rewards())
        if (reward && !reward->Description.empty())
            words += (words.empty() ? "" : ", ") + reward->Description;
    return words.empty() ? "No reward" : words;
}

} // namespace

// Fills whichever widgets the template provides; each one is checked, so a template may leave some
// out.
void MissionWindow::Bind(MissionNode& mission, std::function<void()> onDestroy)
{
    _mission = mission;
    _onDestroyAction = std::move(onDestroy);
    if (_missionName)
        _missionName->Text = mission.Name;
    if (_description)
        _description->Text = mission.Description;
    using Statuses = MissionNode::Statuses;
    // A passed mission can be played again, so it shows the start button too. A status other than
    // Opened, Passed or Closed shows neither the button nor the locked text.
    if (StartButton)
        StartButton->node.SetActive(mission.Status == Statuses::Opened || mission.Status == Statuses::Passed);
    if (LockedText)
        LockedText->node.SetActive(mission.Status == Statuses::Closed);
    if (_difficultyText)
        _difficultyText->Text = mission.Type == MissionNode::Types::Easy  ? "Easy"
                                : mission.Type == MissionNode::Types::Mid ? "Middle"
                                                                          : "Hard";
    if (_rewardText)
        _rewardText->Text = RewardWords(mission);
    switch (mission.Type) {
    case MissionNode::Types::Easy:
        Show(_difficultyImage, _easy);
        break;
    case MissionNode::Types::Mid:
        Show(_difficultyImage, _normal);
        break;
    case MissionNode::Types::Hard:
        Show(_difficultyImage, _hard);
        break;
    }
    // A building takes both pictures from its kind, and an unlisted kind keeps the template's.
    // Other missions show the battle picture and the first reward's sprite.
    if (mission.IsBuilding()) {
        if (Ref<BuildingBase> building = mission.node.Get<BuildingBase>()) {
            switch (building->Type) {
            case BuildingTypes::IronMine:
                Show(_missionType, _ironMine), Show(_rewardType, _iron);
                break;
            case BuildingTypes::Village:
                Show(_missionType, _village), Show(_rewardType, _rebels);
                break;
            case BuildingTypes::GoldMine:
                Show(_missionType, _goldMine), Show(_rewardType, _gold);
                break;
            default:
                break;
            }
        }
    } else {
        Show(_missionType, _battle);
        if (!mission.Rewards().empty() && mission.Rewards().front())
            Show(_rewardType, mission.Rewards().front()->Sprite);
    }
    // A closed mission gets the locked backgrounds and a blackened type picture, and _lockedImage
    // stays as the template set it; every other status hides that image.
    if (mission.Status == Statuses::Closed) {
        Show(_background, _lockedBack);
        Show(_alterHeadBack, _lockedAltBack);
        if (_missionType)
            _missionType->Tint = Colors::Black;
    } else if (_lockedImage) {
        _lockedImage->node.SetActive(false);
    }
}

void MissionWindow::OnStartMissionClick()
{
    // The controller is found in Start, so a click before that does nothing, and neither does one
    // after the mission node has gone.
    if (_mission && _progressController)
        _progressController->StartMission(*_mission);
}

void MissionWindow::Hide()
{
    // Destruction leads to OnDestroy, whose callback unblocks the map.
    node.Destroy();
}

void MissionWindow::OnDestroy()
{
    if (_onDestroyAction)
        _onDestroyAction();
}

} // namespace larkwing
