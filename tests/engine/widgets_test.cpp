/*
 * Builds small canvases, feeds them touches, wheel turns and changes of focus, and compares the
 * rectangles, scroll offsets and events that result. Buttons made by AddButton append their events
 * to one shared string, so the order of events is checked along with their number. Input is
 * followed by game steps, often through Take, which returns the string and empties it for the next
 * check.
 */
#include "support/fixtures.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace larkwing {
namespace {

/// On a screen where a pixel is a canvas unit.
class WidgetsTest : public EngineTest {
protected:
    WidgetsTest()
    {
        Screen::SetSize({800, 1200});
        canvas = Make<Canvas>().node;
    }

    static Node& AddTarget(Node& parent, const std::string& name, const Place& place)
    {
        Node& target = AddWidget(parent, name, place);
        target.Add<Image>().RaycastTarget = true;
        return target;
    }

    // A release that counts as a click reports the click before the up, as the expected strings
    // show.
    Node& AddButton(Node& parent, const std::string& name, const Place& place)
    {
        Node& button = AddTarget(parent, name, place);
        button.Add<Button>().OnClick.Bind(button, [this, name] { events += "click:" + name + " "; });
        auto& pointer = button.Add<PointerEvents>();
        pointer.Down.Bind(button, [this, name] { events += "down:" + name + " "; });
        pointer.Up.Bind(button, [this, name] { events += "up:" + name + " "; });
        return button;
    }

    static Place Square(Vec2 corner) { return Place::At(Anchor::BottomLeft, corner, {100, 100}); }
    // Steps before it reads, so that input fed just before has been handled by then.
    std::string Take() { return game->Step(2), std::exchange(events, ""); }

    Ref<Node> canvas;
    std::string events;
};

TEST_F(WidgetsTest, RectanglesFollowTheirAnchorsAndTheirNodes)
{
    Node& bar = AddWidget(*canvas, "bar", Place::Row(Anchor::Top, -20, 100, 50));
    const auto corner = AddWidget(bar, "corner", Place::At(Anchor::Right, {-10, 0}, {40, 40})).Get<RectTransform>();
    // The bar spans 50 to 750 across and 1080 to 1180 upwards. The corner's right edge is
    // therefore 750 - 10 = 740, and its middle is at 1130.
    EXPECT_EQ(corner->ScreenRect(), (Rect{{700, 1110}, {740, 1150}}));

    Screen::SetSize({400, 900});
    game->Step();
    // Half the width halves the scale, so the canvas is now 800 by 1800 units. The right edge
    // stays at 740 units, which is 370 pixels; the middle moves to 1730 units, which is 865
    // pixels.
    EXPECT_EQ(corner->ScreenRect(), (Rect{{350, 855}, {370, 875}}));
    corner->node.Translate({-50, 0, 0});
    // The node moved 50 pixels, which is 100 units at half scale: -10 - 100 = -110.
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-110, 0));

    const Template row("row", [](Node& root) { root.Add<RectTransform>(Place::Fill(10)); });
    // The bar's 700 by 100, less 10 on each side.
    EXPECT_EQ(row.Instantiate(bar).Get<RectTransform>()->Size(), Vec2(680, 80));
}

TEST_F(WidgetsTest, EachFingerPressesItsOwnWidgetAndClicksOnlyOnIt)
{
    AddButton(*canvas, "a", Square({0, 0}));
    AddButton(*canvas, "b", Square({200, 0}));
    game->Down(0, {50, 50});
    game->Down(1, {250, 50});
    EXPECT_EQ(Take(), "down:a down:b ");
    game->Move(0, {250, 50});
    game->Up(0);
    game->Up(1);
    // Finger 0 let go over b, yet the up goes to a, which it had pressed, and no click comes of
    // it. The one click is finger 1's.
    EXPECT_EQ(Take(), "up:a click:b up:b ");
}

TEST_F(WidgetsTest, APressIsReleasedEvenIfTheWidgetIsHiddenOrFocusIsLost)
{
    Node& button = AddButton(*canvas, "a", Square({0, 0}));
    // Both must end in a single up without a click. The first hides the button before the finger
    // lifts; the second never lifts it, so losing focus has to bring the release. It goes last
    // because focus is not given back.
    const std::function<void()> interruptions[] = {[&] { button.SetActive(false), game->Up(0); },
                                                   [] { InputFeed::SetFocus(false); }};
    for (const auto& interrupt : interruptions) {
        button.SetActive(true);
        game->Down(0, {50, 50});
        game->Step();
        interrupt();
        EXPECT_EQ(Take(), "down:a up:a ");
    }
}

TEST_F(WidgetsTest, GroupsMasksAndCanvasesDecideWhatAPressReaches)
{
    AddButton(*canvas, "below", Square({0, 0}));
    // The mask is 60 wide and the button in it 100. A tap at x = 50 reaches "above"; one at x = 80
    // meets the part that is cut off and falls through to "below".
    Node& cover =
        AddWidget(Make<Canvas>(5).node, "cover", Place::At(Anchor::BottomLeft, {}, {60, 100})).With<RectMask>();
    auto& group = cover.Add<CanvasGroup>();
    AddButton(cover, "above", Square({0, 0}));
    const auto clickAt = [&](float x) { return game->Tap(Vec2(x, 50)), Take(); };

    EXPECT_THAT(clickAt(50), HasSubstr("click:above"));
    EXPECT_THAT(clickAt(80), HasSubstr("click:below"));
    // The middle of "below", at x = 50, lies under the cover, so a tap by name has to throw and
    // not quietly press something else.
    EXPECT_THROW(game->Tap("below"), std::runtime_error);
    // Such a group still stops the press, so nothing is reported at all, not even a down. Only
    // without BlocksRaycasts does the press go on to "below".
    group.Interactable = false;
    EXPECT_EQ(clickAt(50), "");
    group.BlocksRaycasts = false;
    EXPECT_THAT(clickAt(50), HasSubstr("click:below"));
}

TEST_F(WidgetsTest, AListScrollsByDragWheelAndBarAndADragIsNoClick)
{
    Node& window = AddTarget(*canvas, "list", Place::At(Anchor::BottomLeft, {}, {300, 400})).With<RectMask>();
    auto& column =
        AddWidget(window, "rows", Place::Row(Anchor::Top, 0, 0)).Add<LayoutGroup>(LayoutGroup::Flow::Column, 20);
    // The column is placed with height 0 and has to take its height from its rows, or there would
    // be nothing to scroll.
    column.FitsContent = true;
    for (int i = 0; i < 11; ++i)
        AddButton(column.node, ToText(i), Place::Row(Anchor::Top, 0, 80)).SetActive(i != 1);
    auto& list = window.Add<ScrollView>();
    list.Content = column.Frame();
    auto& bar = AddTarget(*canvas, "bar", Square({400, 0})).Add<Slider>();
    list.SetBar(bar);
    game->Step();
    // The hidden row takes neither height nor spacing: 10 rows of 80 and 9 gaps of 20 make 980,
    // less the window's 400.
    EXPECT_EQ(list.MaxOffset(), 580);

    // The press is 150 below the top, which is row 2 as row 1 is hidden. The first 30 units of
    // movement only tell a drag from a press; the 100 from 280 to 380 scroll the list.
    game->Down(0, {100, 250});
    for (const float y : {250.f, 280.f, 380.f})
        game->Move(0, {100, y}), game->Step(30);
    game->Up(0);
    EXPECT_EQ(Take(), "down:2 up:2 ");
    EXPECT_NEAR(list.Offset(), 100, 0.5f);

    InputFeed::TurnWheel(-100);
    game->Step();
    // The wheel asks for far more than there is, and the offset stops at its maximum. The bar runs
    // the other way: 0 is the end of the list.
    EXPECT_EQ(list.Offset(), 580);
    EXPECT_EQ(bar.Value(), 0);
    // The bar covers x = 400 to 500, so 475 is a value of 0.75 and the offset is 0.25 * 580 = 145.
    game->Tap(Vec2(475, 50));
    EXPECT_NEAR(list.Offset(), 145, 0.5f);
}

TEST_F(WidgetsTest, AListDrawnLargerKeepsItsContentUnderTheFinger)
{
    Node& window = AddTarget(*canvas, "list", Place::At(Anchor::BottomLeft, {}, {300, 400})).With<RectMask>();
    window.SetLocalScale(Vec3(2));
    auto& column = AddWidget(window, "rows", Place::Row(Anchor::Top, 0, 0)).Add<LayoutGroup>(LayoutGroup::Flow::Column);
    column.FitsContent = true;
    for (int i = 0; i < 20; ++i)
        AddButton(column.node, ToText(i), Place::Row(Anchor::Top, 0, 80));
    auto& list = window.Add<ScrollView>();
    list.Content = column.Frame();
    game->Step();
    const Ref<Node> row = column.node.Find("3");
    // Measured on screen and not in the list's own units. At twice the size 130 pixels are 65
    // units; scrolling by 130 units would carry the row 260 pixels, away from the finger.
    const float before = row->Position().y;
    game->Down(0, {200, 300});
    for (const float y : {330.f, 400.f, 460.f})
        game->Move(0, {200, y}), game->Step(30);
    game->Up(0);
    game->Step();
    // As far as the finger went, less the stretch that tells a drag from a press, as in a list of its own size.
    EXPECT_NEAR(row->Position().y - before, 130, 1);
}

TEST_F(WidgetsTest, TextWrapsShrinksAndColoursItsSpans)
{
    const TextStyle style{Font::Load("B612-Regular"), 40};
    auto& label = AddWidget(*canvas, "text", Place::Centered({230, 50})).Add<Label>("Fuel running low", style);
    // Two lines of 50 in a frame 50 high.
    EXPECT_EQ(label.TextSize().y, 100);
    EXPECT_TRUE(label.Overflows());
    label.ShrinkToFit = true;
    EXPECT_FALSE(label.Overflows());
    // A single word with nowhere to wrap. It overflows even with ShrinkToFit on, so that flag is
    // no promise that a text fits.
    label.Text = "Unpronounceabilities";
    EXPECT_TRUE(label.Overflows());

    TextLayout layout;
    layout.Build("a<color=#FF0000>\u00E9</color><b", style);
    // The letters are a, é, < and b. A complete tag yields no letters, the two bytes of é yield
    // one, and the unclosed "<b" stays as text.
    ASSERT_EQ(layout.Letters.size(), 4u);
    EXPECT_EQ(layout.Letters[1].Character, U'\u00E9');
    EXPECT_EQ(layout.Letters[1].SpanColor, (Color{1, 0, 0}));
    EXPECT_FALSE(layout.Letters[2].SpanColor);
}

} // namespace
} // namespace larkwing
