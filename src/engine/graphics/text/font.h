#pragma once

#include "engine/graphics/picture.h"

#include <map>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;
using FontPtr = std::shared_ptr<Font>;

/// A typeface. Its measures are in ems, so text takes the same room on every display.
class Font {
public:
    /// A character's white picture at one size, and where its bottom left lies from the pen. A blank has no picture.
    struct Glyph {
        PicturePtr Image;
        Vec2 Offset;
    };

    /// assets/fonts/<name>.otf. One name gives one font. Throws when there is no such file.
    static FontPtr Load(const std::string& name);

    explicit Font(const std::string& name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Advance(char32_t character);
    float CapHeight() const { return capHeight_; }
    /// Fattened all round by `outline` pixels.
    const Glyph& GetGlyph(char32_t character, int pixelsPerEm, int outline = 0);

private:
    Glyph Rasterize(char32_t character, int pixelsPerEm, int outline);

    std::string file_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float capHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

} // namespace engine
