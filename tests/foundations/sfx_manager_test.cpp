/*
 * Plays music, plain sounds, positional sounds and sounds that follow a node through SFXManager,
 * and judges them by the voices the mixer reports and by the players left in the manager's rows.
 * The fixture gives the manager two audio sources of its own, two themes and two rows of players,
 * three players in all. A player borrowed for a sound has to be back in its row afterwards, so the
 * free count is the check for a lost one.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "engine/audio/mixer.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing {
namespace {

/// With two players of the first kind and one for positional sounds.
class SfxManagerTest : public EngineTest {
protected:
    SfxManagerTest()
    {
        // Set before the manager is made; the music's voice is later expected at this gain of 0.5.
        Make<DataManager>().saveData.MusicVolume = 0.5f;
        sound = MakeWith<SFXManager>([&](SFXManager& manager) {
            manager.MusicSource = manager.node.Add<AudioSource>();
            manager.SoundSource = manager.node.Add<AudioSource>();
            manager.MusicThemes = {{"One", {music}}, {"Several", clicks}};
            manager.AwailableSources = {{"First", 0, player, 2}, {"Space", 3, player, 1}};
        });
        game->Step();
    }

    // Comes to 3 when nothing is lent: two in the first row, one in the second.
    size_t FreePlayers() const
    {
        return sound->AwailableSources[0].Value.size() + sound->AwailableSources[1].Value.size();
    }
    static std::span<const Voice> Voices() { return Mixer::Current().Mix(); }

    const Template player{"Player", [](Node& root) {
                              auto& source = root.Add<AudioSource>();
                              root.Add<SFXPlayer>().source = source;
                          }};
    const AudioClipPtr music = AudioClip::Load("music/menu");
    const AudioClips clicks = AudioClip::LoadVariants("sounds/click");
    Ref<SFXManager> sound;
};

TEST_F(SfxManagerTest, AThemeLoopsOrShufflesAndOnlyAnotherReplacesIt)
{
    sound->SwitchMusicTheme("One");
    const uint64_t voice = Voices()[0].Id;
    // The playing theme, an empty key and an unknown one must all leave the music alone. The voice
    // keeps its id even past the clip's end, so it looped and was not started again.
    for (const char* key : {"One", "", "Unknown"})
        sound->SwitchMusicTheme(key);
    game->StepSeconds(music->Length() + 1);
    EXPECT_EQ(Voices()[0].Id, voice);
    EXPECT_EQ(Voices()[0].Gain, 0.5f);

    sound->SwitchMusicTheme("Several");
    std::set<AudioClipPtr> heard;
    // The set grows with each new clip, and the wait ends once each variant has been heard.
    EXPECT_TRUE(game->StepUntil([&] { return heard.insert(sound->MusicSource->Clip), heard.size() == clicks.size(); }));
    sound->StopMusic();
    // The wait is meant to run out: in 100 steps no further clip of the theme may start.
    EXPECT_FALSE(game->StepUntil([] { return !Voices().empty(); }, 100));
}

TEST_F(SfxManagerTest, PositionalSoundsBorrowFallBackAndReturn)
{
    for (int i = 0; i < 4; ++i)
        sound->PlaySoundInSpace(clicks[0], {1, 2, 3});
    // The positional row has one player and the other row lends its two; the fourth sound finds
    // none and is logged.
    EXPECT_EQ(Voices().size(), 3u);
    EXPECT_EQ(Logged("There is no free AudioPlayers. Check it out!"), 1);
    game->StepSeconds(0.2f);
    EXPECT_EQ(FreePlayers(), 3u);
}

TEST_F(SfxManagerTest, AFollowingSoundGoesOnUntilItsParentIsHiddenOrDestroyed)
{
    for (const bool destroy : {false, true}) {
        Node& parent = Scenes::CreateNode("parent");
        const Ref<SFXPlayer> follower = sound->PlayFollowingSound(clicks, parent, 1, 1, -1, "Space");
        parent.SetPosition({7, 0, 0});
        game->StepSeconds(1);
        EXPECT_EQ(follower->ID, 3);
        EXPECT_THAT(follower->node.Position(), IsAt({7, 0, 0}));
        // One click may just have ended, so the next gets up to three steps to be heard.
        EXPECT_TRUE(game->StepUntil([] { return !Voices().empty(); }, 3));

        destroy ? parent.DestroyNow() : parent.SetActive(false);
        game->Step();
        EXPECT_THAT(Voices(), IsEmpty());
        // The players outlive the parent: destroying it gives back the borrowed one instead of
        // taking it along.
        EXPECT_EQ(FreePlayers(), 3u);
    }
    EXPECT_FALSE(sound->PlayFollowingSound(music, nullptr, 1, 1, -1, "none"));
    EXPECT_EQ(Logged("Returning null! Free count: 2"), 1);
}

TEST_F(SfxManagerTest, APlayerLentAgainInTheSameFrameServesItsNewBorrowerOnly)
{
    Node& parent = Scenes::CreateNode("parent");
    // Within one frame the same player is lent, disabled, lent for a click, cleared and lent
    // again. Anything left from the earlier loans would stop the last sound or keep it from
    // following its parent.
    sound->PlayFollowingSound(music, parent, 1, 1, 3, "none")->Disable();
    sound->PlaySoundInSpace(clicks[0], {});
    sound->ClearAllPlayers();
    const Ref<SFXPlayer> engine = sound->PlayFollowingSound(music, parent, 1, 1, 3, "none");
    game->StepSeconds(1);
    parent.SetPosition({7, 0, 0});
    game->Step();
    EXPECT_TRUE(engine->source->IsPlaying());
    EXPECT_THAT(engine->node.Position(), IsAt({7, 0, 0}));
}

TEST_F(SfxManagerTest, APauseSilencesEverythingButTheMusic)
{
    sound->SwitchMusicTheme("One");
    sound->PlaySound(music, 1);
    sound->PlayFollowingSound(music, sound->node, 1, 1, 0, "none");
    // Three voices are already running and the fourth starts after the change, so both kinds must
    // fall silent.
    sound->SoundVolume = 0;
    game->Step();
    sound->PlaySoundInSpace(music, {});
    ASSERT_EQ(Voices().size(), 4u);
    for (const Voice& voice : Voices())
        EXPECT_EQ(voice.Gain, voice.Source == sound->MusicSource ? 0.5f : 0);
}

} // namespace
} // namespace larkwing
