// Enemy templates by type name, for the terrain parts that spawn them.
#pragma once

#include "foundations/singleton.h"

namespace larkwing::EnemyGeneratorSystem {

struct EnemyData {
    std::string EnemyType;
    TemplateRef Template;
    /// Placement the spawner applies when 0 or more.
    float YPosition = -1;
    float ZPosition = -1;
};

struct EnemyDatasDictionary {
    std::string GroupName;
    std::vector<EnemyData> EnemyDatas;
};

class EnemyGenerator final : public Singleton<EnemyGenerator> {
public:
    std::vector<EnemyDatasDictionary> Enemies;

    /// The first entry of that name in group order; null when there is none.
    const EnemyData* GetTemplate(std::string_view typeName) const;
};

} // namespace larkwing::EnemyGeneratorSystem

namespace larkwing {
using EnemyGeneratorSystem::EnemyGenerator;
}
