/*
 * Resets and fills the list for a frame.
 */
#include "engine/graphics/draw_list.h"

namespace engine {

// ScreenSize, Level and Time keep their values here.
void DrawList::Clear()
{
    Eye.reset();
    Air = {};
    Post = {};
    WaveOffset = {};
    Floors.clear();
    Meshes.clear();
    Quads.clear();
    Groups.clear();
    Projections.clear();
    Widgets.clear();
}

// Only the addresses of the mesh and material are stored, so both must last as long as the list is
// used.
void DrawList::AddInstances(const Mesh& mesh, const Material& material, std::span<const Mat4> places, bool castShadows)
{
    for (const Mat4& place : places)
        Meshes.push_back({&mesh, &material, place, castShadows});
}

void DrawList::BeginGroup(Vec3 center, int order, bool overAll, bool repeats)
{
    Groups.push_back({Quads.size(), center, order, overAll, repeats});
}

} // namespace engine
