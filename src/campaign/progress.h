#pragma once

#include "base/screen.h"
#include "campaign/map_saver.h"
#include "campaign/rewards.h"

namespace engine {
class Image;
class Label;
class Button;
} // namespace engine

namespace larkwing {

class MissionProgress;

/// What the map must remember of every mission node, kept under "MissionProgress".
class MissionProgressController final : public Component, public ILoadable {
public:
    /// Must subscribe before its loader announces itself.
    static constexpr int Rank = -20;

    std::optional<std::string> CurrentMission;
    std::vector<Ref<MissionNode>> Missions;

    void OnLoaderInit(ILoader& loader) override;
    void StartMission(MissionNode& mission);
    static class MissionInfoContainer& CreateMissioninfoContainer(MissionNode& mission);
    ILoader* Loader() const { return _loader; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ILoader* _loader = nullptr;
    Ref<Object> _loaderObject;
};

class MissionMapLoader final : public LoaderBase {
public:
    /// After the progress controller, before the conquest loader.
    static constexpr int Rank = -10;
    static constexpr const char* SaveKey = "MissionProgress";
    static inline EngineLocal<Event<ILoader&>> Init;
    using LoaderBase::Load;
    using LoaderBase::Save;

    /// The record of the controller's nodes, flags read through this loader.
    MissionMapSaver::MissionProgressSave Build(MissionProgressController& controller);

protected:
    void Initialize() override;
    void Update() override;
    std::optional<std::string> Save(ILoadable& item) override;
    void Load(const std::string& text, ILoadable& item) override;
    void CheckDocument(const std::string& text) const override;
};

/// Carries a mission's data from the map into its battle, across the scene load.
class MissionInfoContainer final : public Component {
public:
    /// The data, shared with the battle so that it outlives the carrier's object.
    struct Data {
        std::string MissionName;
        std::string MissionDescription;
        MissionNode::Types MissionType = MissionNode::Types::Easy;
        MissionNode::Statuses MissionStatus = MissionNode::Statuses::Closed;
        PicturePtr RewardSprite;
        std::string RewardDescription;
        RewardBase::Types RewardType = RewardBase::Types::Default;
        bool Win = false;
    };

    std::shared_ptr<Data> Info = std::make_shared<Data>();

    MissionInfoContainer& Init(MissionNode& mission);

protected:
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& scene);
};

/// Saves every loader of the scene when it is left.
class OnDestroyLoaderBehaviour final : public Component {
public:
    void SaveAll();

protected:
    void OnDisable() override { SaveAll(); }
};

/// A short tap on a node opens its mission window.
class MissionsSelector final : public Component {
public:
    Ref<Node> _selection;
    std::string selectiveTag = "MapNode";
    float _tapDuration = 0.35f;
    float _deltaDistance = 30;
    Ref<MapNode> selctedObject;

    void Tap();
    void OnSelectByTap(MapNode& node);
    void ShowSelection();
    void HideSelection();

protected:
    void Update() override;

private:
    void Released(Vec2 position);
    Ref<FarmInfoUIController> _uiController;
    double _lastDownTime = -1;
    Vec2 _startPointerPosition{};
    bool _pressed = false;
};

class MissionWindow;

class MissionInfoWindowsBuilder final : public Component {
public:
    /// Build a window under the given node; it must carry a MissionWindow.
    std::function<Node&(Node& parent)> _windowTemplate;
    std::function<Node&(Node& parent)> _windowPassedTemplate;
    Ref<Node> _blockMask;

    /// Throws without a builder in the scene.
    static MissionWindow& Create(MissionNode& mission);
    void OnWindowDestroy();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline EngineLocal<Ref<MissionInfoWindowsBuilder>> _instance;
    Ref<FarmInfoUIController> _uiController;
};

class MissionWindow final : public Component {
public:
    Ref<Label> _missionName, _description;
    Ref<Image> _difficultyImage, _missionType, _rewardType, _background, _alterHeadBack, _lockedImage;
    PicturePtr _easy, _normal, _hard, _battle, _ironMine, _goldMine, _village, _gold, _iron, _rebels;
    PicturePtr _normalBack, _lockedBack, _normalAltBack, _lockedAltBack;
    Ref<Button> StartButton;
    Ref<Label> LockedText;
    /// The difficulty and the first reward in words, for players who do not read the pictures.
    Ref<Label> _difficultyText, _rewardText;

    void Bind(MissionNode& mission, std::function<void()> onDestroy);
    void OnStartMissionClick();
    void Hide();
    Ref<MissionNode> Mission() const { return _mission; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> _onDestroyAction;
    Ref<MissionProgressController> _progressController;
    Ref<MissionNode> _mission;
};

} // namespace larkwing
