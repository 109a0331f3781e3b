#pragma once

#include "foundations/singleton.h"
#include "foundations/sound/sfx_player.h"

namespace larkwing::inline SFXManagerModule {

/// A music theme and its playlist.
struct MusicDictionary {
    std::string Key;
    AudioClips Value;
};

/// A kind of sound, and a list of players of that kind.
struct SoundDictionary {
    std::string Name;
    int ID = 0;
    TemplateRef Template;
    /// How many players are made at the start.
    int Count = 0;
    std::vector<Ref<SFXPlayer>> Value;
};

/// Plays all audio: the music, the one-shots of the interface, and through the players that it lends out, sounds with a
/// place. A kind of player is asked for by its id, or with -1 by its name; "none" is the first kind. When none is free
/// the result is empty, and nothing is heard.
class SFXManager final : public Singleton<SFXManager> {
public:
    Ref<AudioSource> MusicSource;
    Ref<AudioSource> SoundSource;
    std::vector<MusicDictionary> MusicThemes;
    /// The kinds, each with its free players.
    std::vector<SoundDictionary> AwailableSources;
    /// The kind that PlaySoundInSpace borrows from.
    int Sound3dIndex = 3;
    /// Seconds after a change of track before the playlist looks at it.
    float MusicChangeTime = 1;

    /// The volumes start as the save has them. All four are applied every frame.
    float MusicVolume = 1;
    float MusicPitch = 1;
    float SoundVolume = 1;
    float SoundPitch = 1;

    /// An unknown theme, or the one that is playing, changes nothing.
    void SwitchMusicTheme(std::string_view type);
    void SetNewBGClips(const std::optional<AudioClips>& clips);
    /// The playlist's next track.
    void PlayBGMusic();
    /// One clip, looping.
    void PlayBGMusic(const AudioClipPtr& clip);
    void StopMusic();
    /// The key of the theme whose track the music source holds, unless the music is stopped.
    std::optional<std::string> PlayingTheme() const;

    /// One-shots without a place; of several clips, a random one.
    void PlaySound(const AudioClipPtr& clip, float volume) { SoundSource->PlayOneShot(clip, volume); }
    void PlaySound(const AudioClips& clips) { PlaySound(PickClip(clips), 1); }
    void AudioClip(const AudioClips& clips) { PlaySound(clips); }
    /// Cuts those one-shots, and nothing else.
    void StopAllSounds() { SoundSource->Stop(); }
    void PlaySoundInSpace(const AudioClipPtr& clip, Vec3 position);

    /// The player sits on `parent`, and comes back by itself when that is hidden or destroyed.
    Ref<SFXPlayer> PlayFollowingSound(const SFXSourceData& data, Ref<Node> parent, int id, std::string_view name);
    Ref<SFXPlayer> PlayFollowingSound(const AudioClipPtr& clip, Ref<Node> parent, float volume, float pitch, int id,
                                      std::string_view name);
    Ref<SFXPlayer> PlayFollowingSound(const AudioClips& clips, Ref<Node> parent, float volume, float pitch, int id,
                                      std::string_view name);
    /// The player starts at `toPos` and trails `parent` at that distance.
    Ref<SFXPlayer> PlayFollowingSound(const SFXSourceData& data, Ref<Node> parent, Vec3 toPos, int id,
                                      std::string_view name);
    Ref<SFXPlayer> PlayFollowingSound(const AudioClipPtr& clip, Ref<Node> parent, Vec3 toPos, float volume, float pitch,
                                      int id, std::string_view name);
    Ref<SFXPlayer> PlayFollowingSound(const AudioClips& clips, Ref<Node> parent, Vec3 toPos, float volume, float pitch,
                                      int id, std::string_view name);

    Ref<SFXPlayer> GetPlayer(int id, std::string_view name);
    /// `dontRemove` leaves it listed as lent out; only ClearAllPlayers needs it.
    void ReturnPlayer(SFXPlayer& player, bool dontRemove);
    /// Stops every player and takes all of them back.
    void ClearAllPlayers();
    /// Destroys the free players of the kind at that place in the list.
    void DestroyAndClearPlayers(int index);

    /// A random one; of none, a log line and an empty clip.
    static AudioClipPtr PickClip(const AudioClips& clips);

private:
    static constexpr float bgChangeDelay = 0.2f;

    void Start() override;
    void Update() override;

    void CreatePlayers(SoundDictionary& kind);
    SoundDictionary* KindOf(int id, std::string_view name);
    Ref<SFXPlayer> Lend(SoundDictionary* kind);
    void PlayTrack(const AudioClipPtr& clip, bool loop);
    Routine PlayNextWhenOver(float startDelay);
    Routine ReturnWhenOver(Ref<SFXPlayer> player, float seconds);

    /// The players that are lent out, by kind.
    std::vector<SoundDictionary> unawailableSources;
    AudioClips BgClips;
    bool canPlayBg = true;
    int currentMusicTheme = -1;
    RoutineHandle playlist_;
};

} // namespace larkwing::inline SFXManagerModule
