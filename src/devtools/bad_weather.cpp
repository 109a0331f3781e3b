#include "devtools/bad_weather.h"

#include "base/buildings.h"
#include "engine/input/input.h"

namespace larkwing::inline DevTools {

void BadWetaherAffector::Start()
{
    resourceType_ = _resourceType;
    affectType_ = _affectType;
    resources_ = FarmFacade::ResourcesController();
}

void BadWetaherAffector::Update()
{
    if (!resources_)
        return;
    if (Input::Pressed(Key::A)) {
        resources_->Affect(*this);
        ++Registrations;
    }
    if (Input::Pressed(Key::R) && Registrations > 0) {
        resources_->RemoveAffect(*this);
        --Registrations;
    }
}

void BadWetaherAffector::OnDestroy()
{
    if (resources_)
        for (; Registrations > 0; --Registrations)
            resources_->RemoveAffect(*this);
}

} // namespace larkwing::inline DevTools
