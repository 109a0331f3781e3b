#pragma once

#include "engine/core/color.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels with premultiplied alpha, row by row from the bottom.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Int2 size) : Size(size), Pixels(static_cast<size_t>(size.x) * size.y) {}

    /// From the bytes of a PNG or JPEG file; absent for anything else.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// As large as fits `size` without changing shape; at the document's own size when that is zero. Throws.
    static Bitmap RasterizeSvg(std::string_view document, Int2 size = {});
    /// Throws.
    void SavePng(const std::filesystem::path& file) const;

    Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Size.x + x]; }
    Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Size.x + x]; }
    /// Each 2 by 2 block averaged. Both sides must be even.
    Bitmap Halved() const;

    Int2 Size;
    std::vector<Color32> Pixels;
};

} // namespace engine
