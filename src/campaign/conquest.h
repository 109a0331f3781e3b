#pragma once

#include "campaign/map_saver.h"
#include "data/loaders/loader_base.h"

namespace engine {
class Label;
}

namespace larkwing {

/// The enemy wins the map back along contested edges, by the wall clock, also while the map is closed.
class ConquireController final : public Component, public ILoadable {
public:
    /// After the progress has been loaded, so that just-won missions are seen as such.
    static constexpr int Rank = -5;

    float ConqiureSpeed = 0;
    /// By edge key, in order of insertion.
    std::vector<std::pair<std::string, DateTime>> NodesDates;

    void OnLoaderInit(ILoader& loader) override;
    float GetSplitPoint(MissionNode& from, MissionNode& to);
    float Calculate(DateTime conquiredTime, float distance) const;
    void Conquire(MissionNode& node);
    void LockNodes(MissionNode& targetNode);
    void CheckForJustPassedMissions();

    DateTime* DateOf(const std::string& key);
    void SetDate(const std::string& key, DateTime time);
    /// Whether the stored edge times have been applied in this opening.
    bool TimesLoaded() const { return _timesLoaded; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine WaitThenLoad();
    int EdgeCount() const;

    ILoader* _loader = nullptr;
    Ref<Object> _loaderObject;
    int _missionsCount = 0;
    bool _timesLoaded = false;
};

class ConquireLoader final : public LoaderBase {
public:
    static constexpr int Rank = -5;
    static constexpr const char* SaveKey = "ConquiredItems";
    static inline EngineLocal<Event<ILoader&>> Init;
    using LoaderBase::Load;
    using LoaderBase::Save;

protected:
    void Initialize() override;
    void Update() override;
    std::optional<std::string> Save(ILoadable& item) override;
    void Load(const std::string& text, ILoadable& item) override;
    void CheckDocument(const std::string& text) const override;
};

/// The button that pauses and resumes the enemy's advance on a set of nodes.
class ConquireUI final : public Component {
public:
    std::vector<Ref<MissionNode>> missionNodes;
    Ref<Label> buttonText;

    void ClickPauseConquire();

protected:
    void Start() override { ShowLabel(); }
    void Update() override { ShowLabel(); }

private:
    void ShowLabel();
};

} // namespace larkwing
