/*
 * Draws small scenes into a picture of 200 by 300 and compares single pixels, whole pictures or
 * draw counts. The fixture provides the camera, the sun and the grey ground. At() projects a world
 * point onto the screen and hands it to AtPixel(), which draws a frame and reads one pixel, so
 * tests can read, change the scene and read again. Several widget tests switch the camera off to
 * have black behind the canvas. Pixel rows count from the bottom.
 */
#include "support/fixtures.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/portrait.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/text/text_mesh.h"
#include "engine/graphics/water.h"
#include "engine/input/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/shade.h"
#include "foundations/effects/shield.h"

namespace larkwing {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

/// A camera that looks down at grey ground, with the sun at 45 degrees from the left.
class RenderingTest : public EngineTest {
protected:
    RenderingTest()
    {
        // Pixels and fills in the tests are worked out for this size: a horizontal fill of 0.3,
        // for example, ends at x = 60.
        Screen::SetSize({200, 300});
        camera = Make<Camera>();
        camera->node.At({0, 50, -25}).LookAt({});
        // Sunlight moves right as far as it falls, so what floats 10 up at x = -5 shades the
        // ground at x = 5. Haze starts far beyond the 56 between the camera and the origin, and so
        // leaves the colours there alone.
        Make<Lighting>(Atmosphere{.SunDirection{1, -1, 0}, .HazeStart = 500});
        ground = Make<MeshRenderer>(Shape::Disc(300).Painted(Color{0.5f, 0.5f, 0.5f}).Build());
        // The flag goes on a material of this renderer's own, so other renderers do not become
        // ground with it.
        ground->OwnMaterial()->IsGround = true;
    }

    // Every call draws a new frame, so effects that build on earlier frames move on by one with
    // each pixel read.
    Vec3 AtPixel(Vec2 pixel) { return game->Shoot().At(ToInt(pixel.x), ToInt(pixel.y)).ToColor().Rgb(); }
    Vec3 At(Vec3 point) { return AtPixel(camera->WorldToScreenPoint(point)); }
    // Glowing lets the painted colour show without light or shade, so tests can compare with it
    // exactly. The cube reaches 2 from its centre, which is why tests read its top at y = 2.
    static MeshPtr Cube(Color color) { return Shape::Box(Vec3(4)).Painted(color).Glowing().Build(); }

    Ref<Camera> camera;
    Ref<MeshRenderer> ground;
};

TEST_F(RenderingTest, WhatFliesCastsARealShadowAtHighQualityAndABlobAtLow)
{
    // Read while nothing casts yet, as the measure for both the shaded and the unshaded ground
    // below.
    const Vec3 sunlit = At({5, 0, 0});
    auto& flyer = Make<MeshRenderer>(Cube(Red));
    flyer.node.At({-5, 10, 0});
    EXPECT_THAT(At({-5, 10, 0}), IsAt(Red.Rgb()));
    EXPECT_LT(At({5, 0, 0}).x, sunlit.x - 0.15f);
    // The cube is only 4 deep, so its shade ends long before z = 8.
    EXPECT_THAT(At({5, 0, 8}), IsAt(sunlit));

    Quality::SetLevel(QualityLevel::Low);
    // At low quality the flyer casts nothing by itself; the ground darkens only once a Projector
    // is added.
    EXPECT_THAT(At({5, 0, 0}), IsAt(sunlit));
    auto& blob = flyer.node.Add<Projector>(Picture::White(), 4);
    EXPECT_LT(At({5, 0, 0}).x, sunlit.x - 0.05f);
    blob.Blending = Blend::Additive;
    blob.Tint = Green;
    EXPECT_GT(At({5, 0, 0}).y, sunlit.y + 0.3f);
}

TEST_F(RenderingTest, ABlobLeavesNothingWhereItFellBefore)
{
    Quality::SetLevel(QualityLevel::Low);
    auto& flyer = Make<MeshRenderer>(Cube(Red));
    flyer.node.Add<Projector>(Picture::White(), 4);
    // Draws a frame at each place in turn, then one more with the flyer still at the last, and
    // returns that one. Both sides of the comparison below draw equally many frames.
    const auto after = [&](std::initializer_list<Vec3> places) {
        for (const Vec3& place : places) {
            flyer.node.At(place);
            game->Shoot();
        }
        return game->Shoot().Pixels;
    };
    // The places visited before it range from small shifts, whose blobs overlap the final one, to
    // a point behind the camera.
    const Vec3 here{-5, 10, 0};
    for (const Vec3& before : {Vec3(-2, 10, 1), Vec3(-5, 10, 3), Vec3(5, 10, 12), Vec3(-5, 60, -26)})
        EXPECT_EQ(after({before, here}), after({here, here})) << before.x << " " << before.y << " " << before.z;
}

TEST_F(RenderingTest, AShadowLeavesNothingWhereItFellBeforeFrameAfterFrame)
{
    // The points are 8 apart in z and the shade is 4 deep, so a shadow on one leaves the other two
    // in the sun.
    const std::array<Vec3, 3> shadows{Vec3(5, 0, -8), Vec3(5, 0, 0), Vec3(5, 0, 8)};
    std::array<Vec3, 3> sunlit;
    for (size_t i = 0; i < shadows.size(); ++i)
        sunlit[i] = At(shadows[i]);
    auto& flyer = Make<MeshRenderer>(Cube(Red));
    // Long enough to outlast whatever the renderer keeps of earlier frames, with frames at low quality between.
    for (int frame = 0; frame < 30; ++frame) {
        // Runs 0, 2, 1, 0 and so on, so the shadow is somewhere else in each frame.
        const size_t cast = (frame * 2) % shadows.size();
        // Goes back along the sunlight from the shadow to its caster, 10 to the left and 10 up.
        flyer.node.At(shadows[cast] + Vec3(-10, 10, 0));
        Quality::SetLevel(frame % 7 == 6 ? QualityLevel::Low : QualityLevel::High);
        if (frame % 7 == 6) {
            // Drawn but not compared, since the flyer casts no shadow at low quality.
            game->Draw();
            continue;
        }
        for (size_t i = 0; i < shadows.size(); ++i)
            if (i == cast)
                EXPECT_LT(At(shadows[i]).x, sunlit[i].x - 0.15f) << frame;
            else
                EXPECT_THAT(At(shadows[i]), IsAt(sunlit[i])) << frame << " " << i;
    }
}

TEST_F(RenderingTest, AStillSceneKeepsEveryPixelOfItsShadowsFrameAfterFrame)
{
    // Paint that lies on the ground touches it at one depth, where rounding decides what is in shade.
    Make<MeshRenderer>(Shape::Box({6, 0.02f, 20}).Moved({0, 0.01f, 0}).Painted(Red).Build());
    // Its underside lies at exactly the ground's height, 0.05 less half of 0.1, as the red strip's
    // does with 0.01 less half of 0.02.
    Make<MeshRenderer>(Shape::Box({3, 0.1f, 3}).Moved({-6, 0.05f, 6}).Painted(Green).Build());
    Make<MeshRenderer>(Cube(Green)).node.At({-8, 2, -4});
    const Bitmap first = game->Shoot();
    // Compares every pixel, and stops at the first frame that differs, as the later ones would
    // only repeat the failure.
    for (int frame = 0; frame < 40; ++frame)
        ASSERT_EQ(game->Shoot().Pixels, first.Pixels) << frame;
}

TEST_F(RenderingTest, EqualMeshesAreOneCallWhateverTheirTintsAndTheUnseenNone)
{
    Quality::SetLevel(QualityLevel::Low);
    game->Draw();
    // The cost of the scene without cubes, taken off below so that only what the test adds is
    // counted.
    const RenderStats empty = game->DrawStats();

    const MeshPtr cube = Cube(Colors::White);
    for (int i = 0; i < 2500; ++i) {
        auto& renderer = Make<MeshRenderer>(cube);
        // The first cube stands full size and green at x = 10, where its colour is read; the
        // others are tiny, red and all at the origin.
        renderer.node.At({i == 0 ? 10 : 0, 0, 0}).Scaled(i == 0 ? 1 : 0.05f);
        renderer.OwnMaterial()->Tint = i == 0 ? Green : Red;
    }
    // Far outside the view, so it must add neither calls nor triangles to the counts.
    Make<MeshRenderer>(Cube(Red)).node.At({900, 0, 0});
    game->Draw();
    // Three calls for 2500 cubes, though their tints differ. Each cube has 12 triangles, two to a
    // side.
    EXPECT_EQ(game->DrawStats().DrawCalls, empty.DrawCalls + 3);
    EXPECT_EQ(game->DrawStats().Triangles, empty.Triangles + 2500 * 12);
    EXPECT_THAT(At({10, 2, 0}), IsAt(Green.Rgb()));
    // Tinting through OwnMaterial() must not have written to the default material that other
    // renderers share.
    EXPECT_EQ(Material::Default()->Tint, Colors::White);
}

TEST_F(RenderingTest, GroundCutWhereABlobFallsIsDrawnOnlyInThePartsWhereItShows)
{
    Quality::SetLevel(QualityLevel::Low);
    Make<MeshRenderer>(Cube(Red)).node.At({-6, 10, 8}).Add<Projector>(Picture::White(), 4);
    game->Draw();
    // Taken with the blob in place, so the cost of cutting the ground is already in it and the
    // patch alone makes the difference.
    const RenderStats cut = game->DrawStats();

    // Low on the screen and to the right, away from the blob: one part of the cut holds it.
    auto& patch = Make<MeshRenderer>(Shape::Disc(1).Painted(Green).Build());
    patch.OwnMaterial()->IsGround = true;
    patch.node.At({7, 0.05f, -10});
    game->Draw();
    // Ground in several parts could cost a call for each; the patch lies within one part and may
    // add just one.
    EXPECT_EQ(game->DrawStats().DrawCalls, cut.DrawCalls + 1);
    const Vec3 shown = At({7, 0.05f, -10});
    // The patch does not glow, so its exact colour depends on the light. Grey ground would show
    // about as much red as green, so the surplus of green proves the patch is there.
    EXPECT_GT(shown.y, shown.x + 0.2f);
}

TEST_F(RenderingTest, AChangedMeshAndBakedLightShow)
{
    const std::shared_ptr<Mesh> mesh = Shape::Box(Vec3(4)).Glowing().Build();
    auto& renderer = Make<MeshRenderer>(mesh);
    EXPECT_THAT(At({0, 2, 0}), IsAt({1, 1, 1}));
    // Edited after a frame has drawn the mesh, so the change must reach what the renderer already
    // uses. The cube's top then lies under x = 8.
    mesh->EditVertices([](Vertex& vertex, size_t) { vertex.Position.x += 8; });
    MeshRenderer::Lightmaps() = {Picture::Paint("baked", {4, 4}, [](Vec2) { return Green; })};
    // Picks the first of the lightmaps set above; the white cube must take on its green.
    renderer.LightmapIndex = 0;
    EXPECT_THAT(At({8, 2, 0}), IsAt(Green.Rgb()));
}

TEST_F(RenderingTest, NamedPropertiesReachTheShaderForEachRenderer)
{
    // Both cubes start from this one material and its spread, and then get an origin each through
    // OwnMaterial().
    const auto ripple = std::make_shared<Material>();
    ripple->Shader = "ripple";
    ripple->Blending = Blend::Alpha;
    ripple->SetFloat(RippleProperty::Spread, 1.5f);
    const MeshPtr cube = Cube(Green);
    for (const float x : {-8.f, 8.f}) {
        auto& renderer = Make<MeshRenderer>(cube, ripple);
        renderer.node.At({x, 0, 0});
        // The left ripple starts at the very point that is read, on top of its cube. The right one
        // starts 1.5 above that point, as far away as the spread, so the cube's own green must
        // show there.
        renderer.OwnMaterial()->SetVector(RippleProperty::Origin, {x, x < 0 ? 2 : 3.5f, 0, 0});
    }
    EXPECT_GT(At({-8, 2, 0}).x, 0.3f);
    EXPECT_THAT(At({8, 2, 0}), IsAt(Green.Rgb(), 0.05f));
}

TEST_F(RenderingTest, SpritesLinesAndTextAreDrawnInTheirOrder)
{
    const auto addSprite = [](Color color, float height) -> SpriteRenderer& {
        auto& sprite = Make<SpriteRenderer>(Picture::White(), Vec2(8), color);
        sprite.FacesCamera = true;
        // Half as far back as it is high, which is on the line from the origin to the camera at
        // {0, 50, -25}. All sprites thus cover the origin's pixel, and a greater height is nearer
        // to the camera.
        sprite.node.At({0, height, -height / 2});
        return sprite;
    };
    addSprite(Red, 20);
    SpriteRenderer& far = addSprite(Green, 10);
    EXPECT_THAT(At({}), IsAt(Red.Rgb()));
    // The higher order draws the farther sprite after the nearer one, and added to red its green
    // gives yellow.
    far.Order = 1;
    far.Blending = Blend::Additive;
    EXPECT_THAT(At({}), IsAt({1, 1, 0}));

    auto& line = Make<LineRenderer>();
    line.Points = {{-10, 2, 15}, {10, 2, 15}};
    line.StartColor = line.EndColor = Green;
    EXPECT_THAT(At({3, 2, 15}), IsAt(Green.Rgb()));

    auto& text = Make<TextMesh>("H", TextStyle{Font::Load("B612-Bold"), 16});
    // Turned a quarter about x to lie flat, so that the camera above can read it.
    text.node.At({0, 2, -16}).Turned({90, 0, 0});
    text.Tint = Red;
    EXPECT_THAT(At({0, 2, -15.8f}), IsAt(Red.Rgb(), 0.1f));
}

TEST_F(RenderingTest, WaterMoves)
{
    ground->SetMaterial(WaterSurface::MakeMaterial());
    ground->node.Add<WaterSurface>();
    const Bitmap before = game->Shoot();
    // Two pictures without a step between are equal, so the water moves with the game's time and
    // not with the number of frames drawn.
    EXPECT_EQ(game->Shoot().Pixels, before.Pixels);
    game->Step(25);
    EXPECT_NE(game->Shoot().Pixels, before.Pixels);
}

TEST_F(RenderingTest, NothingOfTheFramesBeforeShowsOrHidesAnythingWhereTheWorldFillsThePicture)
{
    ground->SetMaterial(WaterSurface::MakeMaterial());
    auto& water = ground->node.Add<WaterSurface>();
    // Something partly under the water, and a sprite, which test the depth.
    Make<MeshRenderer>(Cube(Red)).node.At({3, 1, 0});
    auto& sprite = Make<SpriteRenderer>(Picture::White(), Vec2(6), Green);
    sprite.FacesCamera = true;
    sprite.node.At({-4, 25, 2});
    // A box of one colour around the camera, seen from within, is all of a frame.
    const auto enclosure = [](Color color) {
        auto& box = Make<MeshRenderer>(Shape::Box(Vec3(20)).Painted(color).Glowing().Build());
        // The camera sits inside, where only the back of each side faces it.
        box.OwnMaterial()->TwoSided = true;
        box.node.SetActive(false);
        return &box;
    };
    MeshRenderer* const red = enclosure(Red);
    MeshRenderer* const green = enclosure(Green);

    struct View {
        const char* what;
        Vec3 eye;
        Vec3 target;
    };
    const View views[]{
        {"water that fills the view", {0, 50, -25}, {}},
        {"water whose edge shows", {0, 600, -300}, {}},
        {"the horizon", {0, 20, -25}, {0, 20, 100}},
        {"water seen from below", {0, -20, 0}, {0, -100, 1}},
    };
    // The ground is a disc of twelve sides and radius 300.
    water.Reach = 300 * std::cos(Pi / 12);
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::High})
        for (const View& view : views) {
            Quality::SetLevel(level);
            // After a frame of nothing but the cleared picture, then of each box in turn, or for none the view with
            // the sprite elsewhere.
            const auto after = [&](std::initializer_list<MeshRenderer*> boxes) {
                ground->node.SetActive(false);
                camera->node.At({0, 50, 0}).LookAt({0, 0, 1});
                game->Shoot();
                ground->node.SetActive(true);
                camera->node.At(view.eye).LookAt(view.target);
                for (MeshRenderer* box : boxes) {
                    // A null entry stands for the sprite, which is moved to the other side for one
                    // frame; a box is put around the eye instead.
                    Node& changed = box ? box->node.At(view.eye) : sprite.node.At({4, 25, 2});
                    changed.SetActive(true);
                    game->Shoot();
                    // Undone right after its frame, so that only the renderer's memory could carry
                    // it on. The cast to void gives both arms of the conditional the same type.
                    box ? box->node.SetActive(false) : void(sprite.node.At({-4, 25, 2}));
                }
                return game->Shoot().Pixels;
            };
            const std::string what = view.what + std::string(level == QualityLevel::High ? " at high" : " at low");
            // The measure for the rest: the view straight after the cleared frame, with no box
            // drawn between.
            const auto alone = after({});
            EXPECT_EQ(after({red}), alone) << what;
            EXPECT_EQ(after({green}), alone) << what;
            EXPECT_EQ(after({red, green}), alone) << what;
            EXPECT_EQ(after({red, nullptr}), alone) << what;
        }
}

TEST_F(RenderingTest, PostEffectsChangeTheWorldAndLeaveTheWidgets)
{
    auto& cube = Make<MeshRenderer>(Cube(Red));
    AddWidget(Make<Canvas>().node, "badge", Place::At(Anchor::BottomLeft, {}, {80, 80})).Add<Image>(Green);
    // A reference to the profile in use, so assigning to it changes the next frame. Each
    // assignment also sets the effects it does not name back to their defaults, and so they do not
    // mix.
    PostProfile& post = *camera->node.Add<PostProcessing>().Profile;

    post = {.BlackAndWhite = 1};
    // Pure red weighs about 0.3 in brightness, hence this grey.
    EXPECT_THAT(At({0, 2, 0}), IsAt(Vec3(0.3f)));
    EXPECT_THAT(AtPixel({10, 10}), IsAt(Green.Rgb()));
    post = {.OldPhoto = 1};
    EXPECT_THAT(At({0, 2, 0}), IsAt({0.5f, 0.43f, 0.33f}, 0.2f));

    post = {.MotionBlur = 0.5f};
    // Draws a frame with the red cube for the blur to keep. The next frame has a green one, and a
    // blur of 0.5 mixes them half and half.
    At({});
    cube.Model = Cube(Green);
    EXPECT_THAT(At({0, 2, 0}), IsAt({0.5f, 0.5f, 0}));

    cube.node.At({12, 0, 25});
    post = {};
    const Bitmap sharp = game->Shoot();
    post = {.ChromaticAberration = 1};
    EXPECT_NE(game->Shoot().Pixels, sharp.Pixels);
}

TEST_F(RenderingTest, ImagesFillFadeAndShowModels)
{
    camera->SetEnabled(false);
    Node& canvas = Make<Canvas>().node;
    auto& image = AddWidget(canvas, "image").Add<Image>(Red);
    image.FillAmount = 0.3f;
    using enum Image::FillMethod;
    // Each row gives a pixel just within the fill and one outside it. Horizontal ends at 0.3 * 200
    // = 60; vertical, reversed, starts from the top and ends at 300 - 90 = 210. Radial covers 108
    // degrees clockwise from the top, or the other way round when reversed.
    const std::tuple<Image::FillMethod, bool, Vec2, Vec2> fills[] = {{Horizontal, false, {50, 150}, {70, 150}},
                                                                     {Vertical, true, {100, 220}, {100, 200}},
                                                                     {Radial, false, {190, 140}, {150, 50}},
                                                                     {Radial, true, {50, 250}, {150, 250}}};
    for (const auto& [method, reversed, inside, outside] : fills) {
        image.Fill = method;
        image.FillReversed = reversed;
        EXPECT_THAT(AtPixel(inside), IsAt(Red.Rgb()));
        EXPECT_THAT(AtPixel(outside), IsAt({}));
    }

    image.FillAmount = 1;
    // Back to the default tint, as the red one would swallow the portrait's green.
    image.Tint = {};
    image.Sprite = Portrait("cube", Cube(Green));
    canvas.Add<CanvasGroup>().Alpha = 0.5f;
    // Half of the cube's green over black. The corner read next stays black, as the portrait
    // leaves it clear.
    EXPECT_THAT(AtPixel({100, 150}), IsAt({0, 0.5f, 0}));
    EXPECT_THAT(AtPixel({2, 2}), IsAt({}));
}

TEST_F(RenderingTest, PlainRectanglesLargeAndSmallBlendInTheirOrderAmongPictures)
{
    camera->SetEnabled(false);
    Node& canvas = Make<Canvas>().node;
    AddWidget(canvas, "under").Add<Image>(Red);
    // The margin of 300 units is 75 pixels at four units to a pixel, so the picture covers x from
    // 75 to 125 and y from 75 to 225.
    AddWidget(canvas, "picture", Place::Fill(300)).Add<Image>(Picture::Paint("green", {64, 64}, [](Vec2) {
        return Green;
    }));
    AddWidget(canvas, "dim").Add<Image>(Colors::Black.WithAlpha(0.5f));
    AddWidget(canvas, "dot", Place::Centered({100, 100})).Add<Image>(Color{0, 0, 1});

    // From the top down: the dot, drawn last, is not dimmed; at y = 200 the picture shows at half
    // strength; in the corner the red does.
    EXPECT_THAT(AtPixel({100, 150}), IsAt({0, 0, 1}));
    EXPECT_THAT(AtPixel({100, 200}), IsAt({0, 0.5f, 0}));
    EXPECT_THAT(AtPixel({10, 10}), IsAt({0.5f, 0, 0}));
}

TEST_F(RenderingTest, TheWorldIsWholeRightUpToAnOpaqueRectangleAndUnderAClearOne)
{
    // Pictures are taken with smoothed edges at high quality, and through a picture of their own.
    Quality::SetLevel(QualityLevel::Low);
    const Bitmap open = game->Shoot();
    // The canvas shows four of its units to a pixel here.
    Node& canvas = Make<Canvas>().node;
    // At four units to a pixel this is 101.5 by 120.3 pixels, set slightly off the centre, so its
    // edges fall within pixels and not between them.
    Node& panel = AddWidget(canvas, "panel", Place::Centered({406, 481.2f}, {1, 42.4f}));
    panel.Add<Image>(Green);
    AddWidget(canvas, "glass", Place::Centered({240, 240}, {0, -400})).Add<Image>(Red.WithAlpha(0.5f));
    AddWidget(canvas, "black", Place::Centered({240, 240}, {0, 400})).Add<Image>(Colors::Black);

    const Bitmap covered = game->Shoot();
    int green = 0;
    int black = 0;
    int glass = 0;
    int other = 0;
    for (size_t i = 0; i < covered.Pixels.size(); ++i) {
        const Color32 now = covered.Pixels[i];
        const Vec3 was = open.Pixels[i].ToColor().Rgb();
        // Half red over what the world shows there.
        const Vec3 throughGlass = 0.5f * Red.Rgb() + 0.5f * was;
        // The exact colours are asked for first, then the blend within a tolerance, since it is
        // rounded. What is left over and differs from the open picture counts as damage to the
        // world.
        if (now == Color32::From(Green))
            ++green;
        else if (now == Color32::From(Colors::Black))
            ++black;
        else if (glm::all(glm::lessThan(glm::abs(now.ToColor().Rgb() - throughGlass), Vec3(0.01f))))
            ++glass;
        else if (now != open.Pixels[i])
            ++other;
    }
    // Allows about one row and one column more or less, for the edges that cut through pixels.
    EXPECT_NEAR(green, 101 * 120, 101 + 120);
    EXPECT_EQ(black, 60 * 60);
    EXPECT_EQ(glass, 60 * 60);
    // Beside the panel and the squares the world shows as it did.
    EXPECT_EQ(other, 0);

    panel.SetActive(false);
    const Bitmap uncovered = game->Shoot();
    int changedAfter = 0;
    for (size_t i = 0; i < open.Pixels.size(); ++i)
        changedAfter += uncovered.Pixels[i] != open.Pixels[i];
    // Only the two squares of 60 by 60 may differ now: the world must be whole again where the
    // panel was.
    EXPECT_EQ(changedAfter, 2 * 60 * 60);
}

TEST_F(RenderingTest, AShadeFadesSmoothlyFromItsEdgeToNothing)
{
    camera->SetEnabled(false);
    Node& canvas = Make<Canvas>().node;
    AddWidget(canvas, "backdrop").Add<Image>(Colors::White);
    auto& shade = AddWidget(canvas, "shade").Add<Shade>(Red.WithAlpha(0.8f), true);
    const auto expectFade = [&](bool fromTop) {
        for (const int row : {0, 20, 75, 140, 150, 210, 260, 299}) {
            // Measured at the pixel's centre, so row 0 is at 0.5 / 300 and not at 0.
            const float up = (static_cast<float>(row) + 0.5f) / 300;
            const float strength = 0.8f * SmoothStep(fromTop ? up : 1 - up);
            // Over white the red shade leaves red at 1 and takes its strength from green and blue:
            // in the top row, with the shade from the top, they fall to about 0.2.
            EXPECT_THAT(AtPixel({100, row}), IsAt({1, 1 - strength, 1 - strength})) << row << (fromTop ? " top" : "");
        }
    };
    expectFade(true);
    shade.FromTop = false;
    expectFade(false);
}

TEST_F(RenderingTest, TheMiddleOfAStretchedPictureShowsItsOwnColoursWhateverWayTheyChange)
{
    camera->SetEnabled(false);
    // Halves green only, so the plain green picture must show at 0.5 and a lost tint would be
    // noticed.
    const Color tint{1, 0.5f, 1};
    const struct {
        const char* name;
        std::function<Color(Vec2)> colorAt;
    } pictures[] = {
        {"even upwards",
         [](Vec2 at) {
             return Lerp(Red, Color{0, 0, 1}, at.y);
         }},
        {"curved upwards",
         [](Vec2 at) {
             return Lerp(Red, Color{0, 0, 1}, SmoothStep(at.y));
         }},
        {"even across",
         [](Vec2 at) {
             return Lerp(Red, Color{0, 0, 1}, at.x);
         }},
        {"plain", [](Vec2) { return Green; }},
    };
    auto& image = AddWidget(Make<Canvas>().node, "image").Add<Image>(nullptr, tint, 1);
    for (const auto& [name, colorAt] : pictures) {
        image.Sprite = Picture::Paint(name, {64, 64}, colorAt);
        for (const Vec2& pixel : {Vec2(20, 40), Vec2(100, 150), Vec2(180, 75), Vec2(50, 260)}) {
            // Within the picture's one-unit border its middle is stretched over nearly all of the screen.
            const Vec2 uv = 1 / 64.f + (pixel + 0.5f) / Vec2(200, 300) * (62 / 64.f);
            // The colour function is asked at the place in the picture that the pixel shows. For x
            // = 100 that is 1/64 + 100.5/200 * 62/64, about 0.502.
            EXPECT_THAT(AtPixel(pixel), IsAt((colorAt(uv) * tint).Rgb()))
                << name << " at " << pixel.x << ", " << pixel.y;
        }
    }
}

TEST_F(RenderingTest, MorePicturesThanTheAtlasHoldsAreAllDrawn)
{
    auto& image = AddWidget(Make<Canvas>().node, "image").Add<Image>();
    for (int i = 0; i < 30; ++i) {
        const Color color{static_cast<float>(i) / 30, 0, 1};
        // All 30 bear the same name and differ in red alone, so an earlier picture shown in place
        // of a new one fails the check.
        image.Sprite = Picture::Paint("big", {500, 500}, [color](Vec2) { return color; });
        ASSERT_THAT(AtPixel({100, 150}), IsAt(color.Rgb()));
    }
}

TEST_F(RenderingTest, AMissingShaderIsOneErrorAndTheRestIsDrawn)
{
    ground->OwnMaterial()->Shader = "nowhere";
    Make<MeshRenderer>(Cube(Red));
    ExpectError("shaders/nowhere.glsl");
    game->Draw(2);
    EXPECT_THAT(At({0, 2, 0}), IsAt(Red.Rgb()));
    // Three frames have been drawn by now, two by Draw() and one by At(), and the error must have
    // been reported in one of them only.
    EXPECT_EQ(Console::ErrorCount(), 1);
}

} // namespace
} // namespace larkwing
