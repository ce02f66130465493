// Getting and setting system variables: the host's table first, then the drawing's header.
#include "host/editor/sysvars.h"

#include "host/editor/layout_manager.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/header_vars.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/detail/dim_sysvars.h"
#include "host/editor/detail/sysvar_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/view.h"
#include "host/ui/clock.h"

#include <cstdint>
#include <map>

namespace host {

namespace {

using ValueMap = std::map<std::wstring, Value>;

ValueMap& SessionValues()
{
    static ValueMap values;
    return values;
}

PerDocument<ValueMap>& DocumentValues()
{
    static PerDocument<ValueMap> values;
    return values;
}

Document* Current()
{
    return DocumentManager::Get().Current();
}

std::optional<SysVarType> TypeOf(const Value& v)
{
    if (std::holds_alternative<std::int16_t>(v))
        return SysVarType::Int16;
    if (std::holds_alternative<std::int32_t>(v))
        return SysVarType::Int32;
    if (std::holds_alternative<double>(v))
        return SysVarType::Real;
    if (std::holds_alternative<std::wstring>(v))
        return SysVarType::String;
    if (std::holds_alternative<Point3d>(v))
        return SysVarType::Point;
    return std::nullopt;
}

// The value converted to the variable's type; nothing for the wrong type or out of range.
std::optional<Value> Coerce(const Value& v, SysVarType type)
{
    switch (type) {
        case SysVarType::Int16: {
            const auto i = IntOf(v);
            if (!i || *i < INT16_MIN || *i > INT16_MAX)
                return std::nullopt;
            return Value(static_cast<std::int16_t>(*i));
        }
        case SysVarType::Int32:
            if (const auto i = IntOf(v))
                return Value(*i);
            return std::nullopt;
        case SysVarType::Real:
            if (const auto r = RealOf(v))
                return Value(*r);
            return std::nullopt;
        case SysVarType::String:
            if (std::holds_alternative<std::wstring>(v))
                return v;
            return std::nullopt;
        case SysVarType::Point:
            if (const auto p = PointOf(v))
                return Value(*p);
            return std::nullopt;
    }
    return std::nullopt;
}

Point3d AsPoint(const Vector3d& v)
{
    return {v.x, v.y, v.z};
}

Value ComputedValue(const detail::SysVarEntry& entry)
{
    const std::wstring_view name = entry.name;
    Document* doc = Current();
    const auto view = CurrentView();
    if (name == L"CMDACTIVE")
        return static_cast<std::int16_t>(doc != nullptr ? doc->CommandActive() : 0);
    if (name == L"CMDNAMES") {
        std::wstring names;
        if (doc != nullptr)
            for (const auto& n : doc->ActiveCommands())
                names += (names.empty() ? L"" : L"'") + n;
        return names;
    }
    if (name == L"DBMOD")
        return static_cast<std::int16_t>(doc != nullptr && doc->GetDatabase().IsModified() ? 1 : 0);
    if (name == L"DWGNAME")
        return doc != nullptr ? doc->Title() : std::wstring(L"Drawing1.dwg");
    if (name == L"DWGTITLED")
        return static_cast<std::int16_t>(doc != nullptr && !doc->FileName().empty() ? 1 : 0);
    if (name == L"DWGPREFIX") {
        if (doc == nullptr || doc->FileName().empty())
            return PathToText(HostRoot()) + L"/";
        return PathToText(ToPath(doc->FileName()).parent_path()) + L"/";
    }
    if (name == L"CTAB")
        return CurrentLayoutName();
    if (name == L"TARGET")
        return view.target;
    if (name == L"BACKZ")
        return view.backClipDist;
    if (name == L"FRONTZ")
        return view.frontClipDist;
    if (name == L"LENSLENGTH")
        return view.lensLengthMm;
    if (name == L"VIEWMODE")
        return static_cast<std::int16_t>(ViewModeBits(view));
    if (name == L"VIEWCTR")
        return Point3d(view.center.x, view.center.y, 0.0);
    if (name == L"VIEWDIR")
        return AsPoint(view.direction);
    if (name == L"VIEWSIZE")
        return view.height;
    if (name == L"VIEWTWIST")
        return view.twistRad;
    if (name == L"WORLDUCS")
        return static_cast<std::int16_t>(CurrentUcs().IsEqualTo(Matrix3d::Identity()) ? 1 : 0);
    if (name == L"TDUSRTIMER")
        return static_cast<double>(Clock::Get().NowMs()) / 86400000.0;
    return {};
}

Status SetComputed(const detail::SysVarEntry& entry, const Value& value)
{
    Document* doc = Current();
    if (std::wstring_view(entry.name) == L"CTAB" && doc != nullptr) {
        // "Model" is model space, a layout of the drawing its paper space.
        return SetCurrentLayout(std::get<std::wstring>(value));
    }
    return Status::Error;
}

// Header variables: what the current drawing has, else the known default.
std::optional<CodedValue> HeaderValue(std::wstring_view name)
{
    if (Document* doc = Current())
        return doc->GetDatabase().HeaderVar(name);
    if (const auto* spec = FindHeaderVar(name))
        return spec->defaultValue;
    return std::nullopt;
}

// The variables that name a current record take only names their table has.
bool NamesExistingRecord(const Database& db, std::wstring_view name, const Value& value)
{
    struct Named {
        const wchar_t* var;
        ObjectId (Database::*table)() const;
    };
    static constexpr Named kNamed[] = {{L"CLAYER", &Database::LayerTableId},
                                       {L"CELTYPE", &Database::LinetypeTableId},
                                       {L"TEXTSTYLE", &Database::TextStyleTableId},
                                       {L"DIMSTYLE", &Database::DimStyleTableId}};
    for (const auto& named : kNamed) {
        if (CompareCaseless(named.var, name) != 0)
            continue;
        auto table = db.OpenForRead<SymbolTable>((db.*named.table)());
        return table && table->Has(std::get<std::wstring>(value));
    }
    return true;
}

std::wstring Upper(std::wstring_view name)
{
    return ToUpperAscii(name);
}

}  // namespace

Result<SysVarInfo> DescribeSysVar(std::wstring_view name)
{
    if (const auto* entry = detail::FindSysVarEntry(name))
        return SysVarInfo{entry->name, entry->type, entry->scope, entry->readOnly};
    if (!name.empty() && name.front() != L'$') {
        if (const auto header = HeaderValue(name)) {
            if (const auto type = TypeOf(header->value))
                return SysVarInfo{Upper(name), *type, SysVarScope::Header, false};
        }
        if (const auto type = detail::DimSysVarType(name))
            return SysVarInfo{Upper(name), *type, SysVarScope::DimStyle, false};
    }
    return Result<SysVarInfo>(Status::KeyNotFound,
                              L"unknown system variable " + std::wstring(name));
}

// GCC 12 at -O3 sees the temporary value moved into the result destroyed as if it held a
// string of the heap (a false positive).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
#endif
Result<CodedValue> GetVar(std::wstring_view name)
{
    const auto info = DescribeSysVar(name);
    if (!info)
        return Result<CodedValue>(Status::Error, info.error().message);
    const int code = detail::SysVarResultCode(info->type);
    if (const auto* entry = detail::FindSysVarEntry(name)) {
        switch (entry->scope) {
            case SysVarScope::Computed:
                return CodedValue{code, ComputedValue(*entry)};
            case SysVarScope::Document:
                if (Document* doc = Current()) {
                    const auto& values = DocumentValues().Get(*doc);
                    if (const auto it = values.find(entry->name); it != values.end())
                        return CodedValue{code, it->second};
                }
                return CodedValue{code, entry->defaultValue};
            default: {
                const auto& values = SessionValues();
                const auto it = values.find(entry->name);
                return CodedValue{code, it != values.end() ? it->second : entry->defaultValue};
            }
        }
    }
    if (info->scope == SysVarScope::DimStyle) {
        if (auto value = detail::GetDimSysVar(name))
            return *value;
        return Result<CodedValue>(Status::Error, L"no dimension style for " + std::wstring(name));
    }
    return CodedValue{code, HeaderValue(name)->value};
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

Status SetVar(std::wstring_view name, const CodedValue& value)
{
    const auto info = DescribeSysVar(name);
    if (!info || info->readOnly)
        return Status::Error;
    const auto coerced = Coerce(value.value, info->type);
    if (!coerced)
        return Status::Error;
    const auto* entry = detail::FindSysVarEntry(name);
    Document* doc = Current();
    if ((info->scope == SysVarScope::Header || info->scope == SysVarScope::Document ||
         info->scope == SysVarScope::DimStyle) &&
        doc == nullptr)
        return Status::Error;

    const std::wstring upper = info->name;
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnSysVarWillChange(upper); });
    Status status = Status::Ok;
    switch (info->scope) {
        case SysVarScope::Session:
            SessionValues()[entry->name] = *coerced;
            break;
        case SysVarScope::Document:
            DocumentValues().Get(*doc)[entry->name] = *coerced;
            break;
        case SysVarScope::Computed:
            status = SetComputed(*entry, *coerced);
            break;
        case SysVarScope::DimStyle:
            status = detail::SetDimSysVar(upper, *coerced) == Status::Ok ? Status::Ok : Status::Error;
            break;
        case SysVarScope::Header: {
            auto& db = doc->GetDatabase();
            const int dxfCode = db.HeaderVar(name)->code;
            status = NamesExistingRecord(db, upper, *coerced)
                         ? db.SetHeaderVar(name, CodedValue{dxfCode, *coerced})
                         : Status::KeyNotFound;
            break;
        }
    }
    const bool success = status == Status::Ok;
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnSysVarChanged(upper, success); });
    return success ? Status::Normal : Status::Error;
}

int GetVarInt(std::wstring_view name)
{
    const auto v = GetVar(name);
    return v ? IntOf(v->value).value_or(0) : 0;
}

double GetVarReal(std::wstring_view name)
{
    const auto v = GetVar(name);
    return v ? RealOf(v->value).value_or(0.0) : 0.0;
}

std::wstring GetVarString(std::wstring_view name)
{
    const auto v = GetVar(name);
    if (v && std::holds_alternative<std::wstring>(v->value))
        return std::get<std::wstring>(v->value);
    return {};
}

Point3d GetVarPoint(std::wstring_view name)
{
    const auto v = GetVar(name);
    return v ? PointOf(v->value).value_or(Point3d::kOrigin) : Point3d::kOrigin;
}

Status SetVarInt(std::wstring_view name, int value)
{
    return SetVar(name, CodedValue{rt::kLong, static_cast<std::int32_t>(value)});
}
Status SetVarReal(std::wstring_view name, double value)
{
    return SetVar(name, CodedValue{rt::kReal, value});
}
Status SetVarString(std::wstring_view name, std::wstring_view value)
{
    return SetVar(name, CodedValue{rt::kString, std::wstring(value)});
}
Status SetVarPoint(std::wstring_view name, const Point3d& value)
{
    return SetVar(name, CodedValue{rt::kPoint3d, value});
}

void ResetSysVars()
{
    SessionValues().clear();
    if (Document* doc = Current())
        DocumentValues().Get(*doc).clear();
}

}  // namespace host
