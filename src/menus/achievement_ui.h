#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundations/singleton.h"

#include <list>

namespace larkwing {
class AchievementsUI;
}

namespace larkwing::inline AchievementSystem {

struct AchievementPopUpData {
    std::string Description;
    /// "+", the amount and "$".
    std::string Price;
    std::string Name;
};

/// The banner that slides in when an achievement is gained in a raid. Banners that come while one shows wait their
/// turn. It runs on engine time, so pause and slow motion do not hold it.
class AchievementUI final : public Singleton<AchievementUI> {
public:
    Ref<RectTransform> PopUp;
    Ref<Label> PopUpText;
    Ref<Label> PriceText;
    Ref<Image> Icon;
    Ref<AchievementsUI> achUI;
    bool showing = false;
    std::list<AchievementPopUpData> textsToShow;
    float TopPosition = 55;
    float MinPosition = -46;

    void ShowPopUp(const std::string& text, const std::string& rewardCount, const std::string& name);
    void OnStarted();
    void ProcessQueue();

private:
    void Show(const AchievementPopUpData& data);
    Routine Banner();
};

/// One achievement on the raid's defeat page: it lights the levels reached and flies in.
class AchievementDefeatView final : public Component {
public:
    Ref<RectTransform> Rect;
    Ref<Image> MainImage;
    std::vector<Ref<Image>> LevelImages;
    float NotGainedAlpha = 0.15f;
    float GotAlpha = 0.6f;

    void AnimateIcon(float x, float y, float time, int level);
    void AnimateIcon(float x, float y, float time);

private:
    Routine FlyIn(float x, float y, float time);
};

} // namespace larkwing::inline AchievementSystem
