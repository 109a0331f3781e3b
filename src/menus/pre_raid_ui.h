#pragma once

#include "foundations/dictionaries.h"

namespace larkwing {

/// The page "PreRaidUI" before a raid. For now it only starts the raid; the HUD takes the items' pictures from it.
class PreRaidUI final : public Component {
public:
    std::vector<SpriteDictionary> ItemSprites;

    PicturePtr GetSprite(std::string_view itemName) const { return FindSprite(ItemSprites, itemName); }
    /// Brings up the loading page and the HUD, which loads the raid.
    void PlayPressed();
};

} // namespace larkwing
