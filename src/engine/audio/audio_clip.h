#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound file among the assets. Only its length is kept in memory; the sound output reads the samples.
class AudioClip {
public:
    /// By its path under assets/, without ".wav". One name gives one clip. Throws when there is no such file.
    static AudioClipPtr Load(const std::string& name);
    /// The clip and its numbered variants: "name", "name-2", "name-3" and so on.
    static std::vector<AudioClipPtr> LoadVariants(const std::string& name);

    AudioClip(std::string name, std::filesystem::path file);

    const std::string& Name() const { return name_; }
    /// Seconds, at pitch 1.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Interleaved; empty when the file can no longer be read.
    std::vector<int16_t> ReadSamples() const;

private:
    std::string name_;
    std::filesystem::path file_;
    int64_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 1;
};

} // namespace engine
