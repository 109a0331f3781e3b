#pragma once

#include "foundations/events.h"
#include "raid/modes/game_manager.h"

namespace larkwing::inline DialogueSystem {
class DialogueCatcherObject;
}

namespace larkwing {

/// A scripted level: a briefing, the scene's own start and init events, dialogue triggers and a level end, which is
/// its one task.
class GameManagerMission : public GameManager {
public:
    /// Empty for none.
    std::string BrifDialogueKey;
    std::vector<Ref<DialogueCatcherObject>> Dialogues;

    void MissionEndTrigger() override;
    void Defeat() override;
    virtual void DialogueBrifEnd();
    void Reinit() override;

protected:
    void Start() override;
    void InitGame() override;

    bool PassedLevel = false;

private:
    Routine HoldForBriefing();
    bool briefing_ = false;
    int startingLives_ = 0;
};

/// The scene's event lists: those run once per scene load and those run at every start of play.
class ActionsOnStart final : public Singleton<ActionsOnStart> {
public:
    ExampleEvent EventsOnInit;
    ExampleEvent EventsOnStart;

    void ProccessAllInitActions() { EventsOnInit.Invoke(); }
    void ProccessAllStartActions() { EventsOnStart.Invoke(); }
};

/// The level's finish line.
class MissionEndTrigger final : public Component {
private:
    void OnContactEnter(Collider& other) override;
};

/// What a level's events may do to the plane and the HUD.
class LevelActions final : public Component {
public:
    void StartFiring();
    void ShowHpFuel();
    void HideHpFuel();
    /// A blow of 30 % of the hull, which may kill.
    void ReduceHp30();
};

class LevelPauseController final : public Component {
public:
    void ReturnToMap();
};

} // namespace larkwing
