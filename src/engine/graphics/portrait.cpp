/*
 * Makes pictures whose composer fills a draw list with a model's meshes and then sets up the
 * camera and the light to suit them. The meshes must be listed before Frame runs, because it
 * measures their vertices.
 */
#include "engine/graphics/portrait.h"

#include "engine/graphics/renderers.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

/// Frames the listed meshes, and lights them from over the camera's left shoulder.
void Frame(DrawList& list, const PortraitView& view)
{
    const Quat facing = Euler(view.Angles);
    const Quat toCamera = Inverse(facing);
    Bounds seen;
    for (MeshDraw& draw : list.Meshes) {
        for (const Vertex& vertex : draw.Model->Vertices())
            seen.Include(toCamera * Vec3(draw.World * Vec4(vertex.Position, 1)));
        if (view.Surface)
            draw.Surface = view.Surface.get();
    }

    // The floor gives a flat model some depth, so that the near and far planes never meet.
    const Vec3 size = glm::max(seen.Size(), 0.01f);
    // The larger ratio wins, so both sides fit. A model 2 wide and 1 high in a 256 by 256 picture
    // at zoom 1 gives a half size of 1 by 1.
    const Vec2 half = view.Size * (std::max(size.x / view.Size.x, size.y / view.Size.y) / view.Zoom / 2);
    const float distance = Length(size) * 2;
    list.Eye = View{facing * (seen.Center() - Axis::Forward * distance), facing,
                    glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, distance - size.z, distance + size.z), true};
    list.Air.SunDirection = Euler(0, view.Angles.y, 0) * Vec3(0.45f, -0.75f, 0.5f);
    // The far plane lies within 1.5 times the distance, so the haze starts well behind the model.
    list.Air.HazeStart = distance * 10;
    list.Air.HazeEnd = distance * 20;
}

} // namespace

PicturePtr Portrait(const Template& model, PortraitView view)
{
    // The template is held by reference and read when the composer runs, so it must outlive the
    // picture.
    return Picture::Render(model.Name(), view.Size, [&model, view](DrawList& list) {
        for (const Ref<MeshRenderer>& renderer : model.Prototype().GetAllInChildren<MeshRenderer>())
            if (renderer->IsEnabled())
                renderer->Draw(list);
        Frame(list, view);
    });
}

PicturePtr Portrait(std::string name, MeshPtr model, PortraitView view)
{
    return Picture::Render(std::move(name), view.Size, [model, view](DrawList& list) {
        list.Meshes.push_back({model.get(), Material::Default().get()});
        Frame(list, view);
    });
}

} // namespace engine
