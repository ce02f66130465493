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
// Reads and writes the drawing's header variables over one table of known names and defaults. A
// read takes the stored value first and the table's default second; a write is converted to the
// default's kind, recorded for undo, stored under the upper-case name and announced to the
// reactors before and after. HANDSEED stands apart: it is kept as the database's handle seed, not
// in the variable map. The current layer, linetype, text style and dimension style are stored as
// names and looked up in their symbol tables on each query.
CodedValue HeaderShort(int code, int v) { return {code, static_cast<std::int16_t>(v)}; }
CodedValue HeaderReal(int code, double v) { return {code, v}; }
CodedValue HeaderText(int code, const wchar_t* v) { return {code, std::wstring(v)}; }
CodedValue HeaderPoint(int code, double x, double y, double z) { return {code, Point3d(x, y, z)}; }

// Strips one leading "$" only, so "$CLAYER" gives "CLAYER" and "$" alone gives an empty name. The
// result is a view into the caller's text and lives no longer than that text.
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
// CurrentLayer, CurrentLinetype and the other accessors at the end of the file pick their row by
// index 0 to 3, so a row moved here silently changes which table they ask.
constexpr CurrentRecordVar kCurrentRecordVars[] = {
    {L"CLAYER", DatabaseRoot::LayerTable, L"0"},
    {L"CELTYPE", DatabaseRoot::LinetypeTable, L"ByLayer"},
    {L"TEXTSTYLE", DatabaseRoot::TextStyleTable, L"Standard"},
    {L"DIMSTYLE", DatabaseRoot::DimStyleTable, L"Standard"},
};

}  // namespace

// The table is built on the first call and never changes afterwards, so pointers into it stay
// good. Each default does double duty: its group code and the type of its value are what
// SetHeaderVar forces on anything stored under that name. The row order is also the order
// HeaderVarNames reports.
const std::vector<HeaderVarSpec>& KnownHeaderVars()
{
    // Metric defaults (millimetres); the code page of the installations this suite serves.
    static const std::vector<HeaderVarSpec> vars = {
        {L"ACADVER", HeaderText(1, L"AC1032")},
        {L"ACADMAINTVER", HeaderShort(70, 105)},
        {L"DWGCODEPAGE", HeaderText(3, L"ANSI_932")},
        {L"INSBASE", HeaderPoint(10, 0, 0, 0)},
        {L"EXTMIN", HeaderPoint(10, 1e20, 1e20, 1e20)},
        {L"EXTMAX", HeaderPoint(10, -1e20, -1e20, -1e20)},
        {L"LIMMIN", HeaderPoint(10, 0, 0, 0)},
        {L"LIMMAX", HeaderPoint(10, 420, 297, 0)},
        {L"ORTHOMODE", HeaderShort(70, 0)},
        {L"REGENMODE", HeaderShort(70, 1)},
        {L"FILLMODE", HeaderShort(70, 1)},
        {L"QTEXTMODE", HeaderShort(70, 0)},
        {L"MIRRTEXT", HeaderShort(70, 0)},
        {L"LTSCALE", HeaderReal(40, 1.0)},
        {L"ATTMODE", HeaderShort(70, 1)},
        {L"TEXTSIZE", HeaderReal(40, 2.5)},
        {L"TRACEWID", HeaderReal(40, 1.0)},
        {L"TEXTSTYLE", HeaderText(7, L"Standard")},
        {L"CLAYER", HeaderText(8, L"0")},
        {L"CELTYPE", HeaderText(6, L"ByLayer")},
        {L"CECOLOR", HeaderShort(62, 256)},
        {L"CELTSCALE", HeaderReal(40, 1.0)},
        {L"DIMSCALE", HeaderReal(40, 1.0)},
        {L"DIMSTYLE", HeaderText(2, L"Standard")},
        {L"LUNITS", HeaderShort(70, 2)},
        {L"LUPREC", HeaderShort(70, 4)},
        {L"AUNITS", HeaderShort(70, 0)},
        {L"AUPREC", HeaderShort(70, 0)},
        {L"ELEVATION", HeaderReal(40, 0.0)},
        {L"THICKNESS", HeaderReal(40, 0.0)},
        {L"PDMODE", HeaderShort(70, 0)},
        {L"PDSIZE", HeaderReal(40, 0.0)},
        {L"PLINEWID", HeaderReal(40, 0.0)},
        {L"TDCREATE", HeaderReal(40, 2460000.5)},
        {L"TDUPDATE", HeaderReal(40, 2460000.5)},
        {L"TDINDWG", HeaderReal(40, 0.0)},
        {L"TDUSRTIMER", HeaderReal(40, 0.0)},
        {L"USRTIMER", HeaderShort(70, 1)},
        {L"ANGBASE", HeaderReal(50, 0.0)},
        {L"ANGDIR", HeaderShort(70, 0)},
        {L"HANDSEED", HeaderText(5, L"1")},
        {L"TILEMODE", HeaderShort(70, 1)},
        {L"INSUNITS", HeaderShort(70, 4)},
        {L"MEASUREMENT", HeaderShort(70, 1)},
        {L"CELWEIGHT", HeaderShort(370, -1)},
        {L"LWDISPLAY", HeaderShort(290, 0)},
        {L"PSLTSCALE", HeaderShort(70, 1)},
        {L"MSLTSCALE", HeaderShort(70, 1)},
        {L"CANNOSCALE", HeaderText(2, L"1:1")},
        {L"PROJECTNAME", HeaderText(1, L"")},
        {L"USERI1", HeaderShort(70, 0)},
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
    // The seed comes from the live counter and is written as hex text under group 5: a seed of 755
    // reads as "2F3". The "1" in the table serves as the kind to convert to, not as the answer
    // here.
    if (EqualCaseless(name, L"HANDSEED"))
        return CodedValue{5, HandleSeed().ToText()};
    auto it = m_impl->headerVars.find(name);
    if (it != m_impl->headerVars.end())
        return it->second;
    // A known variable that was never set still answers, with its default. Only a name that is
    // neither stored nor in the table gives nullopt.
    if (const HeaderVarSpec* spec = FindHeaderVar(name))
        return spec->defaultValue;
    return std::nullopt;
}

// Every check comes before the first reactor call, so a refused value changes nothing and notifies
// nobody. Names outside the table are accepted and keep the caller's code and value as given.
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
        // The caller's group code is dropped for the table's: a value for LTSCALE is stored under
        // 40 whatever code it came with.
        stored = {spec->defaultValue.code, std::move(*converted)};
    }
    // This branch returns before the map is touched, so HANDSEED never gets an entry there through
    // this method and HeaderVar has one source for it.
    if (upper == L"HANDSEED") {
        auto text = TextOf(stored.value);
        auto seed = text ? Handle::FromText(*text) : std::nullopt;
        if (!seed)
            return Status::InvalidInput;
        m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarWillChange(*this, upper); });
        // The seed can only rise. With 2F3 (755) in place, setting "100" (256) returns Ok and
        // leaves 2F3, because a lower seed could give a new object a handle already in use.
        m_impl->handleSeed = std::max(m_impl->handleSeed, seed->Value());
        m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarChanged(*this, upper); });
        return Status::Ok;
    }
    m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarWillChange(*this, upper); });
    // Must run before the assignment below: it is given only the name, so the old value has to be
    // still in the map.
    detail::RecordUndoHeaderVar(*m_impl, upper);
    auto [it, inserted] = m_impl->headerVars.insert_or_assign(upper, std::move(stored));
    // Only a first insertion of a name outside the table joins the extra list. Without the test on
    // inserted, setting the same custom variable twice would list it twice.
    if (inserted && FindHeaderVar(upper) == nullptr)
        m_impl->extraHeaderVarOrder.push_back(upper);
    m_impl->NoteModified();
    m_impl->ForEachReactor([&](DatabaseReactor& r) { r.OnHeaderVarChanged(*this, upper); });
    return Status::Ok;
}

// Known names come first, whether or not they were ever set, followed by the custom names in the
// order they were first stored.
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
// The fallback applies both when the variable has no text and when its text names no record:
// CLAYER "WALLS" without such a layer gives the id of layer "0". The id is null only if the
// fallback record is missing too.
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
    // Comparing the owner with the table's root id keeps, say, a text style from becoming the
    // current layer. It is tested before erasure, so an erased record of another table gives
    // WrongKind, not WasErased.
    if (record->OwnerId() != db.RootId(var.table))
        return Status::WrongKind;
    if (record->IsErased())
        return Status::WasErased;
    // Code 0 is only a filler: all four variables are in the known table, so SetHeaderVar puts in
    // the right code, 8 for CLAYER. Going through it also brings the undo record and the reactor
    // calls.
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
