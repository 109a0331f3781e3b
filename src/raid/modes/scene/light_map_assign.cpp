/*
 * Builds a row of template copies beside a source piece at start and gives each copy the source's
 * place in the baked lightmap.
 */
#include "raid/modes/scene/light_map_assign.h"

#include "engine/graphics/renderers.h"

namespace larkwing {

void LightMapAssign::Start()
{
    if (!pieceTemplate || !sourcePiece)
        return;
    const Ref<MeshRenderer> source = sourcePiece->GetInChildren<MeshRenderer>(Inactive::Include);
    // Starts at 1 because the source is the first piece: 5 pieces make 4 copies.
    for (int i = 1; i < tunnelPieces; ++i) {
        Node& copy = pieceTemplate->Instantiate(float(i) * offset, Quat(), sourcePiece->Parent());
        const Ref<MeshRenderer> renderer = copy.GetInChildren<MeshRenderer>(Inactive::Include);
        if (source && renderer) {
            renderer->LightmapIndex = source->LightmapIndex;
            renderer->LightmapScaleOffset = source->LightmapScaleOffset;
        }
    }
}

} // namespace larkwing
