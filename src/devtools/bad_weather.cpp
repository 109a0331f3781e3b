#include "devtools/bad_weather.h"

#include "base/buildings.h"
#include "engine/input/input.h"

namespace larkwing::inline DevTools {

void BadWetaherAffector::Start()
{
    resourceType_ = _resourceType;
    affectType_ = _affectType;
}

void BadWetaherAffector::Update()
{
    Farm::ResourcesController* resources = FarmFacade::ResourcesController();
    if (!resources)
        return;
    if (Input::Pressed(Key::A)) {
        resources->Affect(*this);
        ++Registrations;
    }
    if (Input::Pressed(Key::R) && Registrations > 0) {
        resources->RemoveAffect(*this);
        --Registrations;
    }
}

void BadWetaherAffector::OnDestroy()
{
    if (Registrations == 0)
        return;
    if (Farm::ResourcesController* resources = FarmFacade::ResourcesController())
        for (; Registrations > 0; --Registrations)
            resources->RemoveAffect(*this);
}

} // namespace larkwing::inline DevTools
