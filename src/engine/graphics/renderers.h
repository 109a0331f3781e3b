// The components that put something into the 3D picture. Disabling one hides it.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

/// A renderer that draws with a material.
class Renderer : public Component {
public:
    explicit Renderer(MaterialPtr material) { SetMaterial(std::move(material)); }

    /// Changing it changes every renderer that shares it. Never empty.
    const MaterialPtr& SharedMaterial() const { return material_; }
    /// The first call gives this renderer a copy of its own.
    const MaterialPtr& OwnMaterial();
    /// An empty one means the default.
    void SetMaterial(MaterialPtr material);

private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshPtr model = nullptr, MaterialPtr material = nullptr)
        : Renderer(std::move(material)), Model(std::move(model))
    {
    }

    /// May be empty.
    MeshPtr Model;
    /// Only opaque surfaces cast any.
    bool CastsShadow = true;

    /// Baked light: an index into Lightmaps(), or -1, and the part of that picture which the mesh's texture
    /// coordinates cover (scale in x, y; offset in z, w).
    int LightmapIndex = -1;
    Vec4 LightmapScaleOffset{1, 1, 0, 0};
    static std::vector<PicturePtr>& Lightmaps();

    void Draw(DrawList& list) override;
};

/// A picture in its node's x-y plane, seen from both sides and unlit.
class SpriteRenderer final : public Component {
public:
    explicit SpriteRenderer(PicturePtr sprite = nullptr, Vec2 size = Vec2(1), Color tint = {})
        : Sprite(std::move(sprite)), Size(size), Tint(tint)
    {
    }

    /// Empty shows nothing.
    PicturePtr Sprite;
    Vec2 Size;
    Color Tint;
    /// Ignores the node's rotation.
    bool FacesCamera = false;
    /// As in Material.
    Blend Blending = Blend::Alpha;
    int Order = 0;
    bool OverAll = false;

private:
    void Draw(DrawList& list) override;
};

/// An unlit ribbon through points, turned toward the camera. The material's texture runs along it.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(MaterialPtr material = nullptr) : Renderer(std::move(material)) {}

    std::vector<Vec3> Points{{0, 0, 0}, {0, 0, 1}};
    /// Otherwise the points are the node's local ones.
    bool WorldSpace = false;
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor;
    Color EndColor;
    /// The length over which the texture repeats; 0 stretches it once over the line.
    float TileLength = 0;

private:
    void Draw(DrawList& list) override;
};

/// Throws a picture onto ground materials, as a shadow (black, alpha-blended) or as a pool of light (additive).
class Projector final : public Component {
public:
    explicit Projector(PicturePtr picture = nullptr, float size = 1) : Cookie(std::move(picture)), Size(size) {}

    PicturePtr Cookie;
    /// The picture's height on the ground, which follows the node's heading. Its width is AspectRatio times that.
    float Size;
    float AspectRatio = 1;
    /// A shadow's alpha is the share of the sunlight that it takes away.
    Color Tint = Colors::Black.WithAlpha(0.9f);
    Blend Blending = Blend::Alpha;
    /// Along the node's forward axis; otherwise along the sunlight.
    bool Aimed = false;
    /// A stand-in for a real shadow, drawn only where there are none.
    bool LowQualityOnly = false;

private:
    void Draw(DrawList& list) override;
};

} // namespace engine
