/*
 * Checks the small shared pieces that other code leans on, within a running engine: singletons,
 * data assets, log markup, the two time scales and the registry of templates. Several tests are
 * about the odd case, such as a duplicate, an unknown value or a missing name, and fix what is
 * returned and logged for it.
 */
#include "support/fixtures.h"

#include "foundations/log.h"
#include "foundations/resources_load_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

using BasicsTest = EngineTest;

TEST_F(BasicsTest, TheFirstSingletonHoldsUntilItIsDestroyed)
{
    EXPECT_FALSE(Log::Instance());
    const Ref<Log> first = Make<Log>();
    const Ref<Log> second = Make<Log>();
    // Kept apart because `second` turns null once its component is destroyed, while the node must
    // stay.
    const Ref<Node> secondNode = second->node;
    game->Step();
    EXPECT_EQ(Log::Instance(), first);
    EXPECT_TRUE(!second && secondNode);
    EXPECT_EQ(Logged("<color=black><size=30>Set up True</size></color>"), 2);

    first->node.DestroyNow();
    EXPECT_FALSE(Log::Instance());
    const Ref<Log> third = Make<Log>();
    EXPECT_EQ(Log::Instance(), third);
}

TEST_F(BasicsTest, AnAssetIsFoundOnceLoadedAndGoesWithTheEngine)
{
    struct Asset : SingletonAsset<Asset> {};
    EXPECT_FALSE(Asset::Instance());
    const Ref<Asset> first = DataAsset::Load<Asset>();
    // A second load must not take the place of the first.
    DataAsset::Load<Asset>();
    EXPECT_EQ(Asset::Instance(), first);
    // The instance must not outlive the engine that loaded it.
    Restart();
    EXPECT_FALSE(Asset::Instance());
}

TEST_F(BasicsTest, LogLinesCarryTheirMarkup)
{
    Log::Write("bare");
    Log::Write("<b>", LogColors::Green, 18);
    // A value outside the enum falls back to black, and a size left out becomes 12. A call with
    // text alone gets no markup at all.
    Log::Write("odd", static_cast<LogColors>(-1));
    EXPECT_THAT(Console::TakeLines(), ElementsAre("bare", "<color=green><size=18><b></size></color>",
                                                  "<color=black><size=12>odd</size></color>"));
}

TEST_F(BasicsTest, TheSecondScaleFreezesOnlyTheMultipleDeltas)
{
    auto& clock = Make<TimeScaleManager>();
    clock.SetScale(0.5f);
    clock.SetMutlipleScale(0);
    game->StepSeconds(2);
    // Two seconds at half scale count as one, and the fixed step is halved as well, though the
    // second scale is 0.
    EXPECT_FLOAT_EQ(clock.GetTime(), 1);
    EXPECT_FLOAT_EQ(clock.GetFixedDelta(), 0.01f);
    EXPECT_EQ(clock.GetDeltaMultiple() + clock.GetFixedDeltaMultiple(), 0);
}

TEST_F(BasicsTest, TheRegistryTakesTheFirstExactName)
{
    const Template first("first", [](Node&) {}), second("second", [](Node&) {});
    auto& registry = Make<ResourcesLoadManager>();
    registry.Planes = {{"Lark", first}, {"Lark", second}};
    EXPECT_EQ(registry.GetPlane("Lark"), TemplateRef(first));
    // Case matters. A miss gives a null reference and one line in the log, not an exception.
    EXPECT_FALSE(registry.GetPlane("lark"));
    EXPECT_EQ(Logged("Cant find lark in array!"), 1);
}

} // namespace
} // namespace larkwing
