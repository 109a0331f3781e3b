#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::Json {

struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Value;
struct Member;
using Array = std::vector<Value>;
using Members = std::vector<Member>;

/// Parsed JSON. Members keep the order of the text.
struct Value {
    std::variant<std::monostate, bool, double, std::string, Array, Members> Data;

    bool IsNull() const { return Data.index() == 0; }

    /// Null when the value is of another type.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&Data);
    }

    /// The member of that name, or null.
    const Value* Find(std::string_view name) const;
};

struct Member {
    std::string Name;
    Value Content;
};

inline constexpr size_t MaxDepth = 64;

/// Throws Error for a text that is not JSON or is nested deeper than MaxDepth.
Value Parse(std::string_view text);

/// Appends a JSON string. Bytes that are not UTF-8 become U+FFFD, so what is written can always be read.
void AppendQuoted(std::string& out, std::string_view text);

} // namespace engine::Json
