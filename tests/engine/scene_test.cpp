/*
 * Checks the life of nodes and components, scene loads, time and routines, mostly by the order in
 * which things happen. Probes and routines write into one shared trace, and tests compare its text
 * with the expected sequence. The fixture empties the trace before each test, and TraceOfAFrame()
 * empties it again before its step, so what creation wrote does not mix with the frame. Routines
 * need a component to run on, for which Host serves without writing anything.
 */
#include "support/fixtures.h"

#include "engine/core/engine_local.h"
#include "engine/scene/scheduler.h"

namespace larkwing {
namespace {

std::string trace;

/// Writes its steps into the trace, and runs the test's own code in some of them.
class Probe : public Component {
public:
    std::function<void()> WhenAwake, WhenUpdated, WhenDisabled;

    void Note(std::string_view step) { trace += Concat(node.Name, ".", step, " "); }

private:
    // Calling an empty std::function throws, so a hook that was not set is skipped.
    static void Run(const std::function<void()>& action) { action ? action() : void(); }

    // Here and in the other steps the note comes before the hook, so the trace shows this step
    // ahead of whatever the hook sets off.
    void Awake() override { Note("Awake"), Run(WhenAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"), Run(WhenUpdated); }
    void OnDisable() override { Note("OnDisable"), Run(WhenDisabled); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class EarlyProbe final : public Probe {
public:
    // Puts these before plain probes in each phase, even those created earlier.
    static constexpr int Rank = -1;

private:
    // Only this class notes the fixed and late updates, which keeps the traces of plain probes
    // short.
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class Host final : public Component {};

class SceneTest : public EngineTest {
protected:
    SceneTest() { trace.clear(); }

    static Probe& AddProbe(const std::string& name) { return Scenes::CreateNode(name).Add<Probe>(); }
    static std::string TakeTrace() { return std::exchange(trace, ""); }

    std::string TraceOfAFrame()
    {
        trace.clear();
        game->Step();
        return TakeTrace();
    }
};

// Takes its arguments by value, because the routine goes on after the caller's statement has ended
// and references could dangle by then.
Routine NoteAfter(Wait wait, std::string text)
{
    co_await wait;
    trace += text + " ";
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder)
{
    Probe& late = AddProbe("b");
    Scenes::CreateNode("a").Add<EarlyProbe>();
    EXPECT_EQ(TakeTrace(), "b.Awake b.OnEnable a.Awake a.OnEnable ");

    // Started in another order than they are due, so that the trace shows the phases and not the
    // order of starting.
    late.StartRoutine(NoteAfter(EndOfFrame(), "end"));
    late.StartRoutine(NoteAfter(NextFrame(), "frame"));
    late.StartRoutine(NoteAfter(PhysicsStep(), "physics"));
    // Takes effect at the end of the frame: b still starts and updates, and its routines finish,
    // before it is disabled and destroyed.
    late.node.Destroy();
    EXPECT_EQ(
        TraceOfAFrame(),
        "a.Start b.Start a.FixedUpdate physics a.Update b.Update frame a.LateUpdate end b.OnDisable b.OnDestroy ");
}

TEST_F(SceneTest, OrderSurvivesPoolingAndTheDeathOfOthers)
{
    Probe& first = AddProbe("first");
    for (int i = 0; i < 500; ++i)
        AddProbe("doomed").node.Destroy();
    AddProbe("second");
    game->Step();
    // Leaving and coming back must not move it behind the second probe, nor may the 500 destroyed
    // between them.
    first.node.SetActive(false);
    first.node.SetActive(true);
    EXPECT_EQ(TraceOfAFrame(), "first.Update second.Update ");
}

TEST_F(SceneTest, NodesMayBeDestroyedOrHiddenDuringTheWalkThatCallsThem)
{
    Probe& killer = AddProbe("killer");
    const Ref<Node> victim = AddProbe("victim").node;
    const Ref<Node> hidden = AddProbe("hidden").node;
    AddProbe("last");
    game->Step();

    killer.WhenUpdated = [&] {
        victim->DestroyNow();
        hidden->SetActive(false);
        killer.node.DestroyNow();
        // Its own node is destroyed, yet its call is still running, so its members and the node's
        // name must remain usable until it returns.
        killer.Note("RunsOn");
    };
    EXPECT_EQ(TraceOfAFrame(), "killer.Update victim.OnDisable victim.OnDestroy hidden.OnDisable killer.OnDisable "
                               "killer.OnDestroy killer.RunsOn last.Update ");
}

TEST_F(SceneTest, StepsMayUndoTheChangeThatCalledThem)
{
    Node& parent = Scenes::CreateNode("parent").Hidden();
    // Deactivates the parent in the middle of its activation, so neither its OnEnable nor the
    // child's Awake may follow.
    parent.Add<Probe>().WhenAwake = [&] { parent.SetActive(false); };
    auto& child = parent.AddChild("child").Add<Probe>();
    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), "parent.Awake ");

    parent.SetActive(true);
    trace.clear();
    // Destroys the parent while the child is being destroyed. The child must still get its
    // OnDestroy once and not twice.
    child.WhenDisabled = [&] { parent.DestroyNow(); };
    child.node.DestroyNow();
    EXPECT_EQ(TakeTrace(), "child.OnDisable parent.OnDisable parent.OnDestroy child.OnDestroy ");
    game->Step();
}

TEST_F(SceneTest, AnExceptionIsReportedWithThePathAndTheFrameGoesOn)
{
    const Ref<Node> empty;
    Scenes::CreateNode("Root").AddChild("Wing").Add<Probe>().WhenUpdated = [&] { empty->Position(); };
    AddProbe("next");
    ExpectError("Exception in Root/Wing (Probe): an empty or destroyed reference was used");
    EXPECT_THAT(TraceOfAFrame(), HasSubstr("next.Update"));
}

TEST_F(SceneTest, HandlesDieWithTheirTargetAndStayDead)
{
    const Ref<Probe> probe = AddProbe("probe");
    const Ref<Node> child = probe->node.AddChild("child");
    // Works at the end of the frame, so the handle holds until the step below.
    probe->node.Destroy();
    EXPECT_TRUE(probe) << "until the end of the frame";
    game->Step();

    // Created once the first is gone, so that it could take its place: the old handle must neither
    // come back to life nor equal the new one.
    const Ref<Probe> heir = AddProbe("heir");
    EXPECT_FALSE(probe || child);
    EXPECT_NE(probe, heir);
    EXPECT_THROW(probe->Note(""), DeadReference);
    // Takes away the component alone; the node is still found by its name.
    heir->Remove();
    game->Step();
    EXPECT_FALSE(heir);
    EXPECT_TRUE(Scenes::FindByName("heir"));
}

TEST_F(SceneTest, NothingOfOneEngineReachesTheNext)
{
    // Being static, it outlives the engine, while its value belongs to the running one and is 0
    // again after Restart().
    static EngineLocal<int> count;
    *count = 5;
    const Ref<Node> kept = Scenes::CreateNode("kept");
    kept->KeepAcrossLoads();
    game->Step(3);
    Restart();
    EXPECT_EQ(*count, 0);
    EXPECT_FALSE(kept);
    EXPECT_EQ(EngineTime::Now(), 0);
}

TEST_F(SceneTest, PosesFollowParentsAndSurviveReparenting)
{
    Node& parent = Scenes::CreateNode("parent").At({10, 0, 0}).Turned({0, 90, 0}).Scaled(2);
    Node& child = parent.AddChild("child").At({0, 0, 1});
    // Turned by 90 degrees, the parent's forward points along x, and its scale doubles the
    // distance: 10 + 2 * 1 = 12.
    EXPECT_THAT(child.Position(), IsAt({12, 0, 0}));
    parent.Translate(Axis::Up);
    child.TranslateLocal(Axis::Forward);
    EXPECT_THAT(child.Position(), IsAt({13, 1, 0}));

    // Leaves the child where it is in the world, so the parent's turn and scale become its own.
    child.SetParent(nullptr);
    // Looking at its own position gives no direction, and the rotation must stay as it was.
    child.LookAt(child.Position());
    EXPECT_THAT(child.LocalPosition(), IsAt({13, 1, 0}));
    EXPECT_THAT(child.EulerAngles(), IsAt({0, 90, 0}));
    EXPECT_THAT(child.LocalScale(), IsAt(Vec3(2)));
    EXPECT_THROW(parent.SetParent(parent.AddChild("own")), std::logic_error);
}

TEST_F(SceneTest, ATemplateWakesWholeAndInPlaceAndItsPrototypeNever)
{
    Vec3 wokeAt;
    const Template pair("pair", [&](Node& root) {
        // The child is added after the probe, so finding it here shows that Awake waits until the
        // whole tree is built.
        root.Add<Probe>().WhenAwake = [&] { wokeAt = root.Find("child")->Position(); };
        root.AddChild("child").At(Axis::Up);
    });
    EXPECT_TRUE(pair.Prototype().Get<Probe>());
    EXPECT_EQ(TraceOfAFrame(), "");
    EXPECT_FALSE(Scenes::Find<Probe>());

    pair.Instantiate({5, 0, 0}, {}, Scenes::CreateNode("parent").At({1, 2, 3}));
    // The position given counts in the world: the child is 1 above {5, 0, 0}, with nothing added
    // for the parent at {1, 2, 3}.
    EXPECT_THAT(wokeAt, IsAt({5, 1, 0}));
}

TEST_F(SceneTest, LookUpsFindAClassAndItsSubclassesOnActiveNodesAfterAnyMiss)
{
    AddProbe("plain");
    EXPECT_FALSE(Scenes::Find<Host>());
    // Asked before there is one, so that a remembered miss would hide the probe added next.
    EXPECT_FALSE(Scenes::Find<EarlyProbe>());
    Scenes::CreateNode("early").Add<EarlyProbe>();
    Node& host = Scenes::CreateNode("host");
    host.Add<Host>();
    EXPECT_TRUE(Scenes::Find<Host>());
    host.SetActive(false);
    EXPECT_FALSE(Scenes::Find<Host>());

    std::vector<std::string> probes;
    for (const Ref<Probe>& probe : Scenes::FindAll<Probe>())
        probes.push_back(probe->node.Name);
    // The early one comes first by its rank, though it was created later.
    EXPECT_THAT(probes, ElementsAre("early", "plain"));
    EXPECT_EQ(Scenes::FindAll<EarlyProbe>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<Component>().size(), 2u);
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptAndAFailedOneNothing)
{
    Scenes::Register({"Next", [](Node& scene) { scene.AddChild("new").Add<Probe>(); }});
    Scenes::Register({"Broken", [](Node&) { throw std::runtime_error("half built"); }});
    AddProbe("old");
    auto& kept = Make<Host>();
    kept.node.KeepAcrossLoads();

    ExpectError("There is no scene named \"Nowhere\"");
    ExpectError("half built");
    EXPECT_TRUE(Scenes::Load("Nowhere").IsDone());
    Scenes::Load("Broken");
    game->Step();

    // The operation is passed as a parameter, not captured: the lambda is gone after this
    // statement, while the routine's own copy lives on.
    kept.StartRoutine([](Operation load) -> Routine {
        co_await load;
        trace += "loaded " + Scenes::Current();
    }(Scenes::LoadAsync("Next")));
    // The old scene has its update before it is replaced at the end of the frame; the new one
    // wakes then and starts in the next.
    EXPECT_EQ(TraceOfAFrame(), "old.Update old.OnDisable old.OnDestroy new.Awake new.OnEnable ");
    EXPECT_EQ(TraceOfAFrame(), "new.Start new.Update loaded Next");
}

TEST_F(SceneTest, ALongFrameIsCappedAndTheScaleSlowsPhysicsToo)
{
    game->Clock().Advance(std::chrono::hours(1));
    game->Step();
    EXPECT_FLOAT_EQ(EngineTime::Delta(), 0.1f);

    Make<Host>().StartRoutine(NoteAfter(PhysicsStep(), "step"));
    // A frame of 0.02 seconds now counts as 0.005, so it takes four to fill one physics step.
    EngineTime::SetScale(0.25f);
    game->Step(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(TraceOfAFrame(), "step ");
}

using RoutineTest = SceneTest;

TEST_F(RoutineTest, SecondsTakeWholeFramesAndOneAtLeast)
{
    // Frames last 0.02 seconds: 0.21 is 10.5 of them and rounds up to 11, and even 0 waits for
    // one.
    for (const auto& [seconds, frames] : {std::pair(0.f, 1), {0.2f, 10}, {0.21f, 11}, {3.f, 150}}) {
        const RoutineHandle wait = Make<Host>().StartRoutine(NoteAfter(Seconds(seconds), ""));
        game->Step(frames - 1);
        EXPECT_TRUE(wait.IsRunning()) << seconds;
        game->Step();
        EXPECT_FALSE(wait.IsRunning()) << seconds;
    }
}

// Acts after one wait and writes on both sides of the next, so the trace tells whether the routine
// finished its stretch and whether it was ever resumed.
Routine ActThenWait(std::function<void()> act)
{
    co_await NextFrame();
    act();
    trace += "ran on ";
    co_await NextFrame();
    trace += "resumed ";
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWaitAndNoFurther)
{
    // Declared outside the loop because the ways hold references to both, and each round fills
    // them anew.
    RoutineHandle handle;
    Ref<Host> host;
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] { host->node.SetActive(false); },
        [&] { host->node.SetActive(false), host->node.SetActive(true); },
        [&] { host->node.DestroyNow(); },
    };
    for (const auto& way : ways) {
        host = Make<Host>();
        handle = host->StartRoutine(ActThenWait(way));
        // The first step runs the action; the other two give the routine a chance to resume, which
        // it must not take.
        game->Step(3);
        EXPECT_EQ(TakeTrace(), "ran on ");
        EXPECT_EQ(Scheduler::Current().RoutineCount(), 0);
    }
}

TEST_F(RoutineTest, OneMayStopTheNextAndNoneStartsOnAnInactiveNode)
{
    auto& host = Make<Host>();
    RoutineHandle next;
    // Both are due in the same frame, and the first stops the second before its turn.
    host.StartRoutine(ActThenWait([&] { next.Stop(); }));
    next = host.StartRoutine(NoteAfter(NextFrame(), "stopped"));
    EXPECT_EQ(TraceOfAFrame(), "ran on ");

    host.node.SetActive(false);
    EXPECT_FALSE(host.StartRoutine(NoteAfter(NextFrame(), "never")).IsRunning());
}

// The unnamed argument lives as long as the routine does, so its use count tells whether the
// routine was freed.
Routine AwaitOthers(std::shared_ptr<int> /*held*/)
{
    co_await NoteAfter(NextFrame(), "inner");
    trace += "outer ";
    // Throws one frame later, and the exception passes through this await, so the last line is not
    // reached.
    co_await ActThenWait([] { throw std::runtime_error("from within"); });
    trace += "past the throw";
}

TEST_F(RoutineTest, AwaitedRoutinesRunInlineAndUnwind)
{
    const auto held = std::make_shared<int>();
    auto& host = Make<Host>();
    host.StartRoutine(AwaitOthers(held));
    host.StartRoutine(AwaitOthers(held)).Stop();
    EXPECT_EQ(TraceOfAFrame(), "inner outer ");

    ExpectError("(Host): from within");
    EXPECT_EQ(TraceOfAFrame(), "");
    // Only the test's own pointer is left: both the stopped routine and the one that threw have
    // let go of theirs.
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
} // namespace larkwing
