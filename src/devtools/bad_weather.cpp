/*
 * Lets a tester add and remove a resource filter by key or button. Registrations pairs each Affect
 * with one RemoveAffect, made either by Unregister or, for those still held, by OnDestroy.
 */
#include "devtools/bad_weather.h"

#include "base/buildings.h"
#include "engine/input/input.h"

namespace larkwing::inline DevTools {

void BadWetaherAffector::Start()
{
    // Copied once, so that editing the public fields later does not change what a registered
    // filter answers for.
    resourceType_ = _resourceType;
    affectType_ = _affectType;
    resources_ = FarmFacade::ResourcesController();
}

void BadWetaherAffector::Update()
{
    if (Input::Pressed(Key::A))
        Register();
    if (Input::Pressed(Key::R))
        Unregister();
}

void BadWetaherAffector::Register()
{
    if (!resources_)
        return;
    resources_->Affect(*this);
    ++Registrations;
}

void BadWetaherAffector::Unregister()
{
    if (!resources_ || Registrations == 0)
        return;
    resources_->RemoveAffect(*this);
    --Registrations;
}

void BadWetaherAffector::OnDestroy()
{
    if (resources_)
        for (; Registrations > 0; --Registrations)
            resources_->RemoveAffect(*this);
}

} // namespace larkwing::inline DevTools
