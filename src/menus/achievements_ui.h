#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

/// The page "AchievementsUI": achievements and missions as cards in piles on their tabs, dealt into a row on a click.
/// It also owns the pictures of the achievements, which the raid's banner uses.
class AchievementsUI final : public Singleton<AchievementsUI> {
public:
    std::vector<SpriteDictionary> SpritesDict;

    void OnStarted();
    void ClickOn(std::string_view name);
    void BackPressed();
    void CloseCards();
    PicturePtr GetSprite(std::string_view name) const { return FindSprite(SpritesDict, name); }
};

} // namespace larkwing
