/*
 * Small scene components that exercise the pool, the sound manager, the time scale and simple
 * movement. The pool test chains two routines, each starting the other as its last step, so
 * spawning and handing back do not overlap. The sound components drive SFXManager from keys and
 * sliders. The slider handlers use their slider unchecked, so it must be bound before they are
 * called.
 */
#include "devtools/service_tests.h"

#include "engine/input/input.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::inline DevTools {
namespace {

constexpr int Batches = 50;
constexpr int BatchSize = 100;

} // namespace

Routine PoolManagerTest::Spawning()
{
    for (int batch = 0; batch < Batches; ++batch) {
        // The wait stands before every batch but the first, so 50 batches take 49 waits and ask
        // for 5,000 objects.
        if (batch > 0)
            co_await EndOfFrame();
        SpawnBatch();
    }
    co_await Seconds(1);
    StartRoutine(Despawning());
}

Routine PoolManagerTest::Despawning()
{
    co_await EndOfFrame();
    for (int batch = 0; batch < Batches; ++batch) {
        if (batch > 0)
            co_await EndOfFrame();
        DespawnBatch();
    }
    StartRoutine(Spawning());
}

void PoolManagerTest::SpawnBatch()
{
    PoolManager& pool = *PoolManager::Instance();
    // Only a successful spawn advances _index, so a refused one leaves no gap in the line; index
    // 10 stands at (3, 3, 3).
    for (int k = 0; k < BatchSize; ++k)
        if (Ref<Node> object = pool.Spawn(TemplateId, Vec3(0.3f) * static_cast<float>(_index))) {
            Spawned.push_back(object);
            ++_index;
        }
}

void PoolManagerTest::DespawnBatch()
{
    PoolManager& pool = *PoolManager::Instance();
    for (int k = 0; k < BatchSize; ++k) {
        // A destroyed head stays, and holds back all behind it.
        if (Spawned.empty() || !Spawned.front())
            continue;
        // Handed over before the erase, because the call takes the object from the list's front.
        DespawnHard ? pool.DespawnHard(Spawned.front()) : pool.Despawn(Spawned.front());
        Spawned.erase(Spawned.begin());
    }
}

void SFXTest::Update()
{
    node.TranslateLocal(node.Forward() * EngineTime::Delta() * 5.f);
    SFXManager& sound = *SFXManager::Instance();
    if (Input::Pressed(Key::Space)) {
        // hasPlayer decides the toggle, not playerLoop, so the second Space counts as off even
        // when the player has gone in the meantime.
        if (!hasPlayer) {
            playerLoop = sound.PlayFollowingSound(testClip, node, 1, 1, -1, "none");
            hasPlayer = true;
        } else {
            ReturnPlayer();
            hasPlayer = false;
        }
    }
    if (Input::Pressed(Key::M))
        sound.PlaySound(testClip, 1);
    if (Input::Pressed(Key::K))
        sound.StopAllSounds();
}

void SFXTest::OnDisable()
{
    // Does nothing when Space has already returned the player, as playerLoop is empty then.
    ReturnPlayer();
}

void SFXTest::ReturnPlayer()
{
    // Handed back to the manager, which may lend it again: this test must not touch it after that.
    if (const Ref<SFXPlayer> player = std::exchange(playerLoop, nullptr))
        player->Disable();
}

void TestSceneController::Start()
{
    SFXManager::Instance()->PlayFollowingSound(movingSound, movingSoundParent, 1, 1, -1, "none");
}

void TestSceneController::ChangeMusicVolume()
{
    SFXManager::Instance()->MusicVolume = musicVolume->Value();
}

void TestSceneController::ChangeMusicPitch()
{
    SFXManager::Instance()->MusicPitch = musicPitch->Value();
}

void TestSceneController::ChangeSoundVolume()
{
    SFXManager::Instance()->SoundVolume = soundVolume->Value();
}

void TestSceneController::ChangeSoundPitch()
{
    SFXManager::Instance()->SoundPitch = soundPitch->Value();
}

void TestSceneController::ChangeTheme()
{
    // Keeps the remainder below from dividing by zero. With three entries curIndex runs 0, 1, 2
    // and back to 0.
    if (Type.empty())
        return;
    curIndex = (curIndex + 1) % static_cast<int>(Type.size());
}

void TimeScaleTest::Changed()
{
    // The slider is required, while the label is optional and shows the slider's value, not one
    // read back from the manager.
    TimeScaleManager::Instance()->SetScale(slider->Value());
    if (timeScaleValue)
        timeScaleValue->Text = ToText(slider->Value());
}

Routine CubeMoving::Move()
{
    float k = 0;
    while (true) {
        if (k >= 1) {
            // Turning round also swaps the ends, so k = 0 of the new leg is the point the old leg
            // was heading for, and the object does not jump back.
            Right = !Right;
            k = 0;
        }
        node.SetPosition(Right ? Lerp(from->Position(), to->Position(), k) : Lerp(to->Position(), from->Position(), k));
        // k is the share of the leg already covered: at 0.02 seconds a frame and a moveTime of 8
        // it grows by 0.0025, which makes 400 frames a leg. moveTime must be above zero.
        k += EngineTime::Delta() / moveTime;
        co_await EndOfFrame();
    }
}

} // namespace larkwing::inline DevTools
