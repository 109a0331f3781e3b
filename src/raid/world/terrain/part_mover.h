// The endless raid's ground: a short chain of pooled terrain parts that scrolls toward the plane. The part that has
// gone past goes back to the pool, and a new one, chosen by weight among those whose joint fits and whose window holds
// the difficulty, joins the far end.
#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/singleton.h"
#include "raid/world/terrain/terrain_data.h"

namespace larkwing::inline TerrainSystem {

struct TerrainParams {
    /// A part with a TerrainData.
    TemplateRef Part;
    int Rank = 1;
};

/// Interchangeable parts that share an entry joint.
struct PartData {
    std::string InType;
    std::vector<TerrainParams> Parts;
};

/// What both terrain movers keep for scene editing.
class ITerrainer {
public:
    virtual ~ITerrainer() = default;

    virtual ClassEnemyData GetSavedClass() const = 0;
    virtual void SetSavedClass(ClassEnemyData ced) = 0;
};

class PartMover final : public Singleton<PartMover>, public ITerrainer {
public:
    int PartsCount = 5;
    std::vector<PartData> Parts;
    /// Oldest, and nearest, first.
    std::vector<Ref<Node>> CurrentParts;
    float AxisZPartToRemove = -120;
    Ref<Node> FirstSocket;
    TemplateRef BasePart;
    float CurrentGeneratedDistance = 0;
    bool SetUpTopDistance = false;
    TemplateRef TopDistanceMark;
    ClassEnemyData SavedClass;
    LayerMask TerrainMask;
    /// Parts between two extra lives.
    int LifeGenerationDelay = 5;
    int SectionsForLife = 0;

    ClassEnemyData GetSavedClass() const override { return SavedClass; }
    void SetSavedClass(ClassEnemyData ced) override { SavedClass = std::move(ced); }

    void GenerateParts();
    /// A new try: the chain is built again from the start.
    void Reinit();
    /// A continue after a death keeps the chain as it is.
    void Continue() {}
    TemplateRef SelectRandomPart(std::string_view inPartType) const;
    TemplateRef FindTemplateToLast() const;
    void CheckForGenerationBestDistanceMark(Node& part, Ref<TerrainData> data);
    void UpdateTexter();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine GenerateAtEndOfFrame();
    void Move();
    void CheckForChange();
    /// Spawns the next part at that position; false when the pool had none.
    bool Append(TemplateRef source, Vec3 position, bool renamed);
};

} // namespace larkwing::inline TerrainSystem
