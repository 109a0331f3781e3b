/*
 * Decides whether handles are live, through a table with one generation per slot. An Object takes
 * a free slot and copies its generation; Expire raises the generation, so all handles to that
 * object stop matching, and frees the slot for the next one. The rest names classes and reports
 * exceptions.
 */
#include "engine/core/object.h"

#include "engine/core/console.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

/// Slot 0 never has generation 0, which makes the empty handle dead without a branch.
constexpr uint32_t EmptySlotGeneration = 1;

struct ObjectTable {
    std::vector<uint32_t> Generations{EmptySlotGeneration};
    std::vector<uint32_t> FreeSlots;
};

/// It outlives every engine, so a handle left from one stays dead in the next.
ObjectTable& Table()
{
    static ObjectTable table;
    return table;
}

} // namespace

// Points at a constant until the first Object is made, so an empty handle can be tested even
// during static initialization.
constinit const uint32_t* Handle::generations = &EmptySlotGeneration;

Object::Object()
{
    auto& [generations, freeSlots] = Table();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
        // The push may have moved the array, and IsLive reads through this pointer.
        Handle::generations = generations.data();
    }
    handle_.Slot = freeSlots.back();
    handle_.Generation = generations[handle_.Slot];
    freeSlots.pop_back();
}

void Object::Expire()
{
    // The destructor calls this again after an early Expire. Freeing the slot twice would give it
    // to two objects.
    if (!handle_.IsLive())
        return;
    ++Table().Generations[handle_.Slot];
    Table().FreeSlots.push_back(handle_.Slot);
}

std::string Object::Describe() const
{
    return ClassName(typeid(*this));
}

std::string ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search ends at the first '<', so a scope inside template arguments is not taken:
    // a::Pool<b::Node> becomes Pool<b::Node>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

void ReportException(std::exception_ptr exception, Ref<const Object> culprit)
{
    const std::string opening = culprit ? "Exception in " + culprit->Describe() + ": " : "Exception: ";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Console::Error(opening + error.what());
    } catch (...) {
        Console::Error(opening + "of an unknown type");
    }
}

} // namespace engine
