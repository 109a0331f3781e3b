/*
 * Plays the mixer's voices through a fixed set of OpenAL sources. Present is given the current
 * voices: it releases the channels whose voice is gone, updates those still playing and starts new
 * ones. Buffers are filled on first use and shared by the channels that play the same clip.
 * Without a device or context no channels are made and nothing plays. With a loopback device,
 * Render pulls the mixed samples instead of a sound card.
 */
#include "engine/backend/sound_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

namespace engine {
namespace {

constexpr size_t ChannelCount = 64;
/// Music is dropped from memory when it stops; effects stay.
constexpr float LongestKeptClip = 10;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char*, ...) {}

void Apply(ALuint source, const Voice& voice)
{
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loop);
    // The mixer has dealt with distance, so only the direction is passed on. OpenAL's z points backwards.
    alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
}

/// A machine without sound is no error, and OpenAL and ALSA would fill the terminal over it.
void QuietenLibraries()
{
    // Must come before the device is opened. The false keeps a value that the user has set.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // Looked up at run time, so the program need not link to ALSA; where the library is not loaded
    // this finds null and is skipped.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

} // namespace

struct SoundOutput::Connection {
    explicit Connection(Device device)
    {
        QuietenLibraries();

        // The limiter keeps a heavy fight from clipping.
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (device == Device::Loopback)
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
        // OpenAL reads the list up to a zero.
        attributes.push_back(0);

        Output = device == Device::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        Context = Output ? alcCreateContext(Output, attributes.data()) : nullptr;
    }

    ~Connection()
    {
        // A context should not be current when it is destroyed, and the device can close only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (Context)
            alcDestroyContext(Context);
        if (Output)
            alcCloseDevice(Output);
    }

    ALCdevice* Output = nullptr;
    ALCcontext* Context = nullptr;
};

SoundOutput::SoundOutput(Device device) : connection_(std::make_unique<Connection>(device))
{
    if (!connection_->Context)
        return;
    alcMakeContextCurrent(connection_->Context);
    // Turns off OpenAL's own attenuation, which would otherwise weaken voices a second time.
    alDistanceModel(AL_NONE);
    channels_.resize(ChannelCount);
    for (Channel& channel : channels_)
        alGenSources(1, &channel.Source);
}

// Sources go first, as a buffer still attached to one cannot be deleted. The connection, being a
// member, is closed after this body.
SoundOutput::~SoundOutput()
{
    for (const Channel& channel : channels_)
        alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
}

void SoundOutput::Present(std::span<const Voice> voices)
{
    if (!IsOpen())
        return;
    // The search needs the voices sorted by rising id. Releasing before starting lets a new voice
    // take a channel freed in the same call.
    for (Channel& channel : channels_)
        if (channel.Clip && !std::ranges::binary_search(voices, channel.VoiceId, {}, &Voice::Id))
            Release(channel);

    for (const Voice& voice : voices) {
        const auto playing = std::ranges::find(channels_, voice.Id, &Channel::VoiceId);
        // A one-shot that found no channel free is lost; a main clip joins in when one is.
        if (playing != channels_.end())
            Apply(playing->Source, voice);
        else if (voice.IsMain || voice.Id > newestVoice_)
            Start(voice);
        // With 7 as the newest, a one-shot 7 without a channel is not tried again, while 8 is
        // started. Ids must rise through the list, or a new voice after a higher one would be
        // passed over.
        newestVoice_ = std::max(newestVoice_, voice.Id);
    }
}

void SoundOutput::Start(const Voice& voice)
{
    const auto channel = std::ranges::find(channels_, nullptr, &Channel::Clip);
    if (channel == channels_.end())
        return;
    channel->VoiceId = voice.Id;
    channel->Clip = voice.Clip;
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Clip)));
    // A voice that starts late comes in at its current time, not at the clip's beginning.
    alSourcef(channel->Source, AL_SEC_OFFSET, voice.Time);
    Apply(channel->Source, voice);
    alSourcePlay(channel->Source);
}

void SoundOutput::Release(Channel& channel)
{
    alSourceStop(channel.Source);
    alSourcei(channel.Source, AL_BUFFER, 0);
    // Emptied before the count below, so that only other channels playing the clip keep its
    // buffer. The source has let go of the buffer by then, without which deleting it would fail.
    const AudioClipPtr clip = std::exchange(channel.Clip, nullptr);
    channel.VoiceId = 0;
    if (clip->Length() > LongestKeptClip && std::ranges::count(channels_, clip, &Channel::Clip) == 0)
        alDeleteBuffers(1, &buffers_.extract(clip).mapped());
}

unsigned SoundOutput::BufferOf(const AudioClipPtr& clip)
{
    // A new entry starts at 0, which OpenAL never hands out as a buffer's name, so 0 means not
    // loaded yet.
    ALuint& buffer = buffers_[clip];
    if (buffer == 0) {
        const std::vector<int16_t> samples = clip->ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    }
    return buffer;
}

// For a loopback device, whose format is stereo floats: 480 frames give 960 samples, left and
// right in turn.
std::vector<float> SoundOutput::Render(int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(connection_->Output, samples.data(), frames);
    return samples;
}

} // namespace engine
