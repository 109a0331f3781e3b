#include "engine/backend/texture_cache.h"

#include "engine/core/object.h"

#include <bit>

namespace engine {
namespace {

constexpr uint64_t SweepPeriod = 512;

Int2 RoundedUp(Int2 size, int step)
{
    return (size + step - 1) / step * step;
}

/// The bitmap at `margin` from the corner of a larger one, its edge pixels drawn out to fill the rest.
Bitmap Padded(const Bitmap& bitmap, int margin, Int2 size)
{
    Bitmap padded(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - margin, 0, bitmap.Size.x - 1), std::clamp(y - margin, 0, bitmap.Size.y - 1));
    return padded;
}

} // namespace

TextureCache::TextureCache(int atlasSide, int levels, Photographer photographer)
    : atlas_(Int2(atlasSide), GL_RGBA8, levels), levels_(levels), photographer_(std::move(photographer))
{
}

void TextureCache::BeginFrame()
{
    if (++frame_ % SweepPeriod != 0)
        return;
    // A full atlas starts over, and what is still in use comes back into it.
    if (std::exchange(atlasIsFull_, false)) {
        entries_.clear();
        shelves_.clear();
    }
    std::erase_if(entries_,
                  [&](const auto& entry) { return entry.second.Own && frame_ - entry.second.LastUsed > SweepPeriod; });
}

TextureRegion TextureCache::Find(const Picture& picture, Int2 size, bool repeats)
{
    if (!picture.Scalable || size == Int2())
        size = glm::round(picture.Size);
    Entry& entry = entries_[{picture.Id, size, repeats}];
    entry.LastUsed = frame_;
    if (entry.Region.Texture)
        return entry.Region;

    const Bitmap bitmap = PixelsOf(picture, size);
    const bool isSmall = std::max(bitmap.Size.x, bitmap.Size.y) <= atlas_.Size().x / 4;
    if (const auto region = isSmall && !repeats ? AddToAtlas(bitmap) : std::nullopt)
        return entry.Region = *region;
    entry.Own = MakeOwn(bitmap, repeats);
    return entry.Region = {entry.Own.get()};
}

Bitmap TextureCache::PixelsOf(const Picture& picture, Int2 size) const
{
    Bitmap bitmap({1, 1});
    Guarded(nullptr, [&] { bitmap = picture.Compose ? photographer_(picture, size) : picture.Rasterize(size); });
    return bitmap;
}

std::optional<Int2> TextureCache::Reserve(Int2 size)
{
    const int side = atlas_.Size().x;
    const int height = RoundedUp(size, 8).y;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.Height == height && s.Next.x + size.x <= side; });
    if (shelf == shelves_.end()) {
        const int bottom = shelves_.empty() ? 0 : shelves_.back().Next.y + shelves_.back().Height;
        if (bottom + height > side)
            return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {{0, bottom}, height});
    }
    return std::exchange(shelf->Next, shelf->Next + Int2(size.x, 0));
}

std::optional<TextureRegion> TextureCache::AddToAtlas(const Bitmap& bitmap)
{
    // One pixel of the smallest level all round keeps the neighbours from bleeding in.
    const int margin = 1 << (levels_ - 1);
    const Int2 size = RoundedUp(bitmap.Size + 2 * margin, margin);
    const std::optional<Int2> corner = Reserve(size);
    if (!corner) {
        atlasIsFull_ = true;
        return std::nullopt;
    }

    Bitmap pixels = Padded(bitmap, margin, size);
    for (int level = 0; level < levels_; ++level) {
        if (level > 0)
            pixels = pixels.Halved();
        atlas_.Write(pixels, *corner >> level, level);
    }
    const Vec2 side = atlas_.Size();
    return TextureRegion{&atlas_, {Vec2(*corner + margin) / side, Vec2(*corner + margin + bitmap.Size) / side}};
}

std::unique_ptr<GlTexture> TextureCache::MakeOwn(const Bitmap& bitmap, bool repeats) const
{
    const auto longest = static_cast<unsigned>(std::max(bitmap.Size.x, bitmap.Size.y));
    auto texture = std::make_unique<GlTexture>(bitmap.Size, GL_RGBA8, levels_ > 1 ? std::bit_width(longest) : 1);
    texture->Write(bitmap);
    if (levels_ > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    if (repeats) {
        texture->SetParameter(GL_TEXTURE_WRAP_S, GL_REPEAT);
        texture->SetParameter(GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return texture;
}

} // namespace engine
