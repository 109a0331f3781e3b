#pragma once

#include "engine/core/color.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Picture;
struct Bitmap;
struct DrawList;
using PicturePtr = std::shared_ptr<const Picture>;

/// Something flat to draw: a drawing, pixels, or a view of a model. It never changes, and it has no pixels until the
/// renderer asks for them, at the size that it needs.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    using Rasterizer = std::function<Bitmap(Int2 size)>;
    using Composer = std::function<void(DrawList& list)>;

    /// assets/pictures/<name>.svg. One name gives one picture. Throws when there is no such file.
    static PicturePtr Load(const std::string& name);
    static PicturePtr FromBitmap(std::string name, Bitmap bitmap);
    /// Computes each pixel from its place, given as 0..1 from the bottom left.
    static PicturePtr Paint(std::string name, Int2 size, std::function<Color(Vec2)> colorAt);
    /// What a camera sees of the meshes that `compose` lists, over a clear background. See portrait.h.
    static PicturePtr Render(std::string name, Vec2 size, Composer compose);
    static const PicturePtr& White();

    Picture(std::string name, Vec2 size, bool scalable, Rasterizer rasterize, Composer compose = {});

    const std::string Name;
    /// In pixels; a scalable picture has this shape at any size.
    const Vec2 Size;
    const bool Scalable;
    /// Exactly one of the two is set.
    const Rasterizer Rasterize;
    const Composer Compose;
    /// Never used twice in a process.
    const uint64_t Id;
};

} // namespace engine
