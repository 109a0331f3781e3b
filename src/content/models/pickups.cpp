#include "content/models/pickups.h"

#include "content/kit/palette.h"

namespace larkwing::models {

Color EmblemColor(Emblem emblem)
{
    switch (emblem) {
    case Emblem::Fuel:
        return palette::Fuel;
    case Emblem::Repair:
        return palette::Repair;
    case Emblem::Ammunition:
        return palette::Ammunition;
    case Emblem::Life:
        return palette::Life;
    case Emblem::Booster:
        return palette::Booster;
    case Emblem::Gold:
        return palette::Brass;
    }
    return palette::Brass;
}

Node& AddEmblem(Node& parent, Emblem)
{
    return parent.AddChild("Emblem");
}
Node& AddSeaMine(Node& parent)
{
    return parent.AddChild("SeaMine");
}

} // namespace larkwing::models
