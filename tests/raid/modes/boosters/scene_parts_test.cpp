/*
 * Tests three small scene components apart from any raid: one that switches the camera's look, one
 * that lays a tunnel from copies of a piece, and one that turns objects. Each test builds its
 * component, fills in the public fields by hand and then calls it or steps the game. The look
 * switcher answers within the call, while the tunnel and the turning need frames to pass.
 */
#include "support/fixtures.h"

#include "engine/graphics/renderers.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/scene/component_dictionary.h"
#include "raid/modes/scene/light_map_assign.h"
#include "raid/modes/scene/look_at_helper.h"

namespace larkwing {
namespace {

using ScenePartsTest = EngineTest;

TEST_F(ScenePartsTest, TheCameraTakesTheChosenLookAndOnlyItsBehaviourRuns)
{
    auto& looks = Make<ComponentDictionary>();
    looks.PostProc = looks.node.Add<PostProcessing>();
    const auto usual = std::make_shared<PostProfile>(PostProfile{.Vignette = 0.2f});
    const auto photo = std::make_shared<PostProfile>(PostProfile{.OldPhoto = 1});
    // Plain cameras will do here, as the test looks only at whether a component is enabled.
    Component& usualFlash = Make<Camera>();
    Component& photoFlash = Make<Camera>();
    looks.Pairs = {{"UsualEffect", usual, usualFlash}, {"OldPhotoEffect", photo, photoFlash}};

    looks.FindComponent("OldPhotoEffect");
    EXPECT_EQ(looks.PostProc->Profile, photo);
    EXPECT_TRUE(photoFlash.IsEnabled());
    EXPECT_FALSE(usualFlash.IsEnabled());

    looks.FindComponent("UsualEffect");
    EXPECT_EQ(looks.PostProc->Profile, usual);
    EXPECT_TRUE(usualFlash.IsEnabled());
    EXPECT_FALSE(photoFlash.IsEnabled());

    // A name without a pair leaves the profile as it was but still turns the behaviours off, so
    // the look and its flash can part ways.
    looks.FindComponent("Nothing");
    EXPECT_EQ(looks.PostProc->Profile, usual);
    EXPECT_FALSE(usualFlash.IsEnabled());
}

TEST_F(ScenePartsTest, TheAberrationAndTheBlurStayWithinTheirRange)
{
    auto& looks = Make<ComponentDictionary>();
    // Called before there is any post-processing to write to, and must simply do nothing.
    looks.SetCurrentChromatic(2);
    looks.PostProc = looks.node.Add<PostProcessing>(PostProfile{.Vignette = 0.3f});
    // The value is held between 0 and 1 and becomes the aberration. The blur fits 0.6 times its
    // square: 2 is held to 1 and gives 0.6, -1 gives 0, and 0.5 gives 0.15.
    for (const auto& [value, aberration, blur] : {std::tuple(2.f, 1.f, 0.6f), {-1, 0, 0}, {0.5f, 0.5f, 0.15f}}) {
        looks.SetCurrentChromatic(value);
        EXPECT_FLOAT_EQ(looks.PostProc->Profile->ChromaticAberration, aberration);
        EXPECT_FLOAT_EQ(looks.PostProc->Profile->MotionBlur, blur);
    }
    // The profile is changed in place as far as the other effects go: the vignette it began with
    // is kept.
    EXPECT_FLOAT_EQ(looks.PostProc->Profile->Vignette, 0.3f);
}

TEST_F(ScenePartsTest, ATunnelIsLaidOfCopiesThatShareThePiecesLight)
{
    const Template piece("Piece", [](Node& root) { root.Add<MeshRenderer>(); });
    // One piece is the edge case, where the source is the whole tunnel and no copy is made.
    for (const int pieces : {5, 1}) {
        Node& holder = Scenes::CreateNode(Concat("Tunnel", pieces));
        Node& source = piece.Instantiate(holder);
        // The light is set on the source and not in the template, so finding it on the last piece
        // shows that it was carried over from the source.
        source.Get<MeshRenderer>()->LightmapIndex = 3;
        source.Get<MeshRenderer>()->LightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
        auto& tunnel = holder.Add<LightMapAssign>();
        tunnel.tunnelPieces = pieces;
        tunnel.pieceTemplate = piece;
        tunnel.sourcePiece = source;
        tunnel.offset = {0, 0, 40};
        // The fields must all be set before this frame, in which the tunnel is laid.
        game->Step();

        // The source is a child of the holder and counts as the first piece, so five pieces mean
        // four copies. The last then stands at 4 times 40, or 160, and a tunnel of one stays at 0.
        ASSERT_EQ(holder.ChildCount(), pieces);
        const Node& last = *holder.Child(pieces - 1);
        EXPECT_THAT(last.Position(), IsAt({0, 0, 40.f * float(pieces - 1)}));
        EXPECT_EQ(last.Get<MeshRenderer>()->LightmapIndex, 3);
        EXPECT_EQ(last.Get<MeshRenderer>()->LightmapScaleOffset, Vec4(0.5f, 0.5f, 0.25f, 0));
    }
}

TEST_F(ScenePartsTest, TheHelperFacesItsTargetAndSpinsOnTheGameClock)
{
    auto& clock = Make<TimeScaleManager>();
    Node& target = Scenes::CreateNode("Target").At({10, 0, 0});
    Node& spinner = Scenes::CreateNode("Spinner");
    auto& helper = Make<LookAtHelper>();
    helper.LookAtObject = target;
    helper.RotationObject = spinner;

    game->StepSeconds(1);
    EXPECT_THAT(helper.node.Forward(), IsAt({1, 0, 0}));
    // A second of game time turns the spinner by about 60 degrees. At scale 0 another second adds
    // nothing, so the angle must still be there afterwards.
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 60, 1.5f);
    clock.SetScale(0);
    game->StepSeconds(1);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 60, 1.5f);
}

} // namespace
} // namespace larkwing
