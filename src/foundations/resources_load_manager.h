#pragma once

#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

/// The templates that the balance document refers to by name. A miss is logged and gives an empty link.
class ResourcesLoadManager final : public Singleton<ResourcesLoadManager> {
public:
    std::vector<TemplateDictionary> Planes;
    std::vector<TemplateDictionary> Weapons;
    std::vector<TemplateDictionary> Bullets;
    std::vector<TemplateDictionary> PlaneSchemas;

    static TemplateRef GetObject(const std::vector<TemplateDictionary>& table, std::string_view name);
    TemplateRef GetPlane(std::string_view planeName) const { return GetObject(Planes, planeName); }
    TemplateRef GetWeapon(std::string_view weaponName) const { return GetObject(Weapons, weaponName); }
    TemplateRef GetBullet(std::string_view bulletName) const { return GetObject(Bullets, bulletName); }
    TemplateRef GetPlaneSchema(std::string_view schemaName) const { return GetObject(PlaneSchemas, schemaName); }
};

} // namespace larkwing
