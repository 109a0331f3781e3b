#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/scene/node.h"

namespace engine {

/// Unlit text in the 3D scene, centred on its node in the x-y plane and read from the node's back.
/// The style's size is in world units.
class TextMesh final : public Component {
public:
    TextMesh(std::string text, TextStyle style) : Text(std::move(text)), Style(std::move(style)) {}

    std::string Text;
    TextStyle Style;
    Color Tint;
    /// Drawn round the letters unless it is clear.
    Color OutlineColor = Colors::Clear;
    bool FacesCamera = false;
    /// As in Material.
    int Order = 0;
    bool OverAll = false;

private:
    void Draw(DrawList& list) override;
    void AddLetters(DrawList& list, bool outline);

    TextLayout layout_;
};

} // namespace engine
