/*
 * Serves the name getters with one search; each passes its own table, so one name may stand for
 * different templates.
 */
#include "foundations/resources_load_manager.h"

#include "foundations/log.h"

namespace larkwing {

TemplateRef ResourcesLoadManager::GetObject(const std::vector<TemplateDictionary>& table, std::string_view name)
{
    if (const TemplateDictionary* row = FindBy(table, &TemplateDictionary::Name, name))
        return row->Template;
    Log::Write(Concat("Cant find ", name, " in array!"), LogColors::Yellow);
    return nullptr;
}

} // namespace larkwing
