// Header variables: the known table with defaults, and the database's reading and setting of
// them, including the variables that name current records or the handle seed.
#include "host/db/header_vars.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dim_style_record.h"
#include "host/db/symbol_table.h"

namespace host {

namespace {
CodedValue Short(int code, int v) { return {code, static_cast<std::int16_t>(v)}; }
CodedValue Real(int code, double v) { return {code, v}; }
CodedValue Text(int code, const wchar_t* v) { return {code, std::wstring(v)}; }
CodedValue Point(int code, double x, double y, double z) { return {code, Point3d(x, y, z)}; }

std::wstring_view WithoutDollar(std::wstring_view name)
{
    return !name.empty() && name.front() == L'$' ? name.substr(1) : name;
}

// Variables that name a current record: the record's table, and the record used when the name
// is missing.
struct CurrentRecordVar {
    const wchar_t* name;
    DatabaseRoot table;
    const wchar_t* fallback;
};
constexpr CurrentRecordVar kCurrentRecordVars[] = {
    {L"CLAYER", DatabaseRoot::LayerTable, L"0"},
    {L"CELTYPE", DatabaseRoot::LinetypeTable, L"ByLayer"},
    {L"TEXTSTYLE", DatabaseRoot::TextStyleTable, L"Standard"},
    {L"DIMSTYLE", DatabaseRoot::DimStyleTable, L"Standard"},
};

}  // namespace

const std::vector<HeaderVarSpec>& KnownHeaderVars()
{
    // Metric defaults (millimetres); the code page of the installations this suite serves.
    static const std::vector<HeaderVarSpec> vars = {
        {L"ACADVER", Text(1, L"AC1032")},
        {L"ACADMAINTVER", Short(70, 105)},
        {L"DWGCODEPAGE", Text(3, L"ANSI_932")},
        {L"INSBASE", Point(10, 0, 0, 0)},
        {L"EXTMIN", Point(10, 1e20, 1e20, 1e20)},
        {L"EXTMAX", Point(10, -1e20, -1e20, -1e20)},
        {L"LIMMIN", Point(10, 0, 0, 0)},
        {L"LIMMAX", Point(10, 420, 297, 0)},
        {L"ORTHOMODE", Short(70, 0)},
        {L"REGENMODE", Short(70, 1)},
        {L"FILLMODE", Short(70, 1)},
        {L"QTEXTMODE", Short(70, 0)},
        {L"MIRRTEXT", Short(70, 0)},
        {L"LTSCALE", Real(40, 1.0)},
        {L"ATTMODE", Short(70, 1)},
        {L"TEXTSIZE", Real(40, 2.5)},
        {L"TRACEWID", Real(40, 1.0)},
        {L"TEXTSTYLE", Text(7, L"Standard")},
        {L"CLAYER", Text(8, L"0")},
        {L"CELTYPE", Text(6, L"ByLayer")},
        {L"CECOLOR", Short(62, 256)},
        {L"CELTSCALE", Real(40, 1.0)},
        {L"DIMSCALE", Real(40, 1.0)},
        {L"DIMSTYLE", Text(2, L"Standard")},
        {L"LUNITS", Short(70, 2)},
        {L"LUPREC", Short(70, 4)},
        {L"AUNITS", Short(70, 0)},
        {L"AUPREC", Short(70, 0)},
        {L"ELEVATION", Real(40, 0.0)},
        {L"THICKNESS", Real(40, 0.0)},
        {L"PDMODE", Short(70, 0)},
        {L"PDSIZE", Real(40, 0.0)},
        {L"PLINEWID", Real(40, 0.0)},
        {L"TDCREATE", Real(40, 2460000.5)},
        {L"TDUPDATE", Real(40, 2460000.5)},
        {L"TDINDWG", Real(40, 0.0)},
        {L"TDUSRTIMER", Real(40, 0.0)},
        {L"USRTIMER", Short(70, 1)},
        {L"ANGBASE", Real(50, 0.0)},
        {L"ANGDIR", Short(70, 0)},
        {L"HANDSEED", Text(5, L"1")},
        {L"TILEMODE", Short(70, 1)},
        {L"INSUNITS", Short(70, 4)},
        {L"MEASUREMENT", Short(70, 1)},
        {L"CELWEIGHT", Short(370, -1)},
        {L"LWDISPLAY", Short(290, 0)},
        {L"PSLTSCALE", Short(70, 1)},
        {L"CANNOSCALE", Text(2, L"1:1")},
        {L"PROJECTNAME", Text(1, L"")},
    };
    return vars;
}

const HeaderVarSpec* FindHeaderVar(std::wstring_view name)
{
    name = WithoutDollar(name);
    for (const HeaderVarSpec& spec : KnownHeaderVars()) {
        if (EqualCaseless(spec.name, name))
            return &spec;
    }
    return nullptr;
}

std::optional<CodedValue> Database::HeaderVar(std::wstring_view name) const
{
    name = WithoutDollar(name);
    if (EqualCaseless(name, L"HANDSEED"))
        return CodedValue{5, HandleSeed().ToText()};
    auto it = m_impl->headerVars.find(name);
    if (it != m_impl->headerVars.end())
        return it->second;
    if (const HeaderVarSpec* spec = FindHeaderVar(name))
        return spec->defaultValue;
    return std::nullopt;
}

Status Database::SetHeaderVar(std::wstring_view name, const CodedValue& value)
{
    name = WithoutDollar(name);
    if (name.empty())
        return Status::InvalidInput;
    const std::wstring upper = ToUpperAscii(name);
    CodedValue stored = value;
    if (const HeaderVarSpec* spec = FindHeaderVar(upper)) {
        auto converted = ConvertToKindOf(value.value, spec->defaultValue.value);
        if (!converted)
            return Status::InvalidInput;
        stored = {spec->defaultValue.code, std::move(*converted)};
    }
    if (upper == L"HANDSEED") {
        auto text = TextOf(stored.value);
        auto seed = text ? Handle::FromText(*text) : std::nullopt;
        if (!seed)
            return Status::InvalidInput;
        m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarWillChange(*this, upper); });
        m_impl->handleSeed = std::max(m_impl->handleSeed, seed->Value());
        m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarChanged(*this, upper); });
        return Status::Ok;
    }
    m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarWillChange(*this, upper); });
    auto [it, inserted] = m_impl->headerVars.insert_or_assign(upper, std::move(stored));
    if (inserted && FindHeaderVar(upper) == nullptr)
        m_impl->extraHeaderVarOrder.push_back(upper);
    m_impl->NoteModified();
    m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarChanged(*this, upper); });
    return Status::Ok;
}

StringList Database::HeaderVarNames() const
{
    StringList names;
    for (const HeaderVarSpec& spec : KnownHeaderVars())
        names.emplace_back(spec.name);
    for (const std::wstring& extra : m_impl->extraHeaderVarOrder)
        names.push_back(extra);
    return names;
}

namespace {
ObjectId CurrentRecord(const Database& db, const CurrentRecordVar& var)
{
    detail::DatabaseImpl& impl = db.Internals();
    auto name = db.HeaderVar(var.name);
    const SymbolRecord* record =
        name ? impl.Record(var.table, TextOf(name->value).value_or(L"")) : nullptr;
    if (record == nullptr)
        record = impl.Record(var.table, var.fallback);
    return record != nullptr ? record->Id() : ObjectId{};
}

Status SetCurrentRecord(Database& db, const CurrentRecordVar& var, ObjectId id)
{
    detail::DatabaseImpl& impl = db.Internals();
    const auto* record = impl.PeekAs<SymbolRecord>(id);
    if (record == nullptr)
        return Status::InvalidInput;
    if (record->OwnerId() != db.RootId(var.table))
        return Status::WrongKind;
    if (record->IsErased())
        return Status::WasErased;
    return db.SetHeaderVar(var.name, {0, record->Name()});
}
}  // namespace

ObjectId Database::CurrentLayer() const { return CurrentRecord(*this, kCurrentRecordVars[0]); }
ObjectId Database::CurrentLinetype() const { return CurrentRecord(*this, kCurrentRecordVars[1]); }
ObjectId Database::CurrentTextStyle() const { return CurrentRecord(*this, kCurrentRecordVars[2]); }
ObjectId Database::CurrentDimStyle() const { return CurrentRecord(*this, kCurrentRecordVars[3]); }

Status Database::SetCurrentLayer(ObjectId layer)
{
    return SetCurrentRecord(*this, kCurrentRecordVars[0], layer);
}
Status Database::SetCurrentLinetype(ObjectId linetype)
{
    return SetCurrentRecord(*this, kCurrentRecordVars[1], linetype);
}
Status Database::SetCurrentTextStyle(ObjectId style)
{
    return SetCurrentRecord(*this, kCurrentRecordVars[2], style);
}
Status Database::SetCurrentDimStyle(ObjectId style)
{
    return SetCurrentRecord(*this, kCurrentRecordVars[3], style);
}

}  // namespace host
