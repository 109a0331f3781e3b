/*
 * Pays mission rewards into the base and puts up a button for each one that is ready. A reward
 * registers its two flags with the map loader, so they are stored and restored with its mission;
 * Obtain pays through DoObtain, then sets the flag and saves. RewardsController waits for the
 * stored flags, makes the buttons and moves the camera, and a click leads back to Obtain. A
 * booster reward adds a timed entry to the list stored under the booster loader's key.
 */
#include "campaign/rewards.h"

#include "base/producer.h"
#include "campaign/progress.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"
#include "foundations/log.h"

namespace larkwing {

void RewardBase::Awake()
{
    MissionMapLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
    // Subclasses add their own steps through this hook, so the subscription above stays in place
    // for them.
    OnAwake();
}

void RewardBase::OnDestroy()
{
    MissionMapLoader::Init->RemoveListener(this);
    OnDestroying();
}

void RewardBase::Start()
{
    if (Ref<MissionNode> mission = node.Get<MissionNode>()) {
        std::vector<Ref<RewardBase>>& rewards = mission->Rewards();
        // A second entry for the same reward would store its flags twice and repeat its words in
        // the mission window.
        if (std::ranges::find(rewards, Ref<RewardBase>(this)) == rewards.end())
            rewards.emplace_back(this);
    }
    Initialize();
}

void RewardBase::Update()
{
    // The developer key collects a reward even if its conditions have not passed, since Obtain
    // checks only isObtained.
    if (Input::DevPressed(Key::O))
        Obtain();
}

void RewardBase::OnLoaderInit(ILoader& loader)
{
    LoadItem item;
    // MissionMapLoader asks for the flags by these exact names, so a change here must be made
    // there too.
    item.RegisterVar("IsObtained", isObtained);
    item.RegisterVar("IsConditionPassed", isConditionsPassed);
    loader.RegisterLoadVariables(this, std::move(item));
}

void RewardBase::Obtain()
{
    if (isObtained)
        return;
    DoObtain();
    // The flag is set after the payment, so a DoObtain that throws leaves the reward uncollected,
    // and before the save, so that the record does not offer it again.
    isObtained = true;
    if (Ref<MissionMapLoader> loader = Scenes::Find<MissionMapLoader>())
        loader->Save();
}

void ResourceReward::DoObtain()
{
    if (ResourcesController* resources = FarmFacade::ResourcesController())
        resources->Increase(ResourceType, Amount);
}

void BoostGenerationReward::OnAwake()
{
    // Boosters have a loader of their own, so this is a second subscription beside the one in
    // RewardBase, and OnDestroying has to remove it.
    BoostersLoader::Init->AddListener(this, [this](ILoader& loader) { OnBoostersLoaderInit(loader); });
}

void BoostGenerationReward::OnDestroying()
{
    BoostersLoader::Init->RemoveListener(this);
}

void BoostGenerationReward::OnLoaderInit(ILoader& loader)
{
    RewardBase::OnLoaderInit(loader);
}

void BoostGenerationReward::OnBoostersLoaderInit(ILoader& loader)
{
    _boostersLoader = &loader;
    _boostersLoaderObject = dynamic_cast<Object*>(&loader);
    Log::Write("BoostReward inited");
}

namespace {

// Draws 32 random hex digits with dashes before digits 8, 12, 16 and 20, counted from zero, which
// gives groups of 8, 4, 4, 4 and 12.
std::string NewGuid()
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        int digit = Random().Range(0, 16);
        // Digit 12 is fixed at 4 and digit 16 is kept within 8 to b, as a version 4 UUID requires:
        // a draw of 14 becomes 8 | 2, which is a.
        if (i == 12)
            digit = 4;
        else if (i == 16)
            digit = 8 | (digit & 3);
        text += Hex[digit];
    }
    return text;
}

} // namespace

void BoostGenerationReward::DoObtain()
{
    Id = NewGuid();
    if (!_boostersLoaderObject || !_boostersLoader)
        return;
    // The list is stored as one document, so it is read, extended and written back whole to keep
    // the boosters already in it.
    std::vector<BoostersLoader::GenerationBoosterSave> list = BoostersLoader::Stored();
    const DateTime now = DateTime::Now();
    // The end time follows from Time(): 1 hour and 30 minutes end the boost 5400 seconds from now.
    list.push_back({now, now.AddSeconds(Time()), AffectOnBuildingOfType, Amount, Id});
    Services::KeyValues().SetString(BoostersLoader::SaveKey, Json::Write(list, Json::Form::Nullable));
}

void RewardsController::Start()
{
    StartRoutine(ShowReady());
}

Routine RewardsController::ShowReady()
{
    // By then the stored flags have been loaded.
    while (EngineTime::Now() <= 0.2)
        co_await NextFrame();
    // This wait also runs when the clock is already past 0.2, so at least one frame goes by before
    // the search.
    co_await NextFrame();
    _rewards = Scenes::FindAll<RewardBase>();
    Ref<RewardCameraCentralize> centre = node.Get<RewardCameraCentralize>();
    for (const Ref<RewardBase>& reward : _rewards) {
        if (!reward || !reward->IsReadyToObtain())
            continue;
        MakeButton(*reward);
        if (centre)
            centre->Centralize(*reward);
    }
}

void RewardsController::MakeButton(RewardBase& reward)
{
    if (!RewardButtonTemplate)
        return;
    Node& copy = RewardButtonTemplate(node);
    Ref<Button> button = copy.GetInChildren<Button>();
    if (!button)
        return;
    if (Ref<Image> image = copy.GetInChildren<Image>(); image && reward.Sprite)
        image->Sprite = reward.Sprite;
    // The click may come after the reward or the button has gone, so the handler holds references
    // that it can check.
    Ref<RewardBase> target = reward;
    Ref<Node> object = copy;
    button->OnClick.AddListener(this, [this, target, object] {
        if (target)
            target->Obtain();
        // The entry leaves the list before the node is destroyed, so LateUpdate has no dead button
        // to place.
        std::erase_if(_buttons, [&](const auto& entry) { return entry.first == object; });
        if (object)
            object->Destroy();
    });
    const Vec3 world = reward.node.Position();
    if (Ref<Camera> camera = Camera::Main()) {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        copy.SetPosition(Vec3(screen.x, screen.y, 0));
    }
    copy.SetLocalScale(Vec3(1));
    // The position is kept as it was when the button was made; the button follows the camera, not
    // a reward that moves.
    _buttons.emplace_back(copy, world);
}

void RewardsController::LateUpdate()
{
    Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    for (const auto& [button, world] : _buttons)
        if (button) {
            const Vec3 screen = camera->WorldToScreenPoint(world);
            button->SetPosition(Vec3(screen.x, screen.y, 0));
        }
}

void RewardCameraCentralize::Centralize(RewardBase& reward)
{
    Vec3 point;
    if (!reward.node.Get<BuildingBase>() || !reward.node.Parent() || !reward.node.Parent()->Parent()) {
        point = (mapCenter ? mapCenter->Position() : Vec3()) + reward.node.LocalPosition();
    } else {
        const Node& parent = *reward.node.Parent();
        const float grand = parent.Parent()->LocalScale().x;
        // Scales the two local offsets by hand: a parent at x 10 under a grandparent of scale 2,
        // with the reward at x 3 and a parent scale of 0.5, gives 20 + 3 = 23. The x scale serves
        // all axes, so the scales must be uniform.
        point = parent.LocalPosition() * grand + reward.node.LocalPosition() * parent.LocalScale().x * grand;
    }
    CentralizeCameraOnReward(point);
}

void RewardCameraCentralize::CentralizeCameraOnReward(Vec3 point)
{
    if (!mapCenter)
        return;
    Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Node& eye = camera->node;
    const float h = eye.Position().y;
    // The camera looks down at a; the ground point ahead of it lies h / tan(a) beyond its foot.
    const float a = Radians(eye.EulerAngles().x);
    // At height 10 and a tilt of 45 degrees the camera stands 10 short of the point along z. A
    // tilt near zero would divide by almost nothing, so the offset becomes 0.
    const float ahead = std::abs(std::sin(a)) > 1e-4f ? h * std::cos(a) / std::sin(a) : 0.0f;
    eye.SetPosition(Vec3(point.x, h, point.z - ahead));
}

} // namespace larkwing
