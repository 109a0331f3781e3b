/*
 * Builds the test scenes for sound, input, pooling, instanced drawing and picture download. The
 * builders hold little logic: each calls AddTestScene, adds a component that does the work and
 * fills that component's public fields with the nodes, clips, templates and labels it needs. Apart
 * from the input scene, where the probe gets the status label itself, the status lines read those
 * components or their material every frame through ShowEachFrame, so the fields are shared between
 * the component and the display.
 */
#include "content/devtools/scenes.h"
#include "content/devtools/test_screen.h"
#include "content/effects/sounds.h"
#include "content/kit/kit.h"
#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "devtools/input_probe.h"
#include "devtools/instancing_test.h"
#include "devtools/service_tests.h"
#include "devtools/www_test.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "engine/services/services.h"
#include "engine/ui/slider.h"
#include "foundations/motion/rotators.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::content::devtools {
namespace {

using kit::Margin;

// Builds a new mesh on every call. The default radius of 0.5 is also the collider radius of the
// spheres in the instancing scene, and the two have to agree for the drawn spheres to touch the
// floor.
MeshPtr Ball(Color color, float radius = 0.5f)
{
    return Shape::Sphere(radius, 12).Painted(color).Build();
}

/// A slider with its caption, in rows from the bottom.
Slider& AddTestSlider(Node& screen, std::string name, std::string caption, int row, float low, float high, float value)
{
    // Lines are 88 high at a pitch of 96, which leaves 8 between them. Row 1 starts at Margin +
    // 136, above the buttons of row 0.
    Node& line = AddWidget(screen, name,
                           Place::Row(Anchor::Bottom, Margin + 40 + 96.f * static_cast<float>(row), 88, Margin * 2));
    kit::AddLabel(line, "Caption", Place::Inset(0, 0, 460, 0), std::move(caption), kit::Body(26));
    Slider& slider = kit::AddSlider(line, "Slider", Place::Inset(240, 0, 0, 0));
    // The limits go in before the value, so SetValue already meets the final range. No listener is
    // bound yet, so the starting value sets off no change handler.
    slider.MinValue = low;
    slider.MaxValue = high;
    slider.SetValue(value);
    return slider;
}

} // namespace

void BuildSFXTestScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "SOUND",
                                   "Space: a sound that follows the circling ball, on and off. M: the same sound once. "
                                   "K: stops the one-shots. The sliders set the volumes, pitches and the clock.",
                                   {0, 14, -12}, {0, 0, 2});
    models::AddSea(scene).At({0, -1, 0});
    const AudioClipPtr clip = AudioClip::Load(std::string(sounds::Booster));

    Node& flier = scene.AddChild("SFXTest").At({-2, 1, 2}).With<MeshRenderer>(Ball(palette::Brass));
    flier.Add<Rotator1>(Vec3(0, 45, 0), Rotator1::Space::World);
    auto& sfx = flier.Add<SFXTest>();
    sfx.testClip = clip;

    // Two empty nodes mark the ends of the cube's path, 12 apart along x. The cube gets no
    // position of its own here; CubeMoving works from these two.
    Node& from = scene.AddChild("From").At({-6, 1, 6});
    Node& to = scene.AddChild("To").At({6, 1, 6});
    Node& cube = scene.AddChild("MovingCube").With<MeshRenderer>(Shape::Box(Vec3(1)).Painted(palette::Red).Build());
    auto& moving = cube.Add<CubeMoving>();
    moving.from = from;
    moving.to = to;

    Node& screen = test.Screen;
    auto& controller = screen.Add<TestSceneController>();
    controller.movingSound = AudioClip::Load(std::string(sounds::Engine));
    controller.movingSoundParent = cube;
    // The status line below indexes this list with curIndex, so the index has to stay between 0
    // and 2 while there are three names.
    controller.Type = {"Menu", "Raid", "Night"};
    // The sliders start from the manager's present settings, so opening the scene changes no
    // volume or pitch. They fill rows 5 down to 2, the clock takes row 1, and row 0 is left to the
    // buttons.
    const SFXManager& sound = *SFXManager::Instance();
    controller.musicVolume = AddTestSlider(screen, "MusicVolume", "Music volume", 5, 0, 1, sound.MusicVolume);
    controller.musicPitch = AddTestSlider(screen, "MusicPitch", "Music pitch", 4, 0.5f, 2, sound.MusicPitch);
    controller.soundVolume = AddTestSlider(screen, "SoundVolume", "Sound volume", 3, 0, 1, sound.SoundVolume);
    controller.soundPitch = AddTestSlider(screen, "SoundPitch", "Sound pitch", 2, 0.5f, 2, sound.SoundPitch);
    // The handlers ignore the value passed in and call the controller, which has the sliders in
    // its own fields. Those fields must therefore be filled before a slider is moved, as they are
    // just above.
    controller.musicVolume->OnValueChanged.Bind(controller, [&controller](float) { controller.ChangeMusicVolume(); });
    controller.musicPitch->OnValueChanged.Bind(controller, [&controller](float) { controller.ChangeMusicPitch(); });
    controller.soundVolume->OnValueChanged.Bind(controller, [&controller](float) { controller.ChangeSoundVolume(); });
    controller.soundPitch->OnValueChanged.Bind(controller, [&controller](float) { controller.ChangeSoundPitch(); });

    auto& clock = screen.Add<TimeScaleTest>();
    clock.slider = AddTestSlider(screen, "TimeScale", "Game clock", 1, 0, 2, 1);
    // The label is shared with the status line below, which rewrites the whole text in every
    // LateUpdate. That is why the line includes the clock itself, as in "clock x1.00".
    clock.timeScaleValue = test.Status;
    clock.slider->OnValueChanged.Bind(clock, [&clock](float) { clock.Changed(); });
    AddTestButton(screen, "Theme", "NEXT THEME", 0, 0).OnClick.Bind(controller, [&controller] {
        controller.ChangeTheme();
    });
    AddTestButton(screen, "GlobalSound", "GLOBAL SOUND", 1, 0).OnClick.Bind(controller, [&controller] {
        controller.PlayGlobalSound();
    });
    ShowEachFrame(test.Status, [&sfx, &controller] {
        return Concat("Following sound ", sfx.hasPlayer ? "on" : "off", ", theme ",
                      controller.Type[static_cast<size_t>(controller.curIndex)], ", clock x",
                      fmt::format("{:.2f}", GameScale()));
    });
}

void BuildInputTestingScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "INPUT",
                                   "1: keyboard (arrows steer, Left Ctrl, Left Shift, Left Alt fire, Z X C items, P "
                                   "pause). 2: mouse. 3: tilt the device, swipe for items.");
    models::LightFighter().Instantiate(scene).Add<Rotator1>(Vec3(0, 20, 0));
    auto& probe = test.Screen.Add<InputProbe>();
    // The probe owns the status label in this scene, so ShowEachFrame is not used on it: the two
    // would overwrite each other's text.
    probe.SourceText = test.Status;
    probe.AxesText =
        kit::Edged(kit::AddLabel(test.Screen, "Axes", Place::Row(Anchor::Top, -400, 72, Margin), "", kit::Figures(48)));
    probe.EventsText = kit::Edged(
        kit::AddLabel(test.Screen, "Events", Place::Row(Anchor::Top, -480, 64, Margin), "", kit::Strong(26)));
    AddTestButton(test.Screen, "Keyboard", "KEYBOARD", 0, 1).OnClick.Bind(probe, [&probe] {
        probe.Choose(InputProbe::Source::Keyboard);
    });
    AddTestButton(test.Screen, "Mouse", "MOUSE", 1, 1).OnClick.Bind(probe, [&probe] {
        probe.Choose(InputProbe::Source::Mouse);
    });
    AddTestButton(test.Screen, "Tilt", "TILT", 0, 0).OnClick.Bind(probe, [&probe] {
        probe.Choose(InputProbe::Source::Tilt);
    });
}

void BuildPoolTestScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "POOL",
                                   "Spawns 100 cubes a frame for 50 frames, each further out, waits a second and hands "
                                   "them back the same way. The pool holds 2000; the rest are refused.",
                                   {70, 30, -40}, {25, 25, 25});
    // The mesh is static inside the build function, so all the pooled cubes share one mesh instead
    // of building 2000. The cubes have no body or collider.
    static const Template cube("PoolCube", [](Node& root) {
        static const MeshPtr mesh = Shape::Box(Vec3(0.25f)).Painted(palette::Booster).Build();
        root.Add<MeshRenderer>(mesh);
    });
    auto& pool = scene.AddChild("Pool").Add<PoolManager>();
    // The Id is the key shared with PoolManagerTest, so both sides must use TemplateId. At 100
    // cubes a frame the 2000 are all out after 20 frames; the other 30 frames ask for 3000 more,
    // which the pool refuses.
    pool.Register({.Source = cube, .Count = 2000, .Id = PoolManagerTest::TemplateId});
    auto& tester = scene.AddChild("PoolManagerTest").Add<PoolManagerTest>();
    ShowEachFrame(test.Status,
                  [&tester] { return Concat("Out: ", tester.Spawned.size(), ", spawned so far: ", tester._index); });
}

void BuildInstancingTestScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "INSTANCING",
                                   "2500 spheres are thrown out one a frame; after two seconds each settles as a "
                                   "record. All are drawn as instanced batches of up to 1000.",
                                   {0, 18, -30}, {0, 0, 6});
    Node& floor = scene.AddChild("Floor").At({0, -0.5f, 8});
    floor.Add<MeshRenderer>(Shape::Box({60, 1, 60}).Painted(palette::Field).Build());
    floor.Add<BoxCollider>(Vec3(60, 1, 60)).IsTrigger = false;

    // Carries only physics and no renderer: the spheres are drawn by the spawner from MyMesh and
    // MyMaterial in batches, so a renderer here would draw the moving ones twice.
    static const Template sphere("PhysicsSphere", [](Node& root) {
        root.Add<Rigidbody>(1.f);
        root.Add<SphereCollider>(0.5f).IsTrigger = false;
    });
    Node& thrower = scene.AddChild("SpawnControlle").At({-10, 1, -6});
    auto& spawner = thrower.Add<SpawnControlle>();
    spawner.InstancesCount = 2500;
    spawner.Interval = 0.02f;
    spawner.DestroyBodyDelay = 2;
    spawner.MinMaxForce = {300, 700};
    spawner.SphereTemplate = sphere;
    spawner.MyMesh = Ball(palette::Life);
    spawner.MyMaterial = std::make_shared<Material>();
    ShowEachFrame(test.Status, [&spawner] {
        // Joins the batch sizes with a plus sign, leaving it out before the first. With 2500
        // spheres and at most 1000 to a batch, the full set reads "1000 + 1000 + 500".
        std::string sizes;
        for (const auto& batch : spawner._batches)
            sizes += Concat(sizes.empty() ? "" : " + ", batch.size());
        return Concat("Sphere ", spawner.SpawnedCount + 1, " of ", spawner.InstancesCount, ", batches ", sizes);
    });
}

void BuildPictureTestScene(Node& scene)
{
    const std::string address = Services::Setting("WWWTestLink");
    TestScreen test = AddTestScene(scene, "PICTURE",
                                   "Downloads the picture at the address in the setting WWWTestLink once, and shows "
                                   "it on the board.",
                                   {0, 2, -9}, {0, 2, 0});
    // One material is shared by the board, the downloader and the status line. A texture that
    // WWWTest puts on it shows on the board, and the status line sees it arrive by testing
    // Texture.
    auto material = std::make_shared<Material>();
    const MeshPtr board = Shape::Box({6, 6, 0.1f})
                              .Mapped([](Vec3 p) { return Vec2(p.x / 6 + 0.5f, 0.5f - p.y / 6); })
                              .Painted(Colors::White)
                              .Build();
    Node& picture = scene.AddChild("Board").At({0, 2, 0}).With<MeshRenderer>(board, material);
    auto& www = picture.Add<WWWTest>();
    www.Mat = material;
    www.Address = address;
    test.Status.Text = address.empty() ? "No address: set WWWTestLink in settings.json." : "";
    // The material is captured by value, so the lambda keeps it alive by itself. Whether the
    // address is empty is settled once here, so a setting changed later is not noticed until the
    // scene is loaded again.
    ShowEachFrame(test.Status, [material, empty = address.empty()] {
        if (empty)
            return std::string("No address: set WWWTestLink in settings.json.");
        return std::string(material->Texture ? "Picture arrived." : "Waiting for the picture...");
    });
}

} // namespace larkwing::content::devtools
