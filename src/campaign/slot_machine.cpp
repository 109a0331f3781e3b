/*
 * Turns a drag on the handle into a spin, and the angles where the barrels stop into resources for
 * the base. Update passes presses, held frames and releases to the Click methods, and a deep
 * enough pull reaches RollSlotMachine. That starts a SpinBarrel routine for each active barrel,
 * with WaitAndPay running beside them. The spins hand their chosen stops over in _stops, from
 * which WaitAndPay counts the symbols, runs the labels and pays. The flags rolling, rollingBack
 * and animatingLabels refuse a new roll until those phases are over.
 */
#include "campaign/slot_machine.h"

#include "base/buildings.h"
#include "base/resources.h"
#include "campaign/mission_result.h"
#include "campaign/treasures.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text/text_mesh.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

// Adding half an item before the cast rounds to the nearest stop: at 26 degrees per item, 51 gives
// 64 / 26, so 2. Just under a full turn the index can pass the last whole stop (359 gives 14), so
// a caller must check it against its list.
int SlotMachineController::StopIndex(float angle, float anglePerItem)
{
    float y = std::fmod(angle, 360.0f);
    // fmod keeps the sign of the angle, so -26 must become 334 before it can index anything.
    if (y < 0)
        y += 360;
    return static_cast<int>((y + anglePerItem * 0.5f) / anglePerItem);
}

// Picks the nearer multiple of anglePerItem, and a tie goes up: with 26, an angle of 30 eases to
// 26 and 40 to 52. The result may pass 360: 355 gives 364, which StopIndex wraps to 4 and reads as
// stop 0.
float SlotMachineController::EaseTarget(float angle, float anglePerItem)
{
    float y = std::fmod(angle, 360.0f);
    if (y < 0)
        y += 360;
    const float below = static_cast<float>(static_cast<int>(y / anglePerItem)) * anglePerItem;
    const float above = static_cast<float>(static_cast<int>(y / anglePerItem + 1)) * anglePerItem;
    return std::abs(y - above) > std::abs(y - below) ? below : above;
}

void SlotMachineController::Awake()
{
    // Listeners added before Awake are dropped here, so subscribe after it.
    OnRewardEvent.RemoveAllListeners();
}

void SlotMachineController::Start()
{
    ShowCount();
    const auto largest = [](const std::vector<float>& list) {
        return std::max(0.0f, list.empty() ? 0.0f : *std::ranges::max_element(list));
    };
    // The longest base plus the longest random part is at least as long as any spin drawn from
    // these lists, even when the two come from different barrels. It is worked out once, and must
    // be set before the debug roll below, whose WaitAndPay uses it.
    maxWaitTime = largest(RollTime) + largest(RollRandoming);
    if (DebugStatInit)
        RollSlotMachine();
}

void SlotMachineController::ShowCount()
{
    if (tMesh)
        tMesh->Text = std::to_string(CurrentTresuresCount);
}

void SlotMachineController::SetTreasuresCount(int count)
{
    CurrentTresuresCount = count;
    ShowCount();
}

void SlotMachineController::Update()
{
    pointer_.Read();
    if (pointer_.Pressed())
        ClickStart();
    if (pointer_.Held())
        ClickProcess();
    if (pointer_.Released())
        ClickEnd();
}

// Depth of the pull, where 1 is a full one, or -1 when the pointer is not below its start. On a
// screen 1080 high with CoefToMaxAngle 0.5, a drag of 270 down gives 0.25 / 0.5 = 0.5. A longer
// drag can pass 1, so callers clamp it for the angle.
float SlotMachineController::PullCoef() const
{
    const float dy = Input::PointerPosition().y - ClickStarted.y;
    if (dy >= 0)
        return -1;
    return std::abs(dy) / Screen::Height() / CoefToMaxAngle;
}

void SlotMachineController::ClickStart()
{
    if (rollingBack || rolling || animatingLabels || CurrentTresuresCount <= 0)
        return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    // Only a press on a collider tagged as the handle sets handling; without it the held and
    // release steps do nothing.
    if (!hit || !hit->Target || hit->Target->node.Tag != "SlotHand")
        return;
    ClickStarted = Vec3(Input::PointerPosition(), 0);
    handling = true;
    // Each pull measures its depth afresh; the last pull's depth would keep the handle still until
    // it was passed.
    lastCoef = 0;
}

void SlotMachineController::ClickProcess()
{
    if (!handling)
        return;
    const float c = PullCoef();
    // The handle only follows a deepening pull. The -1 of an upward drag also ends here, since
    // lastCoef starts at 0.
    if (c <= lastCoef)
        return;
    const float angle = MaxAngle * std::min(c, 1.0f);
    if (HandRoller) {
        Log::Write("Target:" + std::to_string(angle + 360) + " and real" + ToText(HandRoller->LocalEulerAngles()));
        HandRoller->SetLocalEulerAngles(Vec3(angle, 90, 90));
    }
    lastCoef = c;
}

void SlotMachineController::ClickEnd()
{
    if (!handling)
        return;
    // The release is measured again, as the pointer may have moved since the last held frame. The
    // roll depends on this depth and not on the deepest one reached: a pull to 0.8 let go at 0.3
    // does not roll.
    const float c = PullCoef();
    if (c >= 0) {
        if (c > lastCoef) {
            if (HandRoller) {
                const float angle = MaxAngle * std::min(c, 1.0f);
                Log::Write("2 Target:" + std::to_string(angle + 360) + " and real" +
                           std::to_string(HandRoller->LocalEulerAngles().x));
                HandRoller->SetLocalEulerAngles(Vec3(angle, 90, 90));
            }
            lastCoef = c;
        }
        if (c >= MinFillerToRoll) {
            // The roll goes first: HandleBack begins by setting rollingBack, which makes
            // RollSlotMachine refuse.
            RollSlotMachine();
            StartRoutine(HandleBack());
        }
    }
    handling = false;
}

// Swings the handle on to EndSocket and then back to BaseSocket, holding rollingBack until it
// rests. Without an EndSocket the first leg stays in place; without a BaseSocket the handle
// returns to the default rotation.
Routine SlotMachineController::HandleBack()
{
    rollingBack = true;
    if (HandRoller) {
        const float x = HandRoller->LocalEulerAngles().x;
        // The first leg's time follows the angle: x at 60 with MaxAngle 60 gives 480 / 540, about
        // 0.89 seconds.
        const float t = std::max(0.05f, std::abs(x + 360 + MaxAngle) / 540);
        const Quat start = HandRoller->LocalRotation();
        const Quat end = EndSocket ? EndSocket->LocalRotation() : start;
        for (float f = 0; f < 1; f += EngineTime::Delta() / t) {
            HandRoller->SetLocalRotation(Slerp(start, end, f));
            co_await EndOfFrame();
        }
        co_await EndOfFrame();
        co_await EndOfFrame();
        const Quat from = HandRoller->LocalRotation();
        const Quat rest = BaseSocket ? BaseSocket->LocalRotation() : Quat();
        for (float f = 0; f < 1; f += EngineTime::Delta() / std::max(0.05f, RollBackTime)) {
            HandRoller->SetLocalRotation(Slerp(from, rest, f));
            co_await EndOfFrame();
        }
        // The loop ends once f reaches 1 without showing that step, so the exact rest is set here.
        HandRoller->SetLocalRotation(rest);
    }
    rollingBack = false;
}

void SlotMachineController::RollSlotMachine()
{
    // Checked again because RollSlot and the debug start come here without passing ClickStart.
    if (rolling || rollingBack || animatingLabels || CurrentTresuresCount <= 0)
        return;
    Log::Write("Star rolling slot machine!", LogColors::Grey, 18);
    const auto reset = [this](TextMesh* label) {
        if (!label)
            return;
        label->Text.assign(1, '0');
        label->node.SetLocalScale(Vec3(MinSize));
    };
    reset(GoldText.Get());
    reset(IronText.Get());
    reset(RebelsText.Get());
    rolling = true;
    // Emptied before any spin starts: WaitAndPay takes an empty stop as a barrel still turning,
    // and one left from the last roll would be paid again.
    _stops.assign(SlotBarrel.size(), std::nullopt);
    for (size_t i = 0; i < SlotBarrel.size(); ++i)
        if (SlotBarrel[i] && SlotBarrel[i]->IsActive()) {
            const float base = i < RollTime.size() ? RollTime[i] : 1;
            const float spread = i < RollRandoming.size() ? RollRandoming[i] : 0;
            StartRoutine(SpinBarrel(static_cast<int>(i), base + Random().Range(0.0f, spread)));
        }
    StartRoutine(WaitAndPay());
    // The treasure is spent at the start of the roll; WaitAndPay later reads the lowered count to
    // tell whether it was the last.
    --CurrentTresuresCount;
    ShowCount();
}

Routine SlotMachineController::SpinBarrel(int index, float time)
{
    // This delay is not part of maxWaitTime; WaitAndPay covers it by polling _stops.
    if (!TimeScaleManager::Instance())
        co_await Seconds(2);
    Node& barrel = *SlotBarrel[index];
    // The loop runs at least once even for a time of 0, where p is taken as 1 to avoid dividing by
    // zero.
    for (float left = time; left >= 0; left -= EngineTime::Delta()) {
        const float p = time > 0 ? (time - left) / time : 1;
        barrel.RotateLocal(Vec3(0, EngineTime::Delta() * RotationSpeedByTime(p) * RotationSpeed, 0));
        co_await EndOfFrame();
    }
    const Vec3 euler = barrel.LocalEulerAngles();
    const Vec3 target(euler.x, EaseTarget(euler.y, AnglePerItem), euler.z);
    const Quat from = barrel.LocalRotation();
    const Quat to = Euler(target);
    if (index < static_cast<int>(DummyBarrel.size()) && DummyBarrel[index])
        DummyBarrel[index]->SetLocalRotation(to);
    // Published before the one-second ease below, so the payment can go by the stop while the
    // barrel is still settling.
    if (index < static_cast<int>(_stops.size()))
        _stops[index] = target.y;
    for (float f = 0; f < 1; f += EngineTime::Delta()) {
        barrel.SetLocalRotation(Slerp(from, to, f));
        co_await EndOfFrame();
    }
    barrel.SetLocalRotation(to);
}

// Counts a label up while scaling it from its present size, so successive levels join without a
// jump. The flag behind done belongs to the caller, which must outlive this routine; a missing
// label sets it at once so that the caller does not wait forever.
Routine SlotMachineController::CountLabel(Ref<TextMesh> label, int from, int to, float time, float scale, bool* done)
{
    if (!label) {
        *done = true;
        co_return;
    }
    const float s0 = label->node.LocalScale().y;
    for (float f = 0; f < 1; f += EngineTime::Delta() / std::max(0.01f, time)) {
        label->Text = std::to_string(ToInt(from + (static_cast<double>(to) - from) * f));
        label->node.SetLocalScale(Vec3(s0 + (scale - s0) * std::min(f, 1.0f)));
        co_await EndOfFrame();
    }
    label->Text = std::to_string(to);
    label->node.SetLocalScale(Vec3(scale));
    co_await EndOfFrame();
    *done = true;
}

Routine SlotMachineController::WaitAndPay()
{
    co_await Seconds(maxWaitTime);
    // A spin as long as the wait ends within a frame of it: the symbol read must be the one the barrel comes to.
    const auto spinning = [this](size_t i) {
        // A missing or inactive barrel never chooses a stop, so it must not count as spinning or
        // the wait would not end.
        return i < _stops.size() && !_stops[i] && SlotBarrel[i] && SlotBarrel[i]->IsActive();
    };
    for (size_t i = 0; i < SlotBarrel.size(); ++i)
        while (spinning(i))
            co_await NextFrame();
    // No wait lies between this and setting animatingLabels, so no new roll can slip in between
    // the two phases.
    rolling = false;
    HaveGoldLabels = HaveIronLabels = HaveRebelsLabels = 0;
    for (int i = 0; i < 3 && i < static_cast<int>(SlotBarrel.size()); ++i) {
        if (!SlotBarrel[i])
            continue;
        const Node& barrel = *SlotBarrel[i];
        // The stop it eases to, which it may not quite have reached.
        const float angle = i < static_cast<int>(_stops.size()) && _stops[i] ? *_stops[i] : barrel.LocalEulerAngles().y;
        const int index = StopIndex(angle, AnglePerItem);
        const std::string symbol =
            index >= 0 && index < static_cast<int>(BarrelItemTypes.size()) ? BarrelItemTypes[index] : "";
        if (DebugLogs)
            Log::Write(fmt::format("{} - Cur angle:{}", i + 1, angle) + " total points:" + std::to_string(index) +
                       " name of barrel:" + barrel.Name + " rot:" + ToText(barrel.LocalEulerAngles()));
        if (symbol == "gold")
            ++HaveGoldLabels;
        else if (symbol == "iron")
            ++HaveIronLabels;
        else if (symbol == "rebels")
            ++HaveRebelsLabels;
        if (DebugLogs)
            Log::Write(fmt::format("{} - ITEM:{}", i + 1, symbol), LogColors::Green, 18);
    }
    animatingLabels = true;
    int rewards[3] = {0, 0, 0};
    const int have[3] = {HaveGoldLabels, HaveIronLabels, HaveRebelsLabels};
    const std::vector<int>* table[3] = {&GoldCount, &IronCount, &RebelCount};
    const Ref<TextMesh> labels[3] = {GoldText, IronText, RebelsText};
    // Kinds and levels run one after another. Two golds with a table of 0, 50, 120, 300 count from
    // 0 to 50 and then from 50 to 120, and pay 120, not the sum. The tables need an entry for each
    // level reached, as do TimePerPoints and SizeLabels.
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 1; level <= have[kind] && level <= 3; ++level) {
            bool done = false;
            const int from = level == 1 ? 0 : (*table[kind])[level - 1];
            StartRoutine(CountLabel(labels[kind], from, (*table[kind])[level], TimePerPoints[level - 1],
                                    SizeLabels[level - 1], &done));
            rewards[kind] = (*table[kind])[level];
            if (DebugLogs) {
                static constexpr const char* Names[3] = {"gold", "iron", "rebels"};
                Log::Write(fmt::format("Animation {} level {} ", Names[kind], level) +
                           std::to_string(EngineTime::Now()));
            }
            while (!done)
                co_await NextFrame();
        }
    animatingLabels = false;
    if (ResourcesController* resources = FarmFacade::ResourcesController()) {
        resources->Increase(Resources::Gold, rewards[0]);
        resources->Increase(Resources::Iron, rewards[1]);
        resources->Increase(Resources::Rebels, rewards[2]);
    }
    // Sent even when there is no resources controller, with the count left after this pull.
    OnRewardEvent.Invoke(SlotReward{rewards[0], rewards[1], rewards[2], CurrentTresuresCount});
    if (CurrentTresuresCount > 0)
        co_return;
    co_await Seconds(1);
    if (Ref<RaidStuffManager> stuff = Scenes::Find<RaidStuffManager>())
        stuff->HideSlotMachine();
    if (Ref<MissionProgress> progress = Scenes::Find<MissionProgress>())
        progress->ShowResultWindow(true);
}

} // namespace larkwing
