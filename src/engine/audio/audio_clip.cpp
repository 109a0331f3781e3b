/*
 * Finds sound files by asset name and shares one clip for each name. The constructor opens the
 * file just for its length and format, and ReadSamples opens it again on each call.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/engine_local.h"
#include "engine/core/text.h"
#include "engine/services/application.h"

#include <sndfile.hh>

#include <map>

namespace engine {
namespace {

EngineLocal<std::map<std::string, AudioClipPtr>> loaded;

std::filesystem::path FileOf(const std::string& name)
{
    return Application::AssetDirectory() / (name + ".wav");
}

} // namespace

AudioClipPtr AudioClip::Load(const std::string& name)
{
    // The empty entry is made before the file is opened. If the constructor throws, the entry
    // stays empty and the next Load tries again.
    AudioClipPtr& clip = (*loaded)[name];
    if (!clip)
        clip = std::make_shared<AudioClip>(name, FileOf(name));
    return clip;
}

std::vector<AudioClipPtr> AudioClip::LoadVariants(const std::string& name)
{
    std::vector clips{Load(name)};
    // The first missing number ends the search: with "hit", "hit-2" and "hit-4" on disk, the
    // result is "hit" and "hit-2".
    for (int number = 2; loaded->contains(Concat(name, "-", number)) || exists(FileOf(Concat(name, "-", number)));
         ++number)
        clips.push_back(Load(Concat(name, "-", number)));
    return clips;
}

AudioClip::AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file))
{
    const SndfileHandle sound(file_.c_str());
    // Refusing a file without frames keeps Length above zero, which the mixer relies on to wrap
    // loops.
    if (sound.error() || sound.frames() <= 0 || sound.channels() > 2)
        throw std::runtime_error("cannot read the sound " + file_.string());
    frames_ = sound.frames();
    channels_ = sound.channels();
    sampleRate_ = sound.samplerate();
}

std::vector<int16_t> AudioClip::ReadSamples() const
{
    std::vector<int16_t> samples(frames_ * channels_);
    // Cut to the count really read, in single samples and not frames.
    samples.resize(SndfileHandle(file_.c_str()).read(samples.data(), std::ssize(samples)));
    return samples;
}

} // namespace engine
