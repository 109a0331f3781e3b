/*
 * Plays clips through the mixer into a loopback output and judges loudness, side and clipping from
 * the samples that come out. Listen moves everything along: it hands a mix to the output, renders
 * it and steps the game, so a change to a source shows in the next call. The last test ignores the
 * output and follows playback by game time alone.
 */
#include "support/fixtures.h"

#include "engine/backend/sound_output.h"

namespace larkwing {
namespace {

class SoundTest : public EngineTest {
protected:
    struct Heard {
        float Left = 0;
        float Right = 0;
        float Peak = 0;
    };

    /// The loudness of the next frames at the loopback device, once any change of volume has settled.
    Heard Listen(int frames = 25)
    {
        Heard heard;
        // Frame -1 renders four frames' worth of sound and is left out of the sums; the others
        // last a fiftieth of a second each.
        for (int frame = -1; frame < frames; ++frame) {
            output.Present(Mixer::Current().Mix());
            const std::vector<float> samples = output.Render(SoundOutput::LoopbackRate / 50 * (frame < 0 ? 4 : 1));
            // Samples alternate left and right, and the divisor counts both, so a steady 1 on the
            // left alone gives Left = 0.5. Only ratios between such values mean much.
            for (size_t i = 0; frame >= 0 && i < samples.size(); ++i) {
                (i % 2 ? heard.Right : heard.Left) +=
                    std::abs(samples[i]) / static_cast<float>(samples.size() * frames);
                heard.Peak = std::max(heard.Peak, std::abs(samples[i]));
            }
            game->Step();
        }
        return heard;
    }

    static AudioSource& Looping(const std::string& clip)
    {
        return MakeWith<AudioSource>([&](AudioSource& source) {
            source.Clip = AudioClip::Load(clip);
            source.Loop = source.PlayOnEnable = true;
        });
    }

    SoundOutput output{SoundOutput::Device::Loopback};
};

TEST_F(SoundTest, ReachesTheDeviceAndFollowsItsSource)
{
    ASSERT_TRUE(output.IsOpen());
    EXPECT_EQ(Listen().Peak, 0);
    AudioSource& source = Looping("sounds/click");
    const float full = Listen().Left;
    // Also guards the ratio below, which would mean nothing for a silent source.
    EXPECT_GT(full, 0.002f);
    source.Volume = 0.5f;
    EXPECT_NEAR(Listen().Left / full, 0.5f, 0.1f);

    source.Positional = true;
    source.node.SetPosition({30, 0, 0});
    const Heard fromTheRight = Listen();
    EXPECT_GT(fromTheRight.Right, 2 * fromTheRight.Left);
    Make<AudioListener>().node.At({30, 0, source.MaxDistance});
    EXPECT_LT(Listen().Peak, 1e-3f);

    // No longer positional, so the silence that follows comes from the inactive node and not from
    // the distance.
    source.Positional = false;
    source.node.SetActive(false);
    EXPECT_LT(Listen().Peak, 1e-3f);
}

TEST_F(SoundTest, ACrowdOfSoundsDoesNotClip)
{
    for (int i = 0; i < 100; ++i)
        Looping("music/menu");
    // A hundred equal loops would add up far beyond 1. The lower bound shows that they are held
    // down and not muted.
    const float peak = Listen().Peak;
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(SoundTest, PlaybackIsTimedByTheEngineAtItsPitch)
{
    auto& source = Make<AudioSource>();
    const AudioClipPtr music = AudioClip::Load("music/menu");
    source.Pitch = 4;
    source.PlayOneShot(music);
    // Pitch 4 plays the clip in a quarter of its length: one of 40 s would end at 10 s and be
    // looked at after 9.9 s and 10.1 s.
    game->StepSeconds(music->Length() / 4 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    game->StepSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace larkwing
