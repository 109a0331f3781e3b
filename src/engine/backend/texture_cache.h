#pragma once

#include "engine/backend/gl_objects.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"

#include <unordered_map>

namespace engine {

/// Where a picture's pixels are.
struct TextureRegion {
    const GlTexture* Texture = nullptr;
    Rect Uv{{0, 0}, {1, 1}};
};

/// Gives pictures their pixels when they are first drawn. Small ones share an atlas, so that they batch; large ones and
/// those that repeat get textures of their own, which are dropped when they have gone unused for a while.
class TextureCache {
public:
    /// Draws a picture of a model.
    using Photographer = std::function<Bitmap(const Picture&, Int2 size)>;

    /// With more than one level, pictures stay smooth when they are drawn small.
    TextureCache(int atlasSide, int levels, Photographer photographer);

    /// Regions handed out before are void after it.
    void BeginFrame();
    /// A zero `size` means the picture's own. A new picture disturbs all GL state, so look them up before drawing.
    TextureRegion Find(const Picture& picture, Int2 size = {}, bool repeats = false);

    /// The colours, premultiplied, at the bottom and the top of a region of a picture, where its pixels there change
    /// only upwards and evenly, as a plain colour or a straight blend does; its corners' colours then draw it as the
    /// texture would. None for others, and for a picture of a model. Worked out once for each region.
    struct Ramp {
        Color Bottom;
        Color Top;
    };
    std::optional<Ramp> FindRamp(const Picture& picture, Int2 size, Rect uv);

private:
    struct Key {
        uint64_t PictureId;
        Int2 Size;
        bool Repeats;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        TextureRegion Region;
        std::unique_ptr<GlTexture> Own;
        uint64_t LastUsed = 0;
        std::vector<std::pair<Rect, std::optional<Ramp>>> Ramps;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return key.PictureId * 4099 + key.Size.x; }
    };

    /// A row of the atlas, filled from the left with pictures of about its height.
    struct Shelf {
        Int2 Next;
        int Height;
    };

    Entry& EntryFor(const Picture& picture, Int2 size, bool repeats);
    Bitmap PixelsOf(const Picture& picture, Int2 size) const;
    std::optional<Int2> Reserve(Int2 size);
    std::optional<TextureRegion> AddToAtlas(const Bitmap& bitmap);
    std::unique_ptr<GlTexture> MakeOwn(const Bitmap& bitmap, bool repeats) const;

    GlTexture atlas_;
    int levels_;
    Photographer photographer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Shelf> shelves_;
    bool atlasIsFull_ = false;
    uint64_t frame_ = 0;
};

} // namespace engine
