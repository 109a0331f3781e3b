#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// Lays a tunnel of copies of one piece, which all take the source piece's baked light.
class LightMapAssign final : public Component {
public:
    /// The source piece included.
    int tunnelPieces = 5;
    /// What the copies are built from.
    TemplateRef pieceTemplate;
    /// The piece already in the scene, whose light the copies share. The copies go beside it.
    Ref<Node> sourcePiece;
    Vec3 offset;

private:
    void Start() override;
};

} // namespace larkwing
