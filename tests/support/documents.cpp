/*
 * Writes a parsed JSON value as compact text: one visitor appends each kind to a shared string,
 * and arrays and objects visit their contents with the same visitor, so the nesting of the value
 * is the depth of the recursion.
 */
#include "support/documents.h"

#include <fmt/format.h>

namespace larkwing {

std::string Written(const Json::Value& value)
{
    struct Writer {
        // A reference, so that nested visits append to the one string in turn.
        std::string& out;
        void operator()(std::monostate) { out += "null"; }
        void operator()(bool b) { out += b ? "true" : "false"; }
        void operator()(double d) { out += fmt::format("{}", d); }
        void operator()(const std::string& s) { Json::AppendQuoted(out, s); }
        void operator()(const Json::Array& array)
        {
            out += '[';
            for (size_t i = 0; i < array.size(); ++i) {
                out += i ? "," : "";
                std::visit(*this, array[i].Data);
            }
            out += ']';
        }
        void operator()(const Json::Members& members)
        {
            out += '{';
            for (size_t i = 0; i < members.size(); ++i) {
                // The comma goes before every member but the first, so an empty object gives {}.
                out += i ? "," : "";
                Json::AppendQuoted(out, members[i].Name);
                out += ':';
                std::visit(*this, members[i].Content.Data);
            }
            out += '}';
        }
    };
    std::string out;
    std::visit(Writer{out}, value.Data);
    return out;
}

} // namespace larkwing
