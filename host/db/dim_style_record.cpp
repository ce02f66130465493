// DimStyleRecord: the known DIM* variables, their values and the DXF fields.
#include "host/db/dim_style_record.h"

#include <limits>

#include "host/db/database.h"
#include "host/db/dxf_record.h"

namespace host {

namespace {
// Ties the dimension variables' names and DXF codes to one static table of specs, and keeps in
// each record only the values set on it. A record's list holds pointers into that table, so a spec
// is recognised by its address, and Var answers the table's default for a variable not in the
// list. Values come in through SetVar, which converts them to the kind of the default before
// storing them. The DXF reader finds a spec by its code and also goes through SetVar, while the
// writer walks the table and asks Var for each value.
std::wstring_view WithoutDollar(std::wstring_view name)
{
    return !name.empty() && name.front() == L'$' ? name.substr(1) : name;
}

// The cast picks the 16-bit kind of Value. The kind matters beyond the number, since
// ConvertToKindOf turns new values into the kind of the default.
Value DefaultShort(int v) { return static_cast<std::int16_t>(v); }
Value DefaultReal(double v) { return v; }
Value DefaultText(const wchar_t* v) { return std::wstring(v); }
}  // namespace

// Built on the first call and not changed after, so pointers to its elements hold for the records
// that keep them. A new variable needs a code of its own, because the reader takes the first spec
// with a matching code, and its place here is its place in the written record.
const std::vector<DimVarSpec>& KnownDimVars()
{
    // Group codes are those of the DIMSTYLE record; defaults are the metric ones.
    static const std::vector<DimVarSpec> vars = {
        {L"DIMPOST", 3, DefaultText(L"")},     {L"DIMAPOST", 4, DefaultText(L"")},   {L"DIMSCALE", 40, DefaultReal(1.0)},
        {L"DIMASZ", 41, DefaultReal(2.5)},     {L"DIMEXO", 42, DefaultReal(0.625)},  {L"DIMDLI", 43, DefaultReal(3.75)},
        {L"DIMEXE", 44, DefaultReal(1.25)},    {L"DIMRND", 45, DefaultReal(0.0)},    {L"DIMDLE", 46, DefaultReal(0.0)},
        {L"DIMTP", 47, DefaultReal(0.0)},      {L"DIMTM", 48, DefaultReal(0.0)},     {L"DIMTXT", 140, DefaultReal(2.5)},
        {L"DIMCEN", 141, DefaultReal(2.5)},    {L"DIMTSZ", 142, DefaultReal(0.0)},   {L"DIMALTF", 143, DefaultReal(0.03937007874)},
        {L"DIMLFAC", 144, DefaultReal(1.0)},   {L"DIMTVP", 145, DefaultReal(0.0)},   {L"DIMTFAC", 146, DefaultReal(1.0)},
        {L"DIMGAP", 147, DefaultReal(0.625)},  {L"DIMALTRND", 148, DefaultReal(0.0)}, {L"DIMTOL", 71, DefaultShort(0)},
        {L"DIMLIM", 72, DefaultShort(0)},      {L"DIMTIH", 73, DefaultShort(0)},     {L"DIMTOH", 74, DefaultShort(0)},
        {L"DIMSE1", 75, DefaultShort(0)},      {L"DIMSE2", 76, DefaultShort(0)},     {L"DIMTAD", 77, DefaultShort(1)},
        {L"DIMZIN", 78, DefaultShort(8)},      {L"DIMAZIN", 79, DefaultShort(0)},    {L"DIMALT", 170, DefaultShort(0)},
        {L"DIMALTD", 171, DefaultShort(4)},    {L"DIMTOFL", 172, DefaultShort(1)},   {L"DIMSAH", 173, DefaultShort(0)},
        {L"DIMTIX", 174, DefaultShort(0)},     {L"DIMSOXD", 175, DefaultShort(0)},   {L"DIMCLRD", 176, DefaultShort(0)},
        {L"DIMCLRE", 177, DefaultShort(0)},    {L"DIMCLRT", 178, DefaultShort(0)},   {L"DIMADEC", 179, DefaultShort(0)},
        {L"DIMUNIT", 270, DefaultShort(2)},    {L"DIMDEC", 271, DefaultShort(2)},    {L"DIMTDEC", 272, DefaultShort(2)},
        {L"DIMALTU", 273, DefaultShort(2)},    {L"DIMALTTD", 274, DefaultShort(2)},  {L"DIMAUNIT", 275, DefaultShort(0)},
        {L"DIMFRAC", 276, DefaultShort(0)},    {L"DIMLUNIT", 277, DefaultShort(2)},  {L"DIMDSEP", 278, DefaultShort(46)},
        {L"DIMTMOVE", 279, DefaultShort(0)},   {L"DIMJUST", 280, DefaultShort(0)},   {L"DIMSD1", 281, DefaultShort(0)},
        {L"DIMSD2", 282, DefaultShort(0)},     {L"DIMTOLJ", 283, DefaultShort(1)},   {L"DIMTZIN", 284, DefaultShort(0)},
        {L"DIMALTZ", 285, DefaultShort(0)},    {L"DIMALTTZ", 286, DefaultShort(0)},  {L"DIMUPT", 288, DefaultShort(0)},
        {L"DIMATFIT", 289, DefaultShort(3)},   {L"DIMTXSTY", 340, ObjectId{}}, {L"DIMLDRBLK", 341, ObjectId{}},
        {L"DIMBLK", 342, ObjectId{}},   {L"DIMBLK1", 343, ObjectId{}}, {L"DIMBLK2", 344, ObjectId{}},
        {L"DIMLWD", 371, DefaultShort(-2)},    {L"DIMLWE", 372, DefaultShort(-2)},
        {L"DIMTXTDIRECTION", 294, DefaultShort(0), true},  // 1: the text reads right to left
    };
    return vars;
}

const DimVarSpec* FindDimVar(std::wstring_view name)
{
    // One leading "$" is dropped, so "$DIMSCALE" and "dimscale" give the same pointer.
    name = WithoutDollar(name);
    for (const DimVarSpec& spec : KnownDimVars()) {
        if (EqualCaseless(spec.name, name))
            return &spec;
    }
    return nullptr;
}

std::optional<Value> ConvertToKindOf(const Value& value, const Value& kindTemplate)
{
    // For a text or object id template this is the only way to succeed; the branches below convert
    // numbers only.
    if (value.index() == kindTemplate.index())
        return value;
    if (std::holds_alternative<double>(kindTemplate)) {
        if (auto r = RealOf(value))
            return Value(*r);
        return std::nullopt;
    }
    if (std::holds_alternative<std::int16_t>(kindTemplate)) {
        auto i = IntOf(value);
        // The range is tested before the cast, so 40000 for a 16-bit variable gives nothing
        // instead of wrapping to -25536.
        if (i && *i >= std::numeric_limits<std::int16_t>::min() &&
            *i <= std::numeric_limits<std::int16_t>::max())
            return Value(static_cast<std::int16_t>(*i));
        return std::nullopt;
    }
    if (std::holds_alternative<std::int32_t>(kindTemplate)) {
        if (auto i = IntOf(value))
            return Value(*i);
        return std::nullopt;
    }
    if (std::holds_alternative<std::int64_t>(kindTemplate)) {
        if (auto i = Int64Of(value))
            return Value(*i);
        return std::nullopt;
    }
    return std::nullopt;
}

// The status of SetName is dropped, as a constructor has none to return; a caller that needs to
// know reads Name() afterwards.
DimStyleRecord::DimStyleRecord(std::wstring_view name)
{
    (void)SetName(name);
}

DimStyleRecord::~DimStyleRecord() = default;

const ClassInfo& DimStyleRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register({L"AcDbDimStyleTableRecord", L"DIMSTYLE",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<DimStyleRecord>});
    return info;
}

std::unique_ptr<DbObject> DimStyleRecord::Clone() const
{
    // The copied list points at the same specs, which belong to the static table and not to a
    // record.
    return std::unique_ptr<DbObject>(new DimStyleRecord(*this));
}

std::optional<CodedValue> DimStyleRecord::Var(std::wstring_view name) const
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return std::nullopt;
    // Nothing is returned only for an unknown name; a known one has its set value or its default.
    // Vars and AppendDxfFields rely on this when they dereference the result.
    for (const auto& [setSpec, value] : m_set) {
        if (setSpec == spec)
            return CodedValue{spec->code, value};
    }
    return CodedValue{spec->code, spec->defaultValue};
}

Status DimStyleRecord::SetVar(std::wstring_view name, const Value& value)
{
    const DimVarSpec* spec = FindDimVar(name);
    if (spec == nullptr)
        return Status::KeyNotFound;
    // Conversion comes before PrepareToModify, so a value of the wrong kind changes nothing. An
    // integer 2 for DIMSCALE is stored as 2.0.
    auto converted = ConvertToKindOf(value, spec->defaultValue);
    if (!converted)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // An existing value is overwritten in place, which keeps each spec in the list at most once.
    for (auto& [setSpec, setValue] : m_set) {
        if (setSpec == spec) {
            setValue = std::move(*converted);
            return Status::Ok;
        }
    }
    // A value equal to the default is stored as well; nothing here takes a variable back out of
    // the list.
    m_set.emplace_back(spec, std::move(*converted));
    return Status::Ok;
}

std::vector<std::pair<std::wstring, CodedValue>> DimStyleRecord::Vars() const
{
    std::vector<std::pair<std::wstring, CodedValue>> vars;
    for (const DimVarSpec& spec : KnownDimVars())
        vars.emplace_back(spec.name, *Var(spec.name));
    return vars;
}

Status DimStyleRecord::OnErasing(bool erasing)
{
    // Only erasing is guarded; undoing an erase goes straight to the base class. "Standard" is
    // matched by name in any case, the current style by id, and a record outside a drawing gets
    // the name test alone.
    if (erasing) {
        const Database* db = GetDatabase();
        if (EqualCaseless(Name(), L"Standard") || (db != nullptr && db->CurrentDimStyle() == Id()))
            return Status::Refused;
    }
    return SymbolRecord::OnErasing(erasing);
}

void DimStyleRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbDimStyleTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
    for (const DimVarSpec& spec : KnownDimVars()) {
        const CodedValue value = *Var(spec.name);
        // Most variables are written even at their default. One marked writtenWhenSet is judged by
        // its value, not by whether it was set: DIMTXTDIRECTION at 0 is left out, and at 1 it is
        // written as 294 1.
        if (!spec.writtenWhenSet || !(value == CodedValue{spec.code, spec.defaultValue}))
            out.push_back(value);
    }
}

Status DimStyleRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbDimStyleTableRecord");
    // Groups whose code is in no spec, such as the name (2) and the flags (70), are passed over. A
    // variable missing from the section keeps the value it had, which in a new record is the
    // default.
    for (const CodedValue& cv : section) {
        for (const DimVarSpec& spec : KnownDimVars()) {
            if (spec.code == cv.code) {
                // A value that does not convert ends the read with its status; variables read
                // before it stay set.
                if (Status s = SetVar(spec.name, cv.value); s != Status::Ok)
                    return s;
                break;
            }
        }
    }
    return Status::Ok;
}

}  // namespace host
