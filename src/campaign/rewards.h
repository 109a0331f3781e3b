#pragma once

#include "base/buildings.h"
#include "base/resources.h"
#include "engine/graphics/picture.h"

namespace larkwing {

/// What a won mission pays into the base once the player collects it.
class RewardBase : public Component, public ILoadable {
public:
    enum class Types { Default = 0, GenerationBooster = 1, CapacityBooster = 2, Resource = 3 };

    Types Type = Types::Default;
    std::string Description;
    PicturePtr Sprite;

    bool IsReadyToObtain() const { return isConditionsPassed && !isObtained; }
    bool IsObtained() const { return isObtained; }
    bool IsConditionPassed() const { return isConditionsPassed; }

    void OnLoaderInit(ILoader& loader) override;
    void Obtain();
    void SetConditionsPassed(bool isPassed) { isConditionsPassed = isPassed; }
    /// For a building's upgrade, whose node takes over the old one's rewards.
    void CopyFlagsFrom(const RewardBase& other)
    {
        isObtained = other.isObtained;
        isConditionsPassed = other.isConditionsPassed;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnAwake() {}
    virtual void Initialize() = 0;
    virtual void DoObtain() = 0;
    virtual void OnDestroying() {}

    bool isObtained = false;
    bool isConditionsPassed = false;
};

class ResourceReward final : public RewardBase {
public:
    ResourcesController::Resources ResourceType = ResourcesController::Resources::Gold;
    int Amount = 0;

protected:
    void Initialize() override {}
    void DoObtain() override;
};

/// Speeds up the base's production of one building kind for a while.
class BoostGenerationReward final : public RewardBase {
public:
    std::string Id;
    float Amount = 0;
    BuildingTypes AffectOnBuildingOfType = BuildingTypes::None;
    int hours = 0;
    int minutes = 0;
    float seconds = 0;

    float Time() const { return seconds + static_cast<float>(hours) * 3600 + static_cast<float>(minutes) * 60; }
    void OnLoaderInit(ILoader& loader) override;

protected:
    void OnAwake() override;
    void OnDestroying() override;
    void Initialize() override { Type = Types::GenerationBooster; }
    void DoObtain() override;

private:
    void OnBoostersLoaderInit(ILoader& loader);
    ILoader* _boostersLoader = nullptr;
    Ref<Object> _boostersLoaderObject;
};

/// A button over every reward that is ready, following the camera.
class RewardsController final : public Component {
public:
    /// Builds the button under the given node; it needs a Button to be bound.
    std::function<Node&(Node& parent)> RewardButtonTemplate;

    void MakeButton(RewardBase& reward);
    const std::vector<std::pair<Ref<Node>, Vec3>>& Buttons() const { return _buttons; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Routine ShowReady();
    std::vector<Ref<RewardBase>> _rewards;
    std::vector<std::pair<Ref<Node>, Vec3>> _buttons;
};

/// Brings the camera over the last ready reward.
class RewardCameraCentralize final : public Component {
public:
    Ref<Node> mapCenter;

    void Centralize(RewardBase& reward);
    void CentralizeCameraOnReward(Vec3 point);
};

} // namespace larkwing
