/*
 * Checks how ActiveItemsManager spends equipped items and starts their effects. Equip fills the
 * save before it makes the manager; a test then presses a slot with UseActiveItem and looks at the
 * effect's node, the HUD filler and the unit counts. Counts live in two places, the manager's
 * EquippedItems and the save's HavingItems, and a use has to keep them in step. Cool-downs are
 * read from the balance data, so waiting times are computed from it and not written out.
 */
#include "raid/modes/boosters/raid_fixture.h"

#include "content/raid/boosters/looks.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pool/pool_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/items/active_items_manager.h"

namespace larkwing {
namespace {

class ItemsTest : public RaidRigTest {
protected:
    ItemsTest() { pool.AddToPool(content::boosters::RestoreGlow(), 1); }

    /// The save holds these units and equips them in this order, and then the raid's manager wakes.
    ActiveItemsManager& Equip(std::vector<HavingItem> having, std::vector<std::string> equipped)
    {
        data.saveData.HavingItems = std::move(having);
        data.saveData.EquippedItems = std::move(equipped);
        return MakeWith<ActiveItemsManager>([&](ActiveItemsManager& items) {
            items.AtomSphere = bomb;
            items.AirSupport = strike;
            items.ElectricSphere = coil;
            items.AtomColliderSphere = blast;
            items.UltRestore = content::boosters::RestoreGlow();
        });
    }

    float CoolDown(std::string_view item) { return data.GetActiveItemData(item)->ReduceTime; }
    float Filler(int slot) { return hud.ActiveItemsFillers.at(slot)->FillAmount; }

    PoolManager& pool = Make<PoolManager>();
    GameUI& hud = MakeWith<GameUI>([](GameUI& ui) {
        for (int i = 0; i < 3; ++i)
            ui.ActiveItemsFillers.push_back(ui.node.AddChild("Filler").Add<Image>());
    });
    // These nodes start hidden, so an active one means that its item was used. blast is a child of
    // bomb and has to be declared after it.
    Node& bomb = Scenes::CreateNode("Bomb").Hidden();
    Node& blast = bomb.AddChild("Blast");
    Node& strike = Scenes::CreateNode("Strike").Hidden();
    Node& coil = Scenes::CreateNode("Coil").Hidden();
};

TEST_F(ItemsTest, EachUseSpendsAUnitAndTheSlotWaitsOutItsCoolDownOnTheGameClock)
{
    auto& items = Equip({{"NuclearBomb", 2}}, {"NuclearBomb"});
    game->StepSeconds(3);
    items.UseActiveItem(0);
    EXPECT_TRUE(bomb.IsActiveSelf());
    EXPECT_EQ(items.EquippedItems[0].ItemCount, 1);
    EXPECT_EQ(data.GetHavingItem("NuclearBomb")->ItemCount, 1);
    items.HideAllItems();
    EXPECT_FALSE(bomb.IsActiveSelf());
    // IsActiveSelf reads the node's own flag, so the blast has to be switched off itself and not
    // merely vanish with its parent.
    EXPECT_FALSE(blast.IsActiveSelf());

    const float coolDown = CoolDown("NuclearBomb");
    game->StepSeconds(coolDown / 2);
    EXPECT_NEAR(Filler(0), 0.5f, 0.02f);
    clock.SetScale(0);
    // A whole cool-down's worth of frames at scale 0 must not move the filler from one half.
    game->StepSeconds(coolDown);
    EXPECT_NEAR(Filler(0), 0.5f, 0.02f);
    clock.SetScale(1);

    // This leaves 0.1 s of the wait, so the press is refused and the unit kept. The 0.14 s further
    // down carry the clock 0.04 s past the end.
    game->StepSeconds(coolDown / 2 - 0.1f);
    items.UseActiveItem(0);
    EXPECT_EQ(Logged("We cant use item:0"), 1);
    EXPECT_EQ(items.EquippedItems[0].ItemCount, 1);
    EXPECT_FALSE(bomb.IsActiveSelf());

    game->StepSeconds(0.14f);
    EXPECT_EQ(Filler(0), 0);
    items.UseActiveItem(0);
    EXPECT_TRUE(bomb.IsActiveSelf());
    EXPECT_EQ(data.GetHavingItem("NuclearBomb")->ItemCount, 0);
}

TEST_F(ItemsTest, ASlotThatRunsOutStaysInPlaceEmpty)
{
    auto& items = Equip({{"AirSupport", 1}, {"UltRestoring", 1}}, {"AirSupport", "UltRestoring"});
    items.UseActiveItem(0);
    EXPECT_TRUE(strike.IsActiveSelf());
    strike.SetActive(false);

    // The manager keeps the empty slot, so slot 1 still means UltRestoring, while the save drops
    // the spent item from its equipped list.
    ASSERT_EQ(items.EquippedItems.size(), 2);
    EXPECT_EQ(items.EquippedItems[0].ItemCount, 0);
    EXPECT_EQ(items.EquippedItems[1].ItemName, "UltRestoring");
    EXPECT_THAT(data.saveData.EquippedItems, ElementsAre("UltRestoring"));
    EXPECT_EQ(Filler(0), 0);

    game->StepSeconds(CoolDown("AirSupport") + 1);
    items.UseActiveItem(0);
    EXPECT_FALSE(strike.IsActiveSelf());
    EXPECT_EQ(Logged("Using item:AirSupport"), 1);
}

TEST_F(ItemsTest, APressWithNothingToSpendDoesNothing)
{
    auto& items = Equip({{"AirSupport", 1}}, {"AirSupport"});
    // The manager read one unit when it woke, but the save now holds none, and the save decides.
    // Slots 1 and -1 lie outside a list of one. LastItemUsing staying 0 shows that no cool-down
    // began.
    data.GetHavingItem("AirSupport")->ItemCount = 0;
    for (const int slot : {0, 1, -1})
        items.UseActiveItem(slot);
    EXPECT_FALSE(strike.IsActiveSelf());
    EXPECT_EQ(items.EquippedItems[0].LastItemUsing, 0);
    EXPECT_EQ(items.EquippedItems[0].ItemCount, 1);
}

TEST_F(ItemsTest, TheStormCoilIsABoosterAndFiresNothingFromASlot)
{
    auto& items = Equip({{"ElectricSphere", 2}}, {"ElectricSphere"});
    // Waking the manager has already logged this, since the balance has no active-item data under
    // that key.
    EXPECT_EQ(Logged("There is no ActiveItemData with key:ElectricSphere"), 1);
    items.UseActiveItem(0);
    EXPECT_EQ(Logged("Electric sphere isn't active item! Fix it"), 1);
    EXPECT_EQ(data.GetHavingItem("ElectricSphere")->ItemCount, 1);
    EXPECT_FALSE(coil.IsActiveSelf());
}

TEST_F(ItemsTest, TheFieldKitMendsThePlaneUnderAGlowThatFollowsIt)
{
    plane.PlaneParent = planeNode.AddChild("PlaneParent");
    plane.model.HpMax = 100;
    plane.model.HpCurrent = 20;
    auto& items = Equip({{"UltRestoring", 1}}, {"UltRestoring"});
    items.UseActiveItem(0);

    const float value = data.GetActiveItemData("UltRestoring")->ItemValue;
    // The repair is a share of HpMax, not of the points left: a value of 0.5, say, would lift 20
    // to 70.
    EXPECT_EQ(plane.model.HpCurrent, 20 + ToInt(100 * value));
    const auto glows = Scenes::FindAll<FakeChildren>();
    ASSERT_EQ(glows.size(), 1);
    // The glow is tied to the plane through Target, so PlaneParent has to be set before the item
    // is used.
    EXPECT_EQ(glows[0]->Target, plane.PlaneParent);
}

} // namespace
} // namespace larkwing
