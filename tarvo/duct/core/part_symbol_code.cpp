// Symbol codes of route parts by the longest prefix of their names.
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/duct/core/search_part_record.h"
#include "tarvo/duct/core/section_symbol_name.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One row of the table below, which is searched from the top. A new row must stand before every
// shorter prefix of its own text, and the array's size must grow with it.
struct SymbolPrefix {
    std::wstring_view prefix;
    int code;
};

// Longer prefixes first, so that the first match is the longest one.
constexpr std::array<SymbolPrefix, 32> kSymbolPrefixes{{
    {L"RBHPRR", 19}, {L"RBHPHI", 20}, {L"RB90LU", 17}, {L"RB90LD", 18}, {L"RBSTU", 10},
    {L"RBSTD", 11},  {L"RBSTR", 23},  {L"RBSTH", 25},  {L"RBSTN", 26},  {L"RBSTK", 27},
    {L"RBSLU", 8},   {L"RBSLD", 9},   {L"RBSL9", 30},  {L"RB45L", 6},   {L"RB45T", 24},
    {L"RB90L", 7},   {L"RBRD", 13},   {L"RBHP", 14},   {L"RBMS", 15},   {L"RBTH", 21},
    {L"RBTD", 22},   {L"RTM", 2},     {L"RBL", 3},     {L"RBT", 4},     {L"RBC", 5},
    {L"RBS", 12},    {L"RBV", 16},    {L"RBE", 99},    {L"RB-", 101},   {L"KK", 0},
    {L"RT", 1},      {L"", 100},
}};

// The integer of KX_LINK field 5 (from 0) when the record has at least minFields fields.
std::optional<int> LinkShapeField(host::ObjectId id, std::size_t minFields)
{
    // minFields must be at least 6, because index 5 is read without a further check. The callers
    // differ: RBST9 parts ask for 6 fields, RBL and RBT parts for 7.
    const auto fields = tarvo::LinkFieldsOf(id);
    if (!fields || fields->size() < minFields)
        return std::nullopt;
    return host::WtoI((*fields)[5]);
}

// tableCode must be 3 or 4; whatever is not 3 is treated as 4. The same field value means
// different codes for the two: 5 gives 9 for an RBL part and 11 for an RBT part.
int CodeFromLinkField(int tableCode, int field)
{
    if (tableCode == 3) {
        if (field == 3 || field == 6)
            return 8;
        if (field == 4 || field == 5)
            return 9;
        return tableCode;
    }
    switch (field) {
        case 3:
        case 4:
            return 23;
        case 5:
            return 11;
        case 6:
            return 10;
        default:
            return tableCode;
    }
}

// No field: no KX_LINK record, or one of fewer than six fields.
int StandNineCode(std::optional<int> linkField)
{
    // A missing field and an unlisted value part ways: no field gives 35, as 5 and 6 do, while a
    // field that reads as 0 falls through to 37.
    if (!linkField)
        return 35;
    const int field = *linkField;
    if (field == 1 || field == 2)
        return 34;
    if (field == 5 || field == 6)
        return 35;
    if (field == 3 || field == 4)
        return 36;
    return 37;
}

}  // namespace

int GetSymbolCodeOfName(std::wstring_view name)
{
    // "RBSTU1" stops at RBSTU with 10; were RBS listed earlier, it would get 12.
    for (const SymbolPrefix& entry : kSymbolPrefixes)
        if (host::StartsWithCaseless(name, entry.prefix))
            return entry.code;
    return 100;
}

std::wstring GetPartNameForSymbolCode(host::ObjectId id)
{
    std::wstring name = tarvo::duct::PartNameOf(id);
    if (gSectionSizeChange == 0)
        return name;
    std::wstring viewLetter;
    (void)DuctCore_GetPlaneItemText(id, viewLetter);
    double angleDeg = 0.0;
    std::wstring planName;
    const int linkType = DuctCore_GetPlaneLinkNumber(id, angleDeg, planName);
    // An empty plan name is the sign that no plan part is linked, so it is tested before the
    // section name is built from it.
    if (planName.empty())
        return name;
    std::wstring sectionName;
    GetSectionSymbolName(planName, name, viewLetter, linkType, angleDeg, sectionName);
    return sectionName;
}

namespace {

int ReadPartSymbolCode(host::ObjectId id)
{
    const std::wstring name = GetPartNameForSymbolCode(id);
    // This test has to precede the table lookup: no row there begins with RBST9, so the name would
    // match RBS and get 12.
    if (host::StartsWithCaseless(name, L"RBST9"))
        return StandNineCode(LinkShapeField(id, 6));
    const int code = GetSymbolCodeOfName(name);
    if (code == 3 || code == 4) {
        CAttributeData attributes;
        // value_or(0) stands in for a short or missing link record; 0 is in neither list of
        // CodeFromLinkField, so the part keeps its 3 or 4.
        if (host::EqualCaseless(attributes.GetValueAttID(id, L"SHDR"), L"1"))
            return CodeFromLinkField(code, LinkShapeField(id, 7).value_or(0));
    }
    return code;
}

}  // namespace

int GetPartSymbolCode(host::ObjectId id)
{
    // The kept code is tested for presence, not for being non-zero, because 0 is a real code (KK).
    // A kept code is returned without reading the part's name or link record again.
    if (const std::optional<int> kept = search_part_record::SymbolCode(id))
        return *kept;
    const int code = ReadPartSymbolCode(id);
    search_part_record::KeepSymbolCode(id, code);
    return code;
}
