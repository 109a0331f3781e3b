#pragma once

#include "engine/audio/mixer.h"

#include <map>

namespace engine {

/// Plays the mixer's voices through OpenAL. Without a sound device it does nothing.
class SoundOutput {
public:
    /// Loopback renders to memory, through Render.
    enum class Device { Speakers, Loopback };
    static constexpr int LoopbackRate = 44100;

    explicit SoundOutput(Device device = Device::Speakers);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool IsOpen() const { return !channels_.empty(); }
    /// Once a frame: starts, changes and stops sounds to match.
    void Present(std::span<const Voice> voices);
    /// The next stretch of the loopback device's output, left and right by turns.
    std::vector<float> Render(int frames);

private:
    struct Connection;

    struct Channel {
        unsigned Source = 0;
        uint64_t VoiceId = 0;
        AudioClipPtr Clip;
    };

    void Start(const Voice& voice);
    void Release(Channel& channel);
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Connection> connection_;
    std::vector<Channel> channels_;
    std::map<AudioClipPtr, unsigned> buffers_;
    uint64_t newestVoice_ = 0;
};

} // namespace engine
