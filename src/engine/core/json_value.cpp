/*
 * Turns JSON text into a Value tree and writes strings back in quoted form. nlohmann's event
 * parser calls the builder once for each token, and the builder puts the value into the innermost
 * container still open. Anything the parser rejects leaves as an Error, so a returned tree is
 * complete.
 */
#include "engine/core/json_value.h"

#include <nlohmann/json.hpp>

namespace engine::Json {
namespace {

/// Builds the tree without recursion, so that depth is refused before it can cost any stack.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value Root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(int64_t value) override { return Put({static_cast<double>(value)}); }
    bool number_unsigned(uint64_t value) override { return Put({static_cast<double>(value)}); }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open({Members()}); }
    bool start_array(size_t) override { return Open({Array()}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Adds the member with null content, which NextPlace then hands out for the value that
    // follows. A repeated name is stored again, not merged.
    bool key(std::string& name) override
    {
        std::get<Members>(open_.back()->Data).push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw Error("not valid JSON at byte " + std::to_string(position));
    }

private:
    Value& NextPlace()
    {
        if (open_.empty())
            return Root;
        if (auto* array = std::get_if<Array>(&open_.back()->Data))
            return array->emplace_back();
        return std::get<Members>(open_.back()->Data).back().Content;
    }

    bool Put(Value value)
    {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Value container)
    {
        // Tested before the push, so 64 containers may be open at once and the 65th throws.
        if (open_.size() == MaxDepth)
            throw Error("JSON nested too deeply");
        open_.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close()
    {
        open_.pop_back();
        return true;
    }

    // The containers still open, outermost first. The pointers stay valid because a parent's
    // vector grows only after the child inside it has been closed and popped.
    std::vector<Value*> open_;
};

} // namespace

// The first of several equal names wins. A value that is not an object has no members and gives
// null.
const Value* Value::Find(std::string_view name) const
{
    if (const Members* members = As<Members>())
        for (const Member& member : *members)
            if (member.Name == name)
                return &member.Content;
    return nullptr;
}

Value Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

void AppendQuoted(std::string& out, std::string_view text)
{
    // With its default handler, dump would throw on bytes that are not UTF-8.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine::Json
