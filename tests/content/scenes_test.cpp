/*
 * Drives the game through its scenes and its interface kit, and checks layouts, draw figures,
 * console errors and the response of a pressed button. The tests steer one game object that comes
 * with the fixture: Restart opens a scene, and Step, StepSeconds or Draw lets a change take
 * effect. A change to the screen, the pointer or the node tree is therefore followed by one of
 * these before its result is checked.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include <gtest/gtest-spi.h>

#include "app/game.h"
#include "content/kit/kit.h"
#include "content/models/planes.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/portrait.h"
#include "engine/input/screen.h"
#include "engine/scene/template.h"

namespace larkwing {
namespace {

// The width stays the same while the height falls, from 7:3 down to 4:3, so a layout has to cope
// with less and less vertical room.
constexpr Int2 ScreenShapes[] = {{360, 840}, {360, 640}, {360, 480}};

using ScenesTest = JourneyTest;

TEST_F(ScenesTest, EverySceneOpensFitsEveryScreenAndDrawsAtBothQualities)
{
    for (const SceneDefinition& scene : SceneList()) {
        SCOPED_TRACE(scene.Name);
        Restart(scene.Name);
        game->StepSeconds(1);
        for (const Int2& shape : ScreenShapes) {
            Screen::SetSize(shape);
            game->Step();
            ExpectSoundLayout();
        }
        // The draws run at the last shape, 360 by 480. The lower bound catches a scene that draws
        // nothing, the upper one a scene that needs more than 150 draw calls.
        for (const QualityLevel level : {QualityLevel::Low, QualityLevel::High}) {
            Quality::SetLevel(level);
            game->Draw();
            EXPECT_GT(game->DrawStats().Triangles, 0);
            EXPECT_LE(game->DrawStats().DrawCalls, 150);
        }
    }
}

TEST_F(ScenesTest, EveryTemplateThatTheScenesUseBuildsAndWakesInTheRaid)
{
    // The scenes are opened first because the list of known templates is read afterwards and
    // should include what they brought in.
    for (const SceneDefinition& scene : SceneList()) {
        Restart(scene.Name);
        game->Step(5);
    }
    Restart("Origin");
    game->StepSeconds(2);
    std::vector<const Template*> known = Template::Known();
    // Stops here on a short list, since the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_GT(known.size(), 100U);
    for (const Template* source : known) {
        SCOPED_TRACE(source->Name());
        // The count is taken anew for each template, so an error is blamed on the template that
        // raised it and not on those after it.
        const int errors = Console::ErrorCount();
        const Ref<Node> made = source->Instantiate(Vec3(0, 0, 400), Quat(), nullptr);
        game->Step(3);
        EXPECT_EQ(Console::ErrorCount(), errors) << Console::Errors().back();
        // The reference can be empty by now, and then there is nothing to destroy.
        if (made)
            made->Destroy();
        game->Step();
    }
}

TEST_F(ScenesTest, EveryPartOfTheKitDrawsAndAButtonSinksAndClicks)
{
    Restart("MainMenu");
    game->Step();
    Node& page = Make<Canvas>(500).node;
    kit::AddBackdrop(page);
    kit::AddBackButton(page);
    kit::AddLabel(page, "Title", Place::Row(Anchor::Top, -32, 96, 144), "HANGAR", kit::Heading(56));
    kit::AddTab(page, "Planes", Place::At(Anchor::TopLeft, {32, -152}, {360, 88}), "PLANES").Selected.SetActive(true);
    Node& tab = kit::AddTab(page, "Items", Place::At(Anchor::TopRight, {-32, -152}, {360, 88}), "ITEMS").Press.node;
    kit::AddBadge(tab, "New", Place::At(Anchor::TopRight, {8, 12}, {80, 40}), "NEW");

    Node& panel = kit::AddPanel(page, "Panel", Place::Row(Anchor::Top, -264, 336, 32));
    kit::AddDial(panel, "Music", Place::At(Anchor::Left, {40, 0}, {240, 240}), "MUSIC");
    kit::AddBar(panel, "Hull", Place::At(Anchor::TopRight, {-48, -56}, {360, 32}), palette::Repair).FillAmount = 0.7f;
    kit::AddSlider(panel, "Volume", Place::At(Anchor::Right, {-24, 24}, {408, 88})).SetValue(0.4f);
    kit::AddButton(panel, "Sell", Place::At(Anchor::BottomRight, {-48, 32}, {168, 88}),
                   {.Caption = "SELL", .Metal = kit::Finish::Alert});
    // Sell reaches 48 + 168 = 216 units in from the right edge and Buy starts at 240, so a gap of
    // 24 keeps the layout check content.
    kit::AddButton(panel, "Buy", Place::At(Anchor::BottomRight, {-240, 32}, {168, 88}), {"BUY"}).Interactable = false;

    ScrollView& list = kit::AddList(page, "List", Place::Inset(32, 176, 120, 624));
    list.SetBar(kit::AddSlider(page, "Bar", Place::Inset(688, 176, 24, 624), Slider::Direction::BottomToTop));
    for (int i = 0; i < 5; ++i) {
        Node& card = kit::AddCard(list.Content->node, "Card", Place::Row(Anchor::Top, 0, 200));
        AddWidget(card, "Portrait", Place::At(Anchor::Left, {24, 0}, {232, 160}))
            .Add<Image>(Portrait(models::LightFighter(), {.Size{232, 160}}));
        kit::AddLabel(card, "Text", Place::Inset(272, 24, 24, 24),
                      "A <color=#C8402F>light</color> fighter, quick in the turn.", kit::Body(), palette::Ink);
    }
    Node& play = kit::AddButton(page, "Play", Place::At(Anchor::Bottom, {0, 32}, {400, 112}),
                                {"PLAY", "star", kit::Finish::Brass})
                     .node;
    game->Draw(2);
    ExpectSoundLayout();

    // The resting height has to be read before the press, because both the sunk and the released
    // position are compared with it.
    const float rest = play.Find("Face")->Position().y;
    game->Down(0, play.Get<RectTransform>()->ScreenRect().Center());
    game->Step();
    EXPECT_LT(play.Find("Face")->Position().y, rest);
    EXPECT_THAT(Mixer::Current().Mix().back().Clip->Name(), HasSubstr("click"));
    game->Up(0);
    game->Step();
    EXPECT_FLOAT_EQ(play.Find("Face")->Position().y, rest);
}

TEST_F(ScenesTest, TheLayoutCheckFailsOnAButtonUnderAnotherButNotOnAControlOnASurfaceOrUnderABackdrop)
{
    Restart("MainMenu");
    game->Step();
    Node& page = Make<Canvas>(500).node;
    // An invisible image that still catches the pointer and has a handler. Fire lies on top of it,
    // which the check has to accept.
    Node& field = AddWidget(page, "Field");
    field.Add<Image>(Colors::White.WithAlpha(0)).RaycastTarget = true;
    field.Add<PointerEvents>();
    kit::AddButton(page, "Fire", Place::At(Anchor::BottomRight, {-32, 32}, {136, 136}), {.Icon = "rocket"});
    game->Step();
    ExpectSoundLayout();

    // Both buttons are 136 wide and high and their offsets differ by 68 on each axis, so they
    // share a square of 68 by 68.
    Node& over =
        kit::AddButton(page, "Over", Place::At(Anchor::BottomRight, {-100, 100}, {136, 136}), {.Icon = "bomb"}).node;
    game->Step();
    // The macro passes when the check reports exactly one non-fatal failure with this text, so a
    // second complaint would fail the test too.
    EXPECT_NONFATAL_FAILURE(ExpectSoundLayout(), "Fire lies under");

    // With Over switched off, Close takes the same place on a canvas of its own. The backdrop
    // between them is what makes covering Fire acceptable.
    over.SetActive(false);
    Node& window = Make<Canvas>(600).node;
    kit::AddBackdrop(window);
    kit::AddButton(window, "Close", Place::At(Anchor::BottomRight, {-100, 100}, {136, 136}), {"CLOSE"});
    game->Step();
    ExpectSoundLayout();
}

} // namespace
} // namespace larkwing
