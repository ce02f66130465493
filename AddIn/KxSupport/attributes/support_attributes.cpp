/*
 * Builds a support's attribute record and stores it as extended data on the support.
 * WriteSupportAttributes reads the template rows for the current mode, FillAttributeValues
 * replaces the values it can work out from the route, the definition and the placement, and
 * AttributeRecord joins the rows into strings. ValueOf decides row by row and also changes the
 * definition on the way, so the order of the template's rows matters.
 */
#include "AddIn/KxSupport/attributes/support_attributes.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cwchar>
#include <cwctype>
#include <optional>

namespace kxsupport {

namespace {

constexpr size_t kIdField = 0;
constexpr size_t kValueField = 1;

// Fifteen significant digits without trailing zeros: 1200.0 becomes 1200 and 2.5 stays 2.5.
std::wstring Precise(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%.*g", 15, value);
    return buffer;
}

std::wstring VectorText(const host::Vector3d& v)
{
    return Precise(v.x) + L"," + Precise(v.y) + L"," + Precise(v.z);
}

// What one pass knows of the route, asked once.
struct RouteFacts {
    // Set by RouteSize. For 2, ValueOf names the first parameter D and empties the name of the
    // second.
    int kind = -1;
    double first = 0.0;   // width or diameter
    double second = 0.0;  // height
    double top = 0.0;
    // The result of the query is dropped, so when it puts nothing into value the row ends up empty
    // and does not keep the template's text.
    std::wstring ownValue(host::ObjectId route, const wchar_t* id) const
    {
        std::wstring value;
        (void)RouteAttribute(route, id, value);
        return value;
    }
};

// Parameter k (from 1) when the list has it and its name is not empty now.
const SupportParameter* ParameterAt(const SupportDefinition& definition, size_t k)
{
    // The size is tested first, which keeps k - 1 inside the list; k must be at least 1.
    if (definition.parameters.size() < k || definition.parameters[k - 1].name.empty())
        return nullptr;
    return &definition.parameters[k - 1];
}

// "KP03".."KP12" and "KV03".."KV12": the parameter number, else 0.
size_t NumberedParameter(const std::wstring& id, wchar_t letter)
{
    // With the letter P, KP07 gives 7, while KP01, KP13 and KV07 give 0. The length test comes
    // first, so the four characters may be read.
    if (id.size() != 4 || std::towupper(id[0]) != L'K' || std::towupper(id[1]) != std::towupper(letter) ||
        !std::iswdigit(id[2]) || !std::iswdigit(id[3]))
        return 0;
    const size_t k = static_cast<size_t>((id[2] - L'0') * 10 + (id[3] - L'0'));
    return k >= 3 && k <= 12 ? k : 0;
}

// Any direction outside 1 to 4 gives null, and the SDIR row then keeps the template's text.
const wchar_t* DirectionName(int direction)
{
    switch (direction) {
        case 1:
            return L"天井";
        case 2:
            return L"壁";
        case 3:
            return L"床";
        case 4:
            return L"立てダクト";
        default:
            return nullptr;
    }
}

// Rows with these IDs are cleared, which differs from the unlisted ones that keep what the
// template says.
bool IsEmptiedId(const std::wstring& id)
{
    static constexpr const wchar_t* kEmptied[] = {L"KD01", L"KR01", L"KS01", L"KD02",
                                                  L"KR02", L"KS02", L"KD03", L"KR03",
                                                  L"KS03", L"KD04", L"KR04", L"KS04"};
    for (const wchar_t* emptied : kEmptied)
        if (host::EqualCaseless(id, emptied))
            return true;
    return false;
}

// The row's new value, or nullopt when the row keeps the template's.
std::optional<std::wstring> ValueOf(const std::wstring& id, host::ObjectId route,
                                    SupportDefinition& d, const RouteFacts& facts,
                                    const PlacementRecord& placement, int symbolDirection)
{
    const auto is = [&id](const wchar_t* name) { return host::EqualCaseless(id, name); };
    if (is(L"SBTU"))
        return d.kind;
    if (is(L"SDIR")) {
        if (const wchar_t* name = DirectionName(d.direction))
            return std::wstring(name);
        return std::nullopt;
    }
    if (is(L"KOSK"))
        return d.restraint;
    if (is(L"SPTY"))
        return d.supportType;
    if (is(L"CTTY"))
        return d.catalogueType;
    if (is(L"SPNO"))
        return d.supportNumber;
    if (is(L"KPAT")) {
        // A selection outside the member sets, such as -1, gives an empty pattern name, and that
        // empty text is written to the row.
        const bool has = d.selectedSet >= 0 && static_cast<size_t>(d.selectedSet) < d.memberSets.size();
        d.patternName = has ? d.memberSets[static_cast<size_t>(d.selectedSet)].name : L"";
        return d.patternName;
    }
    if (is(L"KYAX") || is(L"KZAX")) {
        // A local copy, so whatever Directions does with it, the placement record stays as it is.
        host::Point3d end = placement.points[PlacementRecord::kDirection];
        host::Vector3d direction, reference;
        // When the two points give no directions, both vectors become zero and the row reads
        // 0,0,0.
        if (!Directions(placement.points[PlacementRecord::kOrigin], end, direction, reference))
            direction = reference = host::Vector3d(0, 0, 0);
        if (is(L"KYAX")) {
            d.yAxis = direction;
            return VectorText(direction);
        }
        d.zAxis = reference;
        return VectorText(reference);
    }
    if (is(L"KP01") || is(L"KP02")) {
        const size_t k = is(L"KP01") ? 1 : 2;
        if (d.parameters.size() < k)
            return std::nullopt;
        // The new name is stored in the definition, where the KV rows look it up. For kind 2, KP02
        // empties the second name, so a KV02 row after it finds no parameter and keeps the
        // template's value. The KP rows therefore have to stand before their KV rows.
        if (facts.kind == 2)
            d.parameters[k - 1].name = k == 1 ? L"D" : L"";
        if (d.parameters[k - 1].name.empty())
            return std::nullopt;
        return d.parameters[k - 1].name;
    }
    if (is(L"KV01") || is(L"KV02")) {
        const size_t k = is(L"KV01") ? 1 : 2;
        if (ParameterAt(d, k) == nullptr)
            return std::nullopt;
        // The first two values come from the route's size, not from the values in the definition.
        return Precise(k == 1 ? facts.first : facts.second);
    }
    if (const size_t k = NumberedParameter(id, L'P'))
        if (const SupportParameter* p = ParameterAt(d, k))
            return p->name;
    if (const size_t k = NumberedParameter(id, L'V'))
        if (const SupportParameter* p = ParameterAt(d, k))
            return p->value;
    // A number past the parameter list ends here: with four parameters, KP05 keeps the template's
    // value.
    if (NumberedParameter(id, L'P') != 0 || NumberedParameter(id, L'V') != 0)
        return std::nullopt;
    if (is(L"KKND"))
        return std::wstring(L"S");
    if (IsEmptiedId(id))
        return std::wstring();
    if (is(L"KDEL"))
        return Precise(facts.top);
    if (is(L"SFLN") || is(L"S031") || is(L"S008"))
        return facts.ownValue(route, id.c_str());
    if (is(L"KDIR"))
        return std::to_wstring(symbolDirection);
    // This row and S401 are filled only for direction 4; for the others they fall through and keep
    // the template's text.
    if (is(L"LEVL") && d.direction == 4)
        return ShortNumberText(d.creationLevel);
    if (is(L"S401") && d.direction == 4)
        return ShortNumberText(d.floorHeight);
    return std::nullopt;
}

}  // namespace

// Changes the caller's definition as well as the rows: the pattern name, the axes and the first
// two parameter names may differ afterwards. The answer is true in every case, also when no row
// matched.
bool FillAttributeValues(host::ObjectId route, SupportDefinition& definition,
                         std::vector<AttributeRow>& rows, const PlacementRecord& placement,
                         int symbolDirection)
{
    RouteFacts facts;
    facts.kind = RouteSize(route, facts.first, facts.second);
    facts.top = RouteHeight(route, true);
    for (AttributeRow& row : rows) {
        // IDs match without regard to case; the route is asked for its own IDs in capitals.
        const std::wstring id = Trimmed(row[kIdField]);
        std::wstring upper = id;
        for (wchar_t& c : upper)
            c = static_cast<wchar_t>(std::towupper(c));
        // No value leaves the row alone, while an empty string is a value and clears it.
        if (auto value = ValueOf(upper, route, definition, facts, placement, symbolDirection))
            row[kValueField] = *value;
    }
    return true;
}

// The first string is the header with the row count, then one string follows per row. With a
// semicolon as separator, two rows start with 2;name;1.00; and a row of KP01 and D begins KP01;D;
// so each field, the last included, is closed by a separator.
host::StringList AttributeRecord(const std::vector<AttributeRow>& rows, const std::wstring& partName,
                                 const std::wstring& separator)
{
    host::StringList record;
    record.push_back(std::to_wstring(rows.size()) + separator + partName + separator + L"1.00" +
                     separator);
    for (const AttributeRow& row : rows) {
        std::wstring element;
        for (const std::wstring& field : row)
            element += field + separator;
        record.push_back(element);
    }
    return record;
}

// The definition comes by value, so the changes made while filling the rows do not reach the
// caller's copy.
bool WriteSupportAttributes(host::ObjectId support, host::ObjectId route,
                            SupportDefinition definition, const PlacementRecord& placement,
                            int symbolDirection)
{
    std::wstring folder = DefinitionFolder();
    // This test also guards the call to back below, which needs a folder text that is not empty.
    if (Trimmed(folder).empty())
        return false;
    if (folder.back() != L'\\')
        folder += L'\\';
    std::vector<AttributeRow> rows;
    // Without a template there is nothing to fill, and the support is left untouched with no
    // message from here.
    if (!ReadAttributeTemplate(folder + CurrentTexts().tableFile, rows))
        return false;
    (void)FillAttributeValues(route, definition, rows, placement, symbolDirection);
    const host::StringList record = AttributeRecord(rows, CurrentTexts().partName, GetSeparator());
    // Taken only once the record is complete, and held until the function returns, so that it
    // covers the write.
    const kxcomn::CurrentDocumentWriteLock lock;
    if (hostutil::WriteXDataStrings(support, kxcomn::kAttributeApp, record) !=
        hostutil::XDataWrite::Written) {
        host::Print(L"\nKX_ATTR拡張データの設定が失敗しました");
        return false;
    }
    return true;
}

}  // namespace kxsupport
