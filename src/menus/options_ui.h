#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// The options page "SettingsUI": quality and control switches on knobs, two volume dials turned by a sideways drag,
/// and the replay of the first flight. Changes apply at once and are written when the page is left.
class OptionsUI final : public Component {
public:
    Ref<Node> ControlLocationStick, ControlTypeStick, ControlPositionStick, ControlWaterStick, ControlUIStick;
    Ref<Node> MusicVolumeStick, MusicVolumeNullSocket, SoundVolumeStick, SoundVolumeNullSocket;
    bool changingMusicVolume = false;
    bool changingSoundVolume = false;
    Vec2 startPostion;
    float startValue = 0;
    /// The share of the screen's width that a drag from silent to full takes.
    float SoundChangeLength = 0.3f;

    void OnStarted();
    void ReadOptions();
    void WaterTypeClick();
    void UITypeClick();
    void ControlTypeClick();
    void ControlPositionClick();
    void ControlLocationClick();
    void BackButtonPressed();
    /// Draws at the quality that the save asks for.
    static void ApplyQuality();
    void LoadTutorial();
    void SoundVolumeClicked();
    void SoundVolumeUnclicked() { changingSoundVolume = false; }
    void MusicVolumeClicked();
    void MusicVolumeUnclicked() { changingMusicVolume = false; }

private:
    void Update() override;

    void SetWaterType();
    void SetUiType();
    void SetControlType();
    void SetControlPosition();
    void SetControlLocation();
    void ProcessSoundVolumeChanging();
    void ProcessMusicVolumeChanging();
    void UpdateMusicStick();
    void UpdateSoundStick();
    void CheckForClearingState();
    void BeginDrag(bool music);
    void Drag(bool music);
    Routine ReplayTutorial();
};

} // namespace larkwing
