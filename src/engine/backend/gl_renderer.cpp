#include "engine/backend/gl_renderer.h"

#include "engine/backend/level_cover.h"

namespace engine {
namespace {

using Kind = RenderTarget::Kind;

/// How many frames' shadows the shadow map holds between clears, each in a slice of the depth range.
constexpr int ShadowSlices = 16;

enum class Depth { Ignore, Test, TestAndWrite };
enum class Cull : GLenum { Nothing = 0, Back = GL_BACK, Front = GL_FRONT };

/// Every shader gives premultiplied colour, so one blend function serves both blended and additive surfaces. A
/// fragment is drawn where its depth is `nearer` than or equal to what is there.
void SetState(Depth depth, Cull cull, Blend blending, GLenum nearer = GL_LEQUAL)
{
    SetCapability(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(nearer);
    glDepthMask(depth == Depth::TestAndWrite);
    SetCapability(GL_CULL_FACE, cull != Cull::Nothing);
    if (cull != Cull::Nothing)
        glCullFace(static_cast<GLenum>(cull));
    SetCapability(GL_BLEND, blending != Blend::Opaque);
    glBlendFuncSeparate(GL_ONE, blending == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

/// A software rasteriser clears in a pass over every pixel, so a buffer that will be drawn over wholly is left as it
/// is.
void Clear(const Viewport& target, Color color, bool keepsColor = false, bool keepsDepth = false)
{
    target.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    if (const GLbitfield cleared = (keepsColor ? 0 : GL_COLOR_BUFFER_BIT) | (keepsDepth ? 0 : GL_DEPTH_BUFFER_BIT))
        glClear(cleared);
}

constexpr std::array<Vec2, 4> ScreenCorners{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};

/// Whether a floor is all that shows beyond the meshes: every corner of the screen looks down onto it within its reach,
/// between the near and the far plane. The screen maps onto the floor's plane as a convex quadrilateral, and the reach
/// is a disc, so the corners settle it for every pixel.
bool FloorFillsView(std::span<const Floor> floors, const Mat4& clipToWorld)
{
    const auto atDepth = [&](Vec2 corner, float depth) {
        const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    return std::ranges::any_of(floors, [&](const Floor& floor) {
        return std::ranges::all_of(ScreenCorners, [&](Vec2 corner) {
            const Vec3 near = atDepth(corner, -1);
            const Vec3 far = atDepth(corner, 1);
            const float above = near.y - floor.Center.y;
            const float below = floor.Center.y - far.y;
            if (!(above > 0 && below > 0 && std::isfinite(above + below)))
                return false;
            const Vec3 onFloor = glm::mix(near, far, above / (above + below));
            return Distance(Vec2(onFloor.x, onFloor.z), Vec2(floor.Center.x, floor.Center.z)) < floor.Reach;
        });
    });
}

RenderTarget& Fit(std::optional<RenderTarget>& target, Int2 size, Kind kind)
{
    size = glm::max(size, 1);
    return target && target->Matches(size, kind) ? *target : target.emplace(size, kind);
}

const Picture* TextureOf(const MeshDraw& draw)
{
    return draw.Lightmap ? draw.Lightmap : draw.Surface->Texture.get();
}

bool DrawsInSoftware()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

float AreaOf(const WidgetQuad& quad)
{
    const Vec2 along = quad.Corners[1] - quad.Corners[0];
    const Vec2 across = quad.Corners[3] - quad.Corners[0];
    return std::abs(along.x * across.y - along.y * across.x);
}

/// Plain rectangles as large as this together, a screen's dimming or a shade's bands, take a shader that reads no
/// picture. That costs a call of their own, which only a large area repays, since a software rasteriser reads a
/// texture for every pixel a quad covers.
constexpr float PlainFrom = 128 * 128;

/// How many quads from the first are gathered alike, and whether they are drawn without a picture: a run of plain
/// rectangles under one clip.
std::pair<size_t, bool> NextRun(std::span<const WidgetQuad> quads)
{
    const auto isPlain = [&](const WidgetQuad& quad) {
        return quad.Image == Picture::White().get() && quad.Clip == quads.front().Clip;
    };
    size_t count = 0;
    float area = 0;
    for (; count < quads.size() && isPlain(quads[count]); ++count)
        area += AreaOf(quads[count]);
    return {std::max<size_t>(count, 1), area >= PlainFrom};
}

/// The smallest rectangle that holds a quad's four points.
Rect BoundsOf(const std::array<Vec2, 4>& points)
{
    Rect bounds{points[0], points[0]};
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds;
}

/// The quad as a plain one whose corners blend the picture's colours there.
void MakePlain(WidgetQuad& quad, const TextureCache::Ramp& ramp, Rect uv)
{
    for (size_t i = 0; i < quad.Tints.size(); ++i) {
        const float up = uv.Size().y > 0 ? (quad.Uvs[i].y - uv.Min.y) / uv.Size().y : 0;
        quad.Tints[i] = Color32::From(Lerp(ramp.Bottom, ramp.Top, up) * quad.Tints[i].ToColor());
    }
    quad.Image = Picture::White().get();
}

/// The part of the screen that an opaque plain rectangle covers, a pixel in from each edge so that no rule of
/// which pixel an edge takes can leave the world missing beside it; none for other quads and small ones.
std::optional<Rect> SolidInside(const WidgetQuad& quad)
{
    constexpr float smallest = 32;
    if (quad.Image != Picture::White().get() ||
        std::ranges::any_of(quad.Tints, [](Color32 tint) { return tint.a < 255; }))
        return std::nullopt;
    Rect box = BoundsOf(quad.Corners);
    const auto atACorner = [&](Vec2 corner) {
        return (corner.x == box.Min.x || corner.x == box.Max.x) && (corner.y == box.Min.y || corner.y == box.Max.y);
    };
    if (!std::ranges::all_of(quad.Corners, atACorner))
        return std::nullopt;
    box = box.Intersection({glm::round(quad.Clip.Min), glm::round(quad.Clip.Max)});
    const Rect inside{glm::ceil(box.Min) + 1.f, glm::floor(box.Max) - 1.f};
    if (inside.Size().x < smallest || inside.Size().y < smallest)
        return std::nullopt;
    return inside;
}

/// Ground whose faces all lie within this height of each other is level, as water is.
constexpr float LevelHeight = 1;

} // namespace

GlRenderer::GlRenderer()
    : Multisamples(!DrawsInSoftware()), keepsDepth_(DrawsInSoftware()),
      worldTextures_(1024, 4, std::bind_front(&GlRenderer::Photograph, this)),
      widgetTextures_(2048, 1, std::bind_front(&GlRenderer::Photograph, this))
{
    glDisable(GL_DITHER);
}

RenderStats GlRenderer::Draw(const DrawList& list, const Viewport& target)
{
    if (++frame_ % 256 == 0)
        meshes_.DropUnused();
    GatherQuads(list);

    stats_ = {};
    if (list.Eye) {
        DrawWorld(list, target);
    } else {
        SetFrame(FrameUniforms(list));
        lastDepth_.reset();
        Clear(target, Colors::Black);
    }
    DrawWidgets(target);
    return stats_;
}

void GlRenderer::TargetRemade()
{
    lastDepth_.reset();
}

void GlRenderer::GatherQuads(const DrawList& list)
{
    sprites_.Clear();
    projections_.Clear();
    widgets_.Clear();
    covered_.Clear();
    worldTextures_.BeginFrame();
    widgetTextures_.BeginFrame();

    // A large part of a picture that is a plain colour or a straight blend, such as a panel's middle, is drawn plain.
    widgetQuads_.assign(list.Widgets.begin(), list.Widgets.end());
    for (WidgetQuad& quad : widgetQuads_) {
        if (quad.Image == Picture::White().get() || AreaOf(quad) < PlainFrom)
            continue;
        const Rect uv = BoundsOf(quad.Uvs);
        if (const auto ramp = widgetTextures_.FindRamp(*quad.Image, quad.RasterSize, uv))
            MakePlain(quad, *ramp, uv);
    }
    for (const WidgetQuad& quad : widgetQuads_)
        if (const std::optional<Rect> inside = SolidInside(quad)) {
            const auto [low, high] = *inside;
            covered_.Add({.Corners{low, {high.x, low.y}, high, {low.x, high.y}},
                          .Tints{},
                          .Clip{Vec2(0), Vec2(list.ScreenSize)}},
                         {});
        }
    for (std::span<const WidgetQuad> rest = widgetQuads_; !rest.empty();) {
        const auto [count, plain] = NextRun(rest);
        for (const WidgetQuad& quad : rest.first(count))
            widgets_.Add(quad, plain ? TextureRegion() : widgetTextures_.Find(*quad.Image, quad.RasterSize));
        rest = rest.subspan(count);
    }
    for (const Quad& quad : list.Projections)
        projections_.Add(quad, worldTextures_.Find(*quad.Image), {});

    groupOrder_.clear();
    for (size_t i = 0; i < list.Groups.size(); ++i)
        if (const float distance = Distance(list.Groups[i].Center, list.Eye->Position); std::isfinite(distance))
            groupOrder_.emplace_back(list.Groups[i].Order, -distance, i);
    std::ranges::sort(groupOrder_);
    for (const auto& [order, nearness, index] : groupOrder_) {
        const QuadGroup& group = list.Groups[index];
        const size_t end = index + 1 < list.Groups.size() ? list.Groups[index + 1].First : list.Quads.size();
        for (size_t i = group.First; i < end; ++i)
            sprites_.Add(list.Quads[i], worldTextures_.Find(*list.Quads[i].Image, {}, group.Repeats),
                         {order, group.OverAll});
    }
    sprites_.Upload();
    projections_.Upload();
    widgets_.Upload();
    covered_.Upload();
}

void GlRenderer::SetFrame(const FrameUniforms& frame)
{
    Upload<FrameUniforms>(GL_UNIFORM_BUFFER, frameBuffer_, {&frame, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderSlots::FrameBlock, frameBuffer_);
}

void GlRenderer::DrawWorld(const DrawList& list, const Viewport& target)
{
    for (const MeshDraw& draw : list.Meshes) {
        if (const Picture* texture = TextureOf(draw))
            worldTextures_.Find(*texture, {}, true);
        if (draw.Surface->Detail)
            worldTextures_.Find(*draw.Surface->Detail, {}, true);
    }

    const bool high = list.Level == QualityLevel::High;
    const bool multisampled = high && Multisamples;
    // A vignette alone is drawn by the world's own shaders, which then need no picture of their own to darken.
    const bool foldsVignette = list.Post == PostProfile{.Vignette = list.Post.Vignette};
    const PostProfile post = foldsVignette ? PostProfile() : list.Post;
    const bool direct = !multisampled && post == PostProfile();
    if (direct)
        sceneTarget_.reset();
    const Viewport drawn =
        direct ? target
               : Fit(sceneTarget_, target.Size, multisampled ? Kind::Multisampled : Kind::ColorWithDepth).Area();

    FrameUniforms frame(list);
    frame.Vignette.x = list.Post.Vignette;
    if (high)
        frame.ShadowSlice.x = std::ldexp(1.f, -(PrepareShadowMap(list.ScreenSize) + 2));
    vignetted_ = foldsVignette && list.Post.Vignette > 0;
    hidesCovered_ = direct;
    SetFrame(frame);
    casters_.clear();
    slide_ = SlideAlong(list.Air.SunDirection);
    if (high)
        DrawShadows(list, frame.GroundProjection, frame.ShadowSlice.x);
    projected_ = !projections_.Runs().empty();
    if (projected_)
        DrawProjections(list, frame.GroundProjection);

    if (post.MotionBlur <= 0)
        history_.reset();
    DrawScene(list, drawn, Subject::World,
              ShowsHorizon(frame)                              ? Backdrop::Sky
              : FloorFillsView(list.Floors, frame.ClipToWorld) ? Backdrop::Floor
                                                               : Backdrop::Cleared);
    if (direct)
        return;
    sceneTarget_->Resolve();
    DrawPost(post, *sceneTarget_, target);
}

/// A software rasteriser clears in a pass over every texel, so the shadow map is cleared only once in so many frames.
/// Between, each frame draws into a slice of the depth range nearer than the last frame's: the depth of slice k runs
/// from 2^-(k+1) to 2^-k. So all that earlier frames left lies further from the sun than anything of this frame, and
/// lets the sun through as the clear would; and since the slices differ by powers of two, the same scene's depths
/// and the points compared with them round alike in each, and no shadow's edge flickers from one to the next.
/// Gives the slice to draw in.
int GlRenderer::PrepareShadowMap(Int2 screenSize)
{
    const Int2 size = glm::max(screenSize * std::min(screenSize.y, 1024) / screenSize.y, 1);
    if (!shadowMap_ || !shadowMap_->Matches(size, Kind::ShadowDepth) || !keepsDepth_)
        shadowSlice_ = 0;
    const RenderTarget& map = Fit(shadowMap_, size, Kind::ShadowDepth);
    if (shadowSlice_ == 0)
        Clear(map.Area(), Colors::Clear);
    const int slice = shadowSlice_;
    shadowSlice_ = (shadowSlice_ + 1) % ShadowSlices;
    return slice;
}

void GlRenderer::DrawShadows(const DrawList& list, const Mat4& groundProjection, float depthScale)
{
    const RenderTarget& map = *shadowMap_;
    map.Area().Bind();
    glDepthRangef(2 * depthScale, 4 * depthScale);
    meshBatcher_.Prepare(list.Meshes, groundProjection, {}, MeshBatcher::Pass::Shadow);
    for (const MeshDraw& draw : list.Meshes)
        if (draw.CastsShadow && draw.Surface->Blending == Blend::Opaque && !draw.Model->Indices().empty())
            AddCaster(*draw.Model, draw.World);
    // Only the sides turned away from the sun are drawn, so no lit surface can shadow itself.
    SetState(Depth::TestAndWrite, Cull::Front, Blend::Opaque);
    if (shaders_.Use("shadow"))
        for (const MeshBatcher::Batch& batch : meshBatcher_.Batches())
            meshBatcher_.Draw(batch, meshes_, stats_);
    glDepthRangef(0, 1);
    map.Texture().Bind(ShaderSlots::ShadowMap);
}

/// A large caster, an island, shades only a little of what its bounds span, and so is taken in parts.
void GlRenderer::AddCaster(const Mesh& mesh, const Mat4& world)
{
    constexpr float largeFrom = 40;
    const Bounds whole = mesh.GetBounds().Transformed(world);
    if (std::max(whole.Size().x, whole.Size().z) < largeFrom)
        return casters_.push_back(whole);
    for (const Bounds& part : mesh.Parts())
        casters_.push_back(part.Transformed(world));
}

/// The map is cleared only where the last projections were drawn on it, which is little of it: the rest is still
/// clear. Each quad is drawn within the box of its corners there.
void GlRenderer::DrawProjections(const DrawList& list, const Mat4& groundProjection)
{
    const Int2 size = glm::max(list.ScreenSize / 2, 1);
    if (!projectionMap_ || !projectionMap_->Matches(size, Kind::Color))
        projectedOn_.assign(1, Rect{Vec2(0), Vec2(size)});
    const RenderTarget& map = Fit(projectionMap_, size, Kind::Color);
    map.Area().Bind();
    glClearColor(0, 0, 0, 0);
    for (const auto& [low, high] : projectedOn_) {
        const Int2 from = glm::max(glm::floor(low), Vec2(0));
        const Int2 to = glm::min(glm::ceil(high), Vec2(size));
        if (from.x < to.x && from.y < to.y) {
            glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    map.Area().Bind();
    projectedOn_.clear();
    for (const Quad& quad : list.Projections) {
        Rect drawn{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec3& corner : quad.Corners) {
            const Vec4 clip = groundProjection * Vec4(corner, 1);
            // A quad that reaches behind the eye may be drawn anywhere.
            if (clip.w <= 1e-6f) {
                drawn = {Vec2(0), Vec2(size)};
                break;
            }
            const Vec2 place = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
            drawn = {glm::min(drawn.Min, place), glm::max(drawn.Max, place)};
        }
        projectedOn_.push_back(drawn);
    }
    SetState(Depth::Ignore, Cull::Nothing, Blend::Alpha);
    if (shaders_.Use("sprite", {.Ground = true}))
        for (const QuadBatcher::Run& run : projections_.Runs())
            projections_.Draw(run, stats_);
    map.Texture().Bind(ShaderSlots::Projections);
}

/// Below the horizon the sky is the haze alone, which is also what the picture is cleared to.
bool GlRenderer::ShowsHorizon(const FrameUniforms& frame)
{
    // The sight is linear across the screen, so it is highest at a corner.
    for (const Vec2& corner : ScreenCorners) {
        const Vec4 near = frame.ClipToWorld * Vec4(corner, -1, 1);
        const Vec4 middle = frame.ClipToWorld * Vec4(corner, 0, 1);
        if (middle.y / middle.w - near.y / near.w > 0)
            return true;
    }
    return false;
}

void GlRenderer::DrawScene(const DrawList& list, const Viewport& target, Subject subject, Backdrop backdrop)
{
    const bool isWorld = subject == Subject::World;
    const bool sky = backdrop == Backdrop::Sky && shaders_.Use("sky", {.Vignetted = vignetted_});
    const bool drawsEveryPixel = sky || backdrop == Backdrop::Floor;
    const DepthHalf half = TakeDepthHalf(target, isWorld && drawsEveryPixel);
    Clear(target, isWorld ? list.Air.Haze : Colors::Clear, drawsEveryPixel, half.Kept);
    if (isWorld && hidesCovered_)
        HideCovered();
    meshBatcher_.Prepare(list.Meshes, list.Eye->ViewProjection(), list.Eye->Position, MeshBatcher::Pass::Color);
    std::span batches = meshBatcher_.Batches();
    const auto nextMaterial = [&]() -> const Material& { return *batches.front().Example->Surface; };
    const auto drawNextBatch = [&] {
        DrawMeshes(batches.front(), list, target);
        batches = batches.subspan(1);
    };

    while (!batches.empty() && nextMaterial().Blending == Blend::Opaque)
        drawNextBatch();
    // The sky comes after them and fills only what they have left, at the far plane's depth.
    SetState(Depth::TestAndWrite, Cull::Nothing, Blend::Opaque, nearer_);
    if (sky && shaders_.Use("sky", {.Vignetted = vignetted_}))
        CoverViewport();

    for (const QuadBatcher::Run& run : isWorld ? sprites_.Runs() : std::span<const QuadBatcher::Run>()) {
        while (!batches.empty() && nextMaterial().Order <= run.Drawn.Order)
            drawNextBatch();
        DrawSprites(run);
    }
    while (!batches.empty())
        drawNextBatch();
    UseDepthHalf({});
}

/// A software rasteriser clears the depth in a pass over every pixel too. Where every pixel is drawn, frame after
/// frame, the depth need not be cleared: the frames take the lower and the upper half of the depth range in turn, the
/// upper one counted from the near plane down, and so each frame finds all that the last one left further away than
/// anything of its own. The far plane lies at the middle for both. The target must hold the last frame's depth.
GlRenderer::DepthHalf GlRenderer::TakeDepthHalf(const Viewport& target, bool drawsEveryPixel)
{
    if (!keepsDepth_ || !drawsEveryPixel) {
        lastDepth_.reset();
        return {};
    }
    const bool kept = lastDepth_ && lastDepth_->first == target;
    const DepthHalf half{.Kept = kept, .Upper = kept && !lastDepth_->second, .Halved = true};
    lastDepth_.emplace(target, half.Upper);
    UseDepthHalf(half);
    return half;
}

void GlRenderer::UseDepthHalf(const DepthHalf& half)
{
    depthHalf_ = half;
    nearer_ = half.Upper ? GL_GEQUAL : GL_LEQUAL;
    const float nearest = half.Upper ? 1.f : 0.f;
    glDepthRangef(nearest, half.Halved ? 0.5f : 1.f);
}

/// What opaque widgets will cover is marked nearer than anything, so that the world spends nothing on it there.
void GlRenderer::HideCovered()
{
    if (covered_.Runs().empty())
        return;
    SetState(Depth::TestAndWrite, Cull::Nothing, Blend::Opaque, nearer_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const float nearest = depthHalf_.Upper ? 1.f : 0.f;
    glDepthRangef(nearest, nearest);
    if (shaders_.Use("widget"))
        for (const QuadBatcher::Run& run : covered_.Runs())
            covered_.Draw(run, stats_);
    UseDepthHalf(depthHalf_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::DrawMeshes(const MeshBatcher::Batch& batch, const DrawList& list, const Viewport& target)
{
    const Material& material = *batch.Example->Surface;
    const bool high = list.Level == QualityLevel::High;
    const bool blended = material.Blending != Blend::Opaque;
    const ShaderVariant variant{.High = high,
                                .Ground = material.IsGround,
                                .Textured = TextureOf(*batch.Example) != nullptr,
                                .Blended = blended,
                                .Projected = material.IsGround && projected_,
                                .Vignetted = vignetted_,
                                .Shadowed = material.IsGround && high};
    SetState(material.OverAll ? Depth::Ignore
             : blended        ? Depth::Test
                              : Depth::TestAndWrite,
             material.TwoSided ? Cull::Nothing : Cull::Back, material.Blending, nearer_);
    if (!(variant.Projected || variant.Shadowed) || batch.Highest - batch.Lowest > LevelHeight)
        return DrawBatch(batch, variant);

    LevelCover cover(list.Eye->ViewProjection(), slide_, batch.Lowest, batch.Highest);
    if (variant.Shadowed)
        for (const Bounds& caster : casters_)
            cover.Add(caster, LevelCover::Shadows);
    if (variant.Projected)
        for (const Quad& quad : list.Projections)
            cover.Add(quad.Corners, LevelCover::Projections);
    // Each draw takes all the batch's corners through the vertex shader, so none is made where its meshes cannot show.
    const Vec2 size(target.Size);
    const Vec2 lowest = glm::floor(batch.Screen.Min * size);
    const Vec2 highest = glm::ceil(batch.Screen.Max * size);
    for (const LevelCover::Area& area : cover.Areas()) {
        const Int2 from = target.Size * area.Cell / LevelCover::Grid;
        const Int2 to = target.Size * (area.Cell + area.Cells) / LevelCover::Grid;
        if (highest.x <= from.x || highest.y <= from.y || lowest.x >= to.x || lowest.y >= to.y)
            continue;
        glScissor(target.Corner.x + from.x, target.Corner.y + from.y, to.x - from.x, to.y - from.y);
        ShaderVariant part = variant;
        part.Projected = variant.Projected && (area.Reach & LevelCover::Projections);
        part.Shadowed = variant.Shadowed && (area.Reach & LevelCover::Shadows);
        DrawBatch(batch, part);
    }
    glScissor(target.Corner.x, target.Corner.y, target.Size.x, target.Size.y);
}

void GlRenderer::DrawBatch(const MeshBatcher::Batch& batch, const ShaderVariant& variant)
{
    const MeshDraw& example = *batch.Example;
    const Material& material = *example.Surface;
    const ShaderProgram* program = shaders_.Use(material.Shader, variant);
    if (!program)
        return;
    program->SetProperties(material);
    if (const Picture* texture = TextureOf(example)) {
        worldTextures_.Find(*texture, {}, true).Texture->Bind();
        program->Set("TextureTransform", example.Lightmap ? example.LightmapScaleOffset
                                                          : Vec4(material.TextureScale, material.TextureOffset));
    }
    if (material.Detail)
        worldTextures_.Find(*material.Detail, {}, true).Texture->Bind(ShaderSlots::Detail);
    meshBatcher_.Draw(batch, meshes_, stats_);
}

void GlRenderer::DrawSprites(const QuadBatcher::Run& run)
{
    SetState(run.Drawn.OverAll ? Depth::Ignore : Depth::Test, Cull::Nothing, Blend::Alpha, nearer_);
    if (shaders_.Use("sprite", {.Vignetted = vignetted_}))
        sprites_.Draw(run, stats_);
}

void GlRenderer::DrawPost(const PostProfile& post, const RenderTarget& scene, const Viewport& target)
{
    const GlTexture* source = &scene.Texture();
    if (post.MotionBlur > 0) {
        const float kept =
            history_ && history_->Matches(target.Size, Kind::Color) ? std::min(post.MotionBlur, 0.95f) : 0;
        Fit(history_, target.Size, Kind::Color).Area().Bind();
        SetState(Depth::Ignore, Cull::Nothing, Blend::Alpha);
        glBlendColor(0, 0, 0, kept);
        glBlendFunc(GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA);
        source->Bind();
        if (shaders_.Use("copy"))
            CoverViewport();
        source = &history_->Texture();
    }

    target.Bind();
    SetState(Depth::Ignore, Cull::Nothing, Blend::Opaque);
    source->Bind();
    const bool graded = post != PostProfile{.MotionBlur = post.MotionBlur};
    if (const ShaderProgram* program =
            shaders_.Use(graded ? "grade" : "copy", {.High = post.ChromaticAberration > 0})) {
        program->Set("Effects", {post.ChromaticAberration, post.BlackAndWhite, post.OldPhoto, post.Vignette});
        CoverViewport();
    }
}

void GlRenderer::DrawWidgets(const Viewport& target)
{
    target.Bind();
    SetState(Depth::Ignore, Cull::Nothing, Blend::Alpha);
    std::optional<bool> textured;
    const ShaderProgram* program = nullptr;
    for (const QuadBatcher::Run& run : widgets_.Runs()) {
        if (const bool pictured = run.Texture != nullptr; textured != pictured) {
            textured = pictured;
            program = shaders_.Use("widget", {.Textured = pictured});
        }
        if (!program)
            continue;
        const Int2 corner = glm::round(run.Drawn.Clip.Min);
        const Int2 size = Int2(glm::round(run.Drawn.Clip.Max)) - corner;
        glScissor(target.Corner.x + corner.x, target.Corner.y + corner.y, size.x, size.y);
        widgets_.Draw(run, stats_);
    }
}

void GlRenderer::CoverViewport()
{
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.CountCall(1);
}

Bitmap GlRenderer::Photograph(const Picture& picture, Int2 size)
{
    DrawList list;
    list.ScreenSize = size * 2;
    list.Level = QualityLevel::Low;
    picture.Compose(list);
    if (!list.Eye)
        throw std::runtime_error("the picture " + picture.Name + " has no camera");

    // Nothing projects on a picture; the frame's own projections do not belong here.
    const bool projected = std::exchange(projected_, false);
    const bool vignetted = std::exchange(vignetted_, false);
    const RenderTarget target(list.ScreenSize, Kind::ColorWithDepth);
    SetFrame(FrameUniforms(list));
    DrawScene(list, target.Area(), Subject::Model, Backdrop::Cleared);
    projected_ = projected;
    vignetted_ = vignetted;
    return target.Area().ReadPixels().Halved();
}

} // namespace engine
