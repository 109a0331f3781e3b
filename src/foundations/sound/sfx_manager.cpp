/*
 * Runs the background music and lends out sound players. SwitchMusicTheme passes a theme's clips
 * to SetNewBGClips, and PlayBGMusic starts one; if there are several, PlayNextWhenOver waits for
 * the end and calls PlayBGMusic again. A sound request goes through GetPlayer, which moves a
 * player from AwailableSources to unawailableSources, and ReturnPlayer puts it back. Each return
 * raises the player's loan number, by which a waiting routine sees that its loan is over.
 */
#include "foundations/sound/sfx_manager.h"

#include "data/data_manager.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"
#include "foundations/motion/fake_children.h"

namespace larkwing {
namespace {

SFXSourceData DataOf(AudioClips clips, float volume, float pitch)
{
    return {.Volume = volume, .Pitch = pitch, .Clips = std::move(clips)};
}

void StartFollowing(SFXPlayer& player, const SFXSourceData& data, Node& parent, Vec3 position,
                    const FollowSettings& settings)
{
    player.StartPlaying(data);
    player.node.SetPosition(position);
    // A player that followed something on an earlier loan still has its follower, so the settings
    // are overwritten and it is enabled again.
    auto& follow = player.node.GetOrAdd<FakeChildren>();
    static_cast<FollowSettings&>(follow) = settings;
    follow.Init(parent, player.node);
    follow.SetEnabled(true);
}

} // namespace

void SFXManager::Start()
{
    // Without a data manager the volumes keep the values they already have.
    if (const Ref<DataManager> data = DataManager::Instance()) {
        MusicVolume = data->saveData.MusicVolume;
        SoundVolume = data->saveData.SoundVolume;
    }
    for (SoundDictionary& kind : AwailableSources)
        CreatePlayers(kind);
}

void SFXManager::Update()
{
    // Copied every frame, so a volume or pitch set directly on the source lasts until the next
    // Update; change the manager's fields instead.
    if (MusicSource) {
        MusicSource->Volume = MusicVolume;
        MusicSource->Pitch = MusicPitch;
    }
    if (SoundSource) {
        SoundSource->Volume = SoundVolume;
        SoundSource->Pitch = SoundPitch;
    }
}

void SFXManager::CreatePlayers(SoundDictionary& kind)
{
    for (int i = 0; i < kind.Count; ++i) {
        Node& copy = kind.Template->Instantiate(node.Position(), node.Rotation(), node);
        copy.Name += ToText(CosmeticRandom().Range(0, 999999));
        const Ref<SFXPlayer> player = copy.Get<SFXPlayer>();
        if (!player) {
            Log::Write("There is no SFXPlayer on template :" + kind.Template->Name(), LogColors::Red);
            // Leaves the loop as well, since every further copy would come from the same template
            // and lack the component too.
            return copy.DestroyNow();
        }
        // ReturnPlayer finds the row to put a player back in by this ID, so it must match the row
        // that holds it.
        player->SetInditifiers(kind.ID, kind.Name);
        kind.Value.push_back(player);
        copy.SetActive(false);
    }
}

void SFXManager::SwitchMusicTheme(std::string_view type)
{
    const MusicDictionary* theme = FindBy(MusicThemes, &MusicDictionary::Key, type);
    // The pointer difference is the theme's index in MusicThemes. Asking for the current theme
    // stops here, so its track does not start over. The table must keep its order, because
    // currentMusicTheme is remembered as an index.
    if (!theme || theme - MusicThemes.data() == currentMusicTheme)
        return;
    currentMusicTheme = static_cast<int>(theme - MusicThemes.data());
    SetNewBGClips(theme->Value);
}

void SFXManager::SetNewBGClips(const std::optional<AudioClips>& clips)
{
    // No list leaves the music as it is, while an empty list silences it.
    if (!clips)
        return Log::Write("You passed null list to SetNewBGClips! Check it!", LogColors::Yellow);
    if (clips->empty()) {
        MusicSource->Clip = nullptr;
        MusicSource->Stop();
    }
    // PlayBGMusic returns before PlayTrack for an empty list or a null clip. Without this stop the
    // old wait would live on and start another track once the source fell silent.
    playlist_.Stop();
    BgClips = *clips;
    PlayBGMusic();
}

void SFXManager::PlayBGMusic()
{
    canPlayBg = true;
    // A single clip loops by itself and needs no routine to follow it.
    if (BgClips.size() == 1)
        return PlayBGMusic(BgClips.front());
    if (BgClips.empty())
        return Log::Write("There is no BgClips to play! BgClips.Count == 0", LogColors::Yellow);

    // The last clip is not excluded, so the same one may come twice in a row.
    const int index = CosmeticRandom().Range(0, static_cast<int>(BgClips.size()));
    if (!BgClips[index])
        return Log::Write(Concat("BgClips[", index, "] is null! Fix it!"), LogColors::Yellow);
    // Has to be read before PlayTrack, which starts the source and would make it look busy every
    // time.
    const float startDelay = MusicSource->IsPlaying() ? MusicChangeTime : 0;
    PlayTrack(BgClips[index], false);
    // Started after PlayTrack, because PlayTrack stops whatever playlist_ holds.
    playlist_ = StartRoutine(PlayNextWhenOver(startDelay));
}

void SFXManager::PlayBGMusic(const AudioClipPtr& clip)
{
    canPlayBg = true;
    PlayTrack(clip, true);
}

void SFXManager::PlayTrack(const AudioClipPtr& clip, bool loop)
{
    playlist_.Stop();
    MusicSource->Clip = clip;
    MusicSource->Loop = loop;
    MusicSource->Play();
}

Routine SFXManager::PlayNextWhenOver(float startDelay)
{
    co_await Seconds(startDelay);
    // The end of a track is noticed by polling, so the silence between two tracks can last up to
    // about bgChangeDelay.
    while (MusicSource->IsPlaying())
        co_await Seconds(bgChangeDelay);
    // StopMusic also makes the source fall silent, which looks just like the end of a track; the
    // flag tells the two apart.
    if (canPlayBg)
        PlayBGMusic();
}

void SFXManager::StopMusic()
{
    canPlayBg = false;
    MusicSource->Stop();
}

std::optional<std::string> SFXManager::PlayingTheme() const
{
    if (currentMusicTheme < 0 || !canPlayBg || !MusicSource || !MusicSource->Clip)
        return std::nullopt;
    const MusicDictionary& theme = MusicThemes[static_cast<size_t>(currentMusicTheme)];
    // PlayBGMusic and SetNewBGClips can start a clip without changing currentMusicTheme, so the
    // theme counts as playing only if its list holds the current clip.
    if (std::ranges::find(theme.Value, MusicSource->Clip) == theme.Value.end())
        return std::nullopt;
    return theme.Key;
}

AudioClipPtr SFXManager::PickClip(const AudioClips& clips)
{
    if (clips.empty())
        Log::Write("You passed null AudioClip[] to play!", LogColors::Yellow);
    return CosmeticRandom().Pick(clips);
}

void SFXManager::PlaySoundInSpace(const AudioClipPtr& clip, Vec3 position)
{
    if (!clip)
        return;
    const Ref<SFXPlayer> player = GetPlayer(Sound3dIndex, "none");
    if (!player)
        return Log::Write(Concat("There is no player by index:", Sound3dIndex), LogColors::Yellow);
    player->node.SetPosition(position);
    Log::Write(Concat("Positioning sound:", position), LogColors::White);
    player->PlaySound(clip, 1);
    // The caller gets no reference to the player, so this routine has to give it back once the
    // clip's length has passed.
    StartRoutine(ReturnWhenOver(player, clip->Length()));
}

Routine SFXManager::ReturnWhenOver(Ref<SFXPlayer> player, float seconds)
{
    // Suppose the loan is 4. If the player is returned and lent again before the time is up, its
    // number is 5, and the routine ends without cutting off the new borrower's sound.
    const unsigned loan = player->loan_;
    do {
        co_await NextFrame();
        // Checked after each wait, since the player may have been destroyed or returned in the
        // meantime.
        if (!player || player->loan_ != loan)
            co_return;
        seconds -= EngineTime::Delta();
    } while (seconds > 0 && player->node.IsActiveSelf());
    player->Disable(false);
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const SFXSourceData& data, Ref<Node> parent, int id,
                                              std::string_view name)
{
    if (!parent)
        Log::Write("Parent is null");
    const Ref<SFXPlayer> player = parent ? GetPlayer(id, name) : nullptr;
    if (player)
        StartFollowing(*player, data, *parent, parent->Position(),
                       {.Rot = false, .Lerp = false, .HaveToDespawnAfter = false, .HaveToDespawnLikeParent = true});
    else
        Log::Write(
            Concat("Returning null! Free count: ", AwailableSources.empty() ? 0 : AwailableSources[0].Value.size()),
            LogColors::Red);
    return player;
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const SFXSourceData& data, Ref<Node> parent, Vec3 toPos, int id,
                                              std::string_view name)
{
    const Ref<SFXPlayer> player = parent ? GetPlayer(id, name) : nullptr;
    if (player)
        StartFollowing(*player, data, *parent, toPos, {.HaveToDespawnLikeParent = true});
    return player;
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const AudioClipPtr& clip, Ref<Node> parent, float volume, float pitch,
                                              int id, std::string_view name)
{
    return PlayFollowingSound(DataOf({clip}, volume, pitch), parent, id, name);
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const AudioClipPtr& clip, Ref<Node> parent, Vec3 toPos, float volume,
                                              float pitch, int id, std::string_view name)
{
    return PlayFollowingSound(DataOf({clip}, volume, pitch), parent, toPos, id, name);
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const AudioClips& clips, Ref<Node> parent, float volume, float pitch,
                                              int id, std::string_view name)
{
    return PlayFollowingSound(DataOf(clips, volume, pitch), parent, id, name);
}

Ref<SFXPlayer> SFXManager::PlayFollowingSound(const AudioClips& clips, Ref<Node> parent, Vec3 toPos, float volume,
                                              float pitch, int id, std::string_view name)
{
    const bool byName = id == -1 && name != "none";
    return byName ? PlayFollowingSound(clips, parent, volume, pitch, id, name)
                  : PlayFollowingSound(DataOf(clips, volume, pitch), parent, toPos, id, name);
}

Ref<SFXPlayer> SFXManager::GetPlayer(int id, std::string_view name)
{
    Ref<SFXPlayer> player = Lend(KindOf(id, name));
    // An unknown or exhausted kind falls back to the first row, so the player may carry another ID
    // than the one asked for. If that row is empty too, the result is empty and callers must check
    // it.
    if (!player && !AwailableSources.empty())
        player = Lend(&AwailableSources.front());
    if (player)
        player->node.SetActive(true);
    else
        Log::Write("There is no free AudioPlayers. Check it out!", LogColors::Yellow);
    return player;
}

/// Null means the first kind.
SoundDictionary* SFXManager::KindOf(int id, std::string_view name)
{
    // An id of -1 means the name decides, and the name "none" means that neither was given.
    if (id == -1)
        return name == "none" ? nullptr : FindBy(AwailableSources, &SoundDictionary::Name, name);
    SoundDictionary* kind = FindBy(AwailableSources, &SoundDictionary::ID, id);
    if (!kind)
        Log::Write(Concat("Sources count:", AwailableSources.size(), " and you trying to access index:", -1),
                   LogColors::Red);
    return kind;
}

Ref<SFXPlayer> SFXManager::Lend(SoundDictionary* kind)
{
    if (!kind || kind->Value.empty())
        return nullptr;
    SoundDictionary* lent = FindBy(unawailableSources, &SoundDictionary::ID, kind->ID);
    // The first loan of a kind creates its row here. This may move the rows of unawailableSources,
    // but kind points into AwailableSources and stays valid.
    if (!lent)
        lent = &unawailableSources.emplace_back(SoundDictionary{kind->Name, kind->ID});
    // Players leave at the front and ReturnPlayer adds them at the back, so the one that has
    // waited longest goes out first.
    lent->Value.push_back(kind->Value.front());
    kind->Value.erase(kind->Value.begin());
    return lent->Value.back();
}

void SFXManager::ReturnPlayer(SFXPlayer& player, bool dontRemove)
{
    const Ref<SFXPlayer> returned = player;
    player.node.SetActive(false);
    SoundDictionary* lent = FindBy(unawailableSources, &SoundDictionary::ID, player.ID);
    // A player that is not on loan is switched off and nothing more, so returning it twice neither
    // lists it twice nor raises its loan number again.
    if (!lent || std::ranges::count(lent->Value, returned) == 0)
        return;

    ++player.loan_;
    // With dontRemove the lent list stays unchanged, so a caller can hand players back while
    // walking it; that caller must clear the list afterwards.
    if (!dontRemove)
        std::erase(lent->Value, returned);
    auto& free = FindBy(AwailableSources, &SoundDictionary::ID, player.ID)->Value;
    // A player kept in the lent list by dontRemove passes the check above a second time, so this
    // one keeps it from being listed as free twice.
    if (std::ranges::count(free, returned) == 0)
        free.push_back(returned);
}

void SFXManager::ClearAllPlayers()
{
    for (SoundDictionary& lent : unawailableSources) {
        for (const Ref<SFXPlayer>& player : lent.Value)
            player->Disable(true);
        lent.Value.clear();
    }
    // A borrower that held on to a player may have started it again.
    for (const SoundDictionary& kind : AwailableSources)
        for (const Ref<SFXPlayer>& player : kind.Value)
            player->Disable(true);
}

void SFXManager::DestroyAndClearPlayers(int index)
{
    // The row is emptied before the first player is destroyed, so none of them can be lent out any
    // more. Players on loan are not touched, and an index outside the table throws.
    for (const Ref<SFXPlayer>& player : std::exchange(AwailableSources.at(index).Value, {}))
        player->node.Destroy();
}

} // namespace larkwing
