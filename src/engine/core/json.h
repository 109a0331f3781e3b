// Records to and from compact JSON. A field is a bool, an integer, an enumeration (stored as its number), a float, a
// string, a DateTime, a record with JSON_FIELDS, or an optional, vector or string-keyed map of those.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json_fields.h"
#include "engine/core/json_value.h"
#include "engine/core/text.h"

#include <map>

namespace engine::Json {

enum class Form {
    /// Nothing is null: an absent value is written as its type's default. Floats are as short as possible.
    Filled,
    /// An absent value is null. Floats have 7 digits, or 9 where 7 do not read back, and whole ones end in ".0".
    Nullable,
};

namespace detail {

/// Calls `visit(name, field)` for each field of a record.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit)
{
    std::string_view names = Record::JsonNames;
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        return Trim(name);
    };
    std::apply([&](auto&... fields) { (visit(nextName(), fields), ...); }, record.JsonFields());
}

class Writer {
public:
    explicit Writer(Form form) : form_(form) {}

    std::string Text;

    void Put(bool value) { Text += value ? "true" : "false"; }
    void Put(float value);
    void Put(const std::string& value) { AppendQuoted(Text, value); }
    void Put(DateTime value) { Put(value.ToIso()); }

    template <class T>
    void Put(const std::optional<T>& value)
    {
        if (value || form_ == Form::Filled)
            Put(value ? *value : T());
        else
            Text += "null";
    }

    template <class T>
    void Put(const std::vector<T>& list)
    {
        Text += '[';
        for (const T& element : list) {
            Separate();
            Put(element);
        }
        Text += ']';
    }

    template <class T>
    void Put(const std::map<std::string, T>& map)
    {
        Text += '{';
        for (const auto& [name, value] : map)
            PutMember(name, value);
        Text += '}';
    }

    template <class T>
    void Put(const T& value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Text += std::to_string(static_cast<int64_t>(value));
        } else {
            Text += '{';
            ForEachField(value, [this](std::string_view name, const auto& field) { this->PutMember(name, field); });
            Text += '}';
        }
    }

private:
    template <class T>
    void PutMember(std::string_view name, const T& value)
    {
        Separate();
        AppendQuoted(Text, name);
        Text += ':';
        Put(value);
    }

    void Separate();

    Form form_;
};

/// A null, or a value of the wrong type, leaves its field as it is; the second is noted.
class Reader {
public:
    /// The name of the first field that had the wrong type.
    std::optional<std::string> Mismatch;

    void Take(const Value& value, bool& field);
    void Take(const Value& value, int& field);
    void Take(const Value& value, float& field);
    void Take(const Value& value, std::string& field);
    void Take(const Value& value, DateTime& field);

    template <class T>
    void Take(const Value& value, std::optional<T>& field)
    {
        if (value.IsNull())
            field.reset();
        else
            Take(value, field.emplace());
    }

    template <class T>
    void Take(const Value& value, std::vector<T>& field)
    {
        const Array* array = Expect<Array>(value);
        if (!array)
            return;
        field.clear();
        for (const Value& entry : *array) {
            T element{};
            Take(entry, element);
            field.push_back(std::move(element));
        }
    }

    template <class T>
    void Take(const Value& value, std::map<std::string, T>& field)
    {
        if (const Members* members = Expect<Members>(value))
            for (const Member& member : *members)
                Take(member.Content, field[member.Name]);
    }

    template <class T>
    void Take(const Value& value, T& field)
    {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(field);
            Take(value, number);
            field = static_cast<T>(number);
        } else if (Expect<Members>(value)) {
            ForEachField(field, [&](std::string_view name, auto& member) {
                name_ = name;
                if (const Value* found = value.Find(name))
                    this->Take(*found, member);
            });
        }
    }

private:
    template <class T>
    const T* Expect(const Value& value)
    {
        if (!value.As<T>() && !value.IsNull())
            NoteMismatch();
        return value.As<T>();
    }

    void NoteMismatch();

    std::string_view name_ = "the root";
};

} // namespace detail

template <class T>
std::string Write(const T& document, Form form)
{
    detail::Writer writer(form);
    writer.Put(document);
    return std::move(writer.Text);
}

/// Reads either form. Unknown keys are ignored, missing ones keep their defaults, and numbers saturate.
/// Throws Error for a text that is not JSON or holds a value of the wrong type.
template <class T>
T Read(std::string_view text)
{
    T document{};
    detail::Reader reader;
    reader.Take(Parse(text), document);
    if (reader.Mismatch)
        throw Error("JSON value of the wrong type at " + *reader.Mismatch);
    return document;
}

template <class Record>
struct Salvaged {
    /// Absent when the text is not a JSON object.
    std::optional<Record> Document;
    /// False when anything had to be left out.
    bool Whole = false;
};

/// Reads what can be read of a record: a field of the wrong type keeps its default. Never throws Error.
template <class Record>
Salvaged<Record> Salvage(std::string_view text)
{
    try {
        const Value root = Parse(text);
        if (!root.As<Members>())
            return {};
        Salvaged<Record> result{Record()};
        detail::Reader reader;
        reader.Take(root, *result.Document);
        result.Whole = !reader.Mismatch;
        return result;
    } catch (const Error&) {
        return {};
    }
}

} // namespace engine::Json
