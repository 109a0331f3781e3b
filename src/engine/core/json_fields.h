#pragma once

#include <string_view>
#include <tuple>

/// Lists a record's stored fields, in the order in which they are written. Their names are the keys.
/// This one list serves reading and writing, in both forms of engine/core/json.h.
#define JSON_FIELDS(...)                                                                                               \
    static constexpr std::string_view JsonNames = #__VA_ARGS__;                                                        \
    auto JsonFields()                                                                                                  \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto JsonFields() const                                                                                            \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }
