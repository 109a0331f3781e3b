/*
 * Finds an enemy template by scanning the groups in order and each group's entries in order, so an
 * earlier entry wins over a later one of the same name; a miss is logged and gives null.
 */
#include "raid/world/enemy_generator.h"

#include "foundations/log.h"

namespace larkwing::EnemyGeneratorSystem {

const EnemyData* EnemyGenerator::GetTemplate(std::string_view typeName) const
{
    for (const EnemyDatasDictionary& group : Enemies) {
        for (const EnemyData& entry : group.EnemyDatas) {
            // The result points into the Enemies vectors, so changing them can leave it dangling.
            if (entry.EnemyType == typeName)
                return &entry;
            if (typeName == "AIR_CASTLE_BOSS")
                Log::Write(Concat(entry.EnemyType, " is name but we need : ", typeName));
        }
    }
    Log::Write(Concat("Haven't find ", typeName, " enemy in dict. returning NULL"), LogColors::Yellow);
    return nullptr;
}

} // namespace larkwing::EnemyGeneratorSystem
