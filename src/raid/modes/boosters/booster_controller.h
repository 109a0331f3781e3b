#pragma once

#include "foundations/pool/active_object.h"

namespace larkwing::inline BoostersSystem {

/// The pickup that carries a booster. The plane's first touch counts it, starts the booster where the raid allows,
/// and sends it back to the pool; the first sight of each kind opens its page in the database.
class BoosterController final : public ActiveObject {
public:
    bool Used = false;
    /// The booster it starts.
    std::string SystemName = "booster";
    /// Its page in the database, and the key of whether the player has seen it.
    std::string wikiName = "booster";
    /// The height it flies at; negative for none.
    float YPosition = -1;
    TemplateRef EffectPickFX;
    Ref<Node> EffectPickSocket;

    /// Only the player's projectiles count, and they can shoot it down but never kill it outright.
    bool OnHit(Ref<IBullet> bullet, bool canKill) override;
    /// Back to the pool, counted as gone.
    void Despawn() override;
    void ProccessCollider(Collider* other);
    void CheckForShowingInfo();
    void GenerateEffectPick();

protected:
    void OnEnable() override;
    void Update() override;
    void OnContactEnter(Collider& other) override { ProccessCollider(&other); }

private:
    Routine HoldHeight();
    /// The raid driver's counter of this kind; null for a kind it does not count.
    int* Counter(bool picked) const;
};

/// The item's page in the database, the first time the player meets the item and not within moments of another page.
void ShowItemInfoOnce(const std::string& wikiName);

/// On a further collider of the pickup: passes its contacts on.
class TriggerEnterRelay final : public Component {
public:
    Ref<BoosterController> BContr;

private:
    void OnContactEnter(Collider& other) override
    {
        if (BContr)
            BContr->ProccessCollider(&other);
    }
};

} // namespace larkwing::inline BoostersSystem
