#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/template.h"

namespace engine {

struct PortraitView {
    /// The picture's shape.
    Vec2 Size{256, 256};
    /// The camera's Euler angles. By default it looks down at the model's nose from its right.
    Vec3 Angles{24, 218, 0};
    /// At 1 the model just fits.
    float Zoom = 0.94f;
    /// Takes the place of all the model's materials when set.
    MaterialPtr Surface;
};

/// A picture of the meshes that a fresh instance of the template would show, over a clear background.
PicturePtr Portrait(const Template& model, PortraitView view = {});
PicturePtr Portrait(std::string name, MeshPtr model, PortraitView view = {});

} // namespace engine
