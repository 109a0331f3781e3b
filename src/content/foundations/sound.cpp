/*
 * Builds the "Sound" node under the core: an SFXManager with one AudioSource for music and one for
 * effects, a table from theme names to clips, and the list of sources that it can draw on. Those
 * sources come from two shared templates, which differ in whether their AudioSource is positional.
 */
#include "content/foundations/sound.h"

#include "foundations/sound/music_themes.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing::content {
namespace {

void AddPlayer(Node& root, bool positional)
{
    auto& source = root.Add<AudioSource>();
    source.Positional = positional;
    root.Add<SFXPlayer>().source = source;
}

const Template& WorldPlayer()
{
    // The static keeps one template for the rest of the run, so the reference given out stays
    // valid after the call.
    static const Template player("WorldSound", [](Node& root) { AddPlayer(root, true); });
    return player;
}

/// For the player's own plane, which is heard the same wherever the camera is.
const Template& ClosePlayer()
{
    static const Template player("CloseSound", [](Node& root) { AddPlayer(root, false); });
    return player;
}

} // namespace

void AddSoundManager(Node& core)
{
    Node& root = core.AddChild("Sound");
    auto& sound = root.Add<SFXManager>();
    sound.MusicSource = root.AddChild("Music").Add<AudioSource>();
    sound.SoundSource = root.AddChild("Effects").Add<AudioSource>();
    sound.MusicThemes = {
        {std::string(themes::Menu), {AudioClip::Load("music/menu")}},
        {std::string(themes::Ingame), {AudioClip::Load("music/raid")}},
        {std::string(themes::QuestSpy), {AudioClip::Load("music/night")}},
        {std::string(themes::QuestSpySaw), {AudioClip::Load("music/alarm")}},
        {std::string(themes::Map), {AudioClip::Load("music/map")}},
        {std::string(themes::Battle), {AudioClip::Load("music/battle")}},
    };
    // "Plane" takes the close player and the other three take the positional one. The index of
    // "Blasts" is read from the manager, so it follows a change of Sound3dIndex.
    sound.AwailableSources = {
        {"World", 0, WorldPlayer(), 32},
        {"Plane", 1, ClosePlayer(), 8},
        {"Guns", 2, WorldPlayer(), 24},
        {"Blasts", sound.Sound3dIndex, WorldPlayer(), 24},
    };
}

} // namespace larkwing::content
