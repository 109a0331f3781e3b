#pragma once

#include "foundations/pool/spawnable.h"
#include "foundations/prelude.h"

namespace larkwing {

enum class StuffType { Treasure = 0, Gold = 1, Life = 2 };

class IStuff {
public:
    virtual ~IStuff() = default;
    virtual StuffType GetStuffType() const = 0;
    virtual void DestroyStuff() = 0;
};

class SlotMachineController;

/// The treasures of one battle, and the slot machine that they buy spins of.
class RaidStuffManager final : public Component {
public:
    TemplateRef TreasureTemplate;
    Ref<Node> SlotMachineObject;
    Ref<SlotMachineController> SWC;

    void AddPickedTreasure() { ++TreasureCount; }
    int GetAllTreasures() const { return TreasureCount; }
    void GenerateTreasure(Vec3 position);
    void ShowSlotMachine();
    void HideSlotMachine();

protected:
    void OnEnable() override;

private:
    int TreasureCount = 0;
};

/// A treasure dropped by a shot-down enemy; the plane picks it up by flying into it.
class TreasureController final : public Component, public IStuff, public ISpawnableObject {
public:
    StuffType Type = StuffType::Treasure;
    float NeedTimeForDespawn = 1.5f;
    TemplateRef PickFx;

    bool CanDespawnBorder() const override { return curPassedTime > NeedTimeForDespawn; }
    TemplateRef GetTemplate() const override { return _template; }
    void SetTemplate(TemplateRef source) override { _template = source; }
    void SetInstalled() override {}
    StuffType GetStuffType() const override { return Type; }
    void DestroyStuff() override;

protected:
    void Update() override;

private:
    TemplateRef _template;
    float curPassedTime = 0;
};

} // namespace larkwing
