// Rows of the tables that content fills in. The first row that matches wins.
#pragma once

#include "engine/graphics/picture.h"
#include "foundations/prelude.h"

namespace larkwing {

struct TemplateDictionary {
    std::string Name;
    TemplateRef Template;
};

struct SpriteDictionary {
    std::string Name;
    PicturePtr Sprite;
};

struct SpriteDictionaryInt {
    int Num = 0;
    PicturePtr Sprite;
};

/// The first element of a list whose `field` equals `key`, or null. Good until the list changes.
template <class List, class Field, class Key>
auto* FindBy(List& list, Field field, const Key& key)
{
    const auto found = std::ranges::find_if(list, [&](const auto& row) { return row.*field == key; });
    return found == list.end() ? nullptr : &*found;
}

inline PicturePtr FindSprite(const std::vector<SpriteDictionary>& table, std::string_view name)
{
    const SpriteDictionary* row = FindBy(table, &SpriteDictionary::Name, name);
    return row ? row->Sprite : nullptr;
}

inline PicturePtr FindSprite(const std::vector<SpriteDictionaryInt>& table, int number)
{
    const SpriteDictionaryInt* row = FindBy(table, &SpriteDictionaryInt::Num, number);
    return row ? row->Sprite : nullptr;
}

} // namespace larkwing
