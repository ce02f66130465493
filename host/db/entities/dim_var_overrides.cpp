// DIM* overrides in the "ACAD" extended data of an entity.
#include "host/db/entities/dim_var_overrides.h"

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/record_names.h"
#include "host/db/object.h"

#include <algorithm>

namespace host::dimvars {

namespace {

// Keeps dimension variable overrides inside an object's extended data and works out the value in
// force for a variable. Nothing is cached: Read decodes the DSTYLE section into pairs of spec and
// value, and Write replaces that section from such a list. Set, SetMany and Remove read the list,
// change it and write it back whole, while Lookup reads it and falls back to the style and then
// the default. Variables are matched by the address of their spec.
constexpr wchar_t kApp[] = L"ACAD";
constexpr wchar_t kMarker[] = L"DSTYLE";

// The extended-data code that carries a value of this kind.
int XDataCodeOf(const Value& v)
{
    if (std::holds_alternative<std::int16_t>(v))
        return 1070;
    if (std::holds_alternative<std::int32_t>(v))
        return 1071;
    if (std::holds_alternative<double>(v))
        return 1040;
    if (std::holds_alternative<ObjectId>(v))
        return 1005;
    // Text ends up here, and so does any kind without a test above.
    return 1000;
}

// The object of a handle in the object's drawing; the value as it was when it finds none.
Value ResolveHandle(const DbObject& object, const Value& handleText)
{
    const Database* db = object.GetDatabase();
    auto text = TextOf(handleText);
    auto handle = text ? Handle::FromText(*text) : std::nullopt;
    // Keeping the text preserves the reference when the object has no database or the handle
    // cannot be parsed. Write can then recognise it as a handle again.
    if (db == nullptr || !handle)
        return handleText;
    auto id = db->IdFromHandle(*handle);
    return id ? Value(*id) : handleText;
}

}  // namespace

Overrides Read(const DbObject& object)
{
    Overrides vars;
    const CodedList data = object.XData(kApp);
    std::size_t i = 0;
    // Without a marker i stops at the end of the data, so the loop below does not run and the
    // result is empty.
    while (i < data.size() && !(data[i].code == 1000 && TextOf(data[i].value) == kMarker))
        ++i;
    // Skips the marker and the opening brace, then steps over pairs of code and value. The closing
    // brace has code 1002 and ends the loop, and a last code without a value is ignored.
    for (i += 2; i + 1 < data.size() && data[i].code == 1070; i += 2) {
        const int code = IntOf(data[i].value).value_or(-1);
        for (const DimVarSpec& spec : KnownDimVars()) {
            if (spec.code != code)
                continue;
            if (data[i + 1].code == 1005) {
                // Extended data keeps references as handle text.
                vars.push_back({&spec, ResolveHandle(object, data[i + 1].value)});
            } else if (auto v = ConvertToKindOf(data[i + 1].value, spec.defaultValue))
                vars.push_back({&spec, *v});
            else if (std::holds_alternative<std::wstring>(data[i + 1].value))
                vars.push_back({&spec, data[i + 1].value});  // a block given by name
            break;
        }
    }
    return vars;
}

Status Write(DbObject& object, Overrides vars)
{
    // Ordering by spec address makes the stored order independent of the order in which the
    // variables were set.
    std::stable_sort(vars.begin(), vars.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    CodedList data = object.XData(kApp);
    if (data.empty())
        data.push_back({1001, std::wstring(kApp)});
    // Handles an object outside a drawing cannot resolve come back from Read as text; they stay
    // handles (1005), not names.
    std::vector<std::pair<int, std::wstring>> handles;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].code != 1000 || TextOf(data[i].value) != kMarker)
            continue;
        // The marker is at i and the brace at i + 1, so the first variable code is at i + 2 and
        // its value at i + 3. This must run before the erase below, which removes the only record
        // of which texts were handles.
        for (std::size_t k = i + 3; k < data.size() && data[k - 1].code == 1070; k += 2) {
            if (data[k].code == 1005)
                handles.push_back({IntOf(data[k - 1].value).value_or(-1),
                                   TextOf(data[k].value).value_or(L"")});
        }
        // With the marker at 1 and one override, the closing brace is at 5 and items 1 to 5 go. If
        // the brace is absent, end reaches the size and the min keeps the erase within the data.
        std::size_t end = i + 1;
        while (end < data.size() && !(data[end].code == 1002 && TextOf(data[end].value) == L"}"))
            ++end;
        data.erase(data.begin() + static_cast<std::ptrdiff_t>(i),
                   data.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, data.size())));
        break;
    }
    // An empty list leaves no DSTYLE section behind, not even an empty pair of braces.
    if (!vars.empty()) {
        data.push_back({1000, std::wstring(kMarker)});
        data.push_back({1002, std::wstring(L"{")});
        for (const auto& [spec, value] : vars) {
            data.push_back({1070, static_cast<std::int16_t>(spec->code)});
            const auto text = TextOf(value);
            // Both the variable and the text must match, so a different block name given to the
            // same variable is still written as text.
            const bool wasHandle =
                text && std::find(handles.begin(), handles.end(),
                                  std::pair<int, std::wstring>(spec->code, *text)) != handles.end();
            data.push_back({wasHandle ? 1005 : XDataCodeOf(value), value});
        }
        data.push_back({1002, std::wstring(L"}")});
    }
    return object.SetXData(data);
}

std::optional<Value> Lookup(const DbObject& object, ObjectId dimStyle, std::wstring_view name)
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return std::nullopt;
    for (const auto& [overridden, value] : Read(object)) {
        if (overridden == spec)
            return value;
    }
    const auto* style =
        Cast<DimStyleRecord>(static_cast<TypedObject*>(detail::PeekObject(dimStyle)));
    // A style that is not found, or that holds no value for the variable, leads to the default.
    if (style != nullptr) {
        if (auto v = style->Var(spec->name))
            return v->value;
    }
    return spec->defaultValue;
}

namespace {

// The value put into the overrides (replacing the variable's earlier one); the refusal Set
// answers otherwise.
Status Put(const DbObject& object, Overrides& vars, std::wstring_view name, const Value& value)
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return Status::KeyNotFound;
    std::optional<Value> converted = ConvertToKindOf(value, spec->defaultValue);
    // Only variables whose default is an object id accept a name. If the drawing lacks the block,
    // the name itself is stored as text.
    if (!converted && std::holds_alternative<ObjectId>(spec->defaultValue) &&
        std::holds_alternative<std::wstring>(value)) {
        // Arrow blocks are named; the id is used when the drawing has the block.
        const ObjectId block = records::IdOf(object.GetDatabase(), DatabaseRoot::BlockTable,
                                             std::get<std::wstring>(value));
        converted = block.IsNull() ? value : Value(block);
    }
    if (!converted)
        return Status::InvalidInput;
    // Replacing in place keeps the variable from getting a second entry.
    auto it =
        std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.first == spec; });
    if (it != vars.end())
        it->second = *converted;
    else
        vars.push_back({spec, *converted});
    return Status::Ok;
}

}  // namespace

Status Set(DbObject& object, std::wstring_view name, const Value& value)
{
    const std::pair<std::wstring_view, Value> one[] = {{name, value}};
    return SetMany(object, one);
}

Status SetMany(DbObject& object, std::span<const std::pair<std::wstring_view, Value>> values)
{
    Overrides vars = Read(object);
    Status refused = Status::Ok;
    std::size_t put = 0;
    for (const auto& [name, value] : values) {
        refused = Put(object, vars, name, value);
        if (refused != Status::Ok)
            break;
        ++put;
    }
    // Nothing was accepted, so the object is left unwritten. An empty list also ends here, with
    // Ok.
    if (put == 0)
        return refused;
    const Status written = Write(object, std::move(vars));
    // With three values and an unknown second name, the first is written, the third is not tried
    // and KeyNotFound is returned. A failed write takes precedence over that refusal, because then
    // nothing was stored.
    return written != Status::Ok ? written : refused;
}

Status Remove(DbObject& object, std::wstring_view name)
{
    const DimVarSpec* spec = FindDimVar(name);
    Overrides vars = Read(object);
    auto it =
        std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.first == spec; });
    // An unknown name gives a null spec, which matches no entry. Both cases return before Write.
    if (spec == nullptr || it == vars.end())
        return Status::KeyNotFound;
    vars.erase(it);
    return Write(object, std::move(vars));
}

}  // namespace host::dimvars
