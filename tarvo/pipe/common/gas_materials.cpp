// The gas-piping material table and the SNAM choice of parts.
#include "tarvo/pipe/common/gas_materials.h"

#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"

#include <optional>

namespace {

// Reads the material rows and uses them to test, look up and rewrite the SNAM of parts. A table
// from PipeComn_ReadGasTable is passed to the other functions, where an empty one ends the work
// with 0. PipeComn_InheritGasData ties them together: PipeComn_GetGasData turns the source's SNAM
// into criteria, and PipeComn_SelectGasData adds the target's kind and sizes, finds a row through
// PipeComn_LookupGasName and stores the name. The criteria list is positional, item i standing for
// column i of a row.
constexpr wchar_t kVariantName[] = L"ヴァルトン";
constexpr wchar_t kGasTableFile[] = L"部品材質.csv";
constexpr wchar_t kSnamId[] = L"SNAM";
constexpr wchar_t kPipeKindName[] = L"ﾊﾟｲﾌﾟ";
constexpr wchar_t kElbowKindName[] = L"ｴﾙﾎﾞ";
constexpr wchar_t kTeeKindName[] = L"ﾃｨｰ";
constexpr wchar_t kReducingTeeKindName[] = L"異径ﾃｨｰ";
constexpr wchar_t kReducerKindName[] = L"ﾚﾃﾞｭｰｻｰ";

// Columns of the table (from 0).
constexpr std::size_t kFamilyColumn = 0;
constexpr std::size_t kKindColumn = 1;
constexpr std::size_t kSize1Column = 9;
constexpr std::size_t kSize2Column = 10;
constexpr std::size_t kMaterialColumn = 11;
// One more than the highest column read, so a row of this size can be indexed at each column above
// without a further check.
constexpr std::size_t kFullRow = 12;
// The criteria the engine builds: column 0 and six free items.
constexpr int kFreeCriteria = 6;

// A size cell as it is compared: its whole number when it begins with a non-zero one.
std::wstring SizeText(const std::wstring& cell)
{
    // A cell such as "0.5" or "A" yields 0 and is therefore compared as its full text.
    const int number = host::WtoI(cell);
    return number != 0 ? std::to_wstring(number) : cell;
}

struct SnamParts {
    std::wstring family, kind, material;
};

// The parts of a SNAM, or the code it gives: -4 empty, -3 no "/", -2 no ",".
std::optional<SnamParts> SplitSnam(const std::wstring& snam, int& code)
{
    // The checks run in a fixed order and the first failure stands: a text with neither "/" nor
    // "," gives -3, not -2.
    code = 0;
    if (snam.empty())
        code = -4;
    // Both separators are searched from the end, so a family may itself hold commas: "F1,F2,K/M"
    // splits into family "F1,F2", kind "K" and material "M".
    const std::size_t slash = snam.rfind(L'/');
    const std::size_t comma = snam.rfind(L',');
    if (code == 0 && slash == std::wstring::npos)
        code = -3;
    if (code == 0 && comma == std::wstring::npos)
        code = -2;
    if (code != 0)
        return std::nullopt;
    SnamParts parts;
    parts.family = snam.substr(0, comma);
    // A "/" before the last "," leaves no kind name, which no row has.
    if (slash > comma)
        parts.kind = snam.substr(comma + 1, slash - comma - 1);
    parts.material = snam.substr(slash + 1);
    return parts;
}

// Builds the text that SplitSnam takes apart; the row must have at least kFullRow cells.
std::wstring SnamOf(const host::StringList& row)
{
    return row[kFamilyColumn] + L"," + row[kKindColumn] + L"/" + row[kMaterialColumn];
}

// A missing item and an empty one both read as empty text.
std::wstring PartValue(const host::StringList& record, const wchar_t* id)
{
    return tarvo::AttributeValue(record, id).value_or(L"");
}

// Port sizes of SSP1 ("50x25"); none when it is empty or has no "x".
std::optional<host::StringList> PortSizes(const host::StringList& record)
{
    const std::wstring ports = PartValue(record, L"SSP1");
    if (ports.find(L'x') == std::wstring::npos)
        return std::nullopt;
    return host::Split(ports, L"x");
}

}  // namespace

int PipeComn_ReadGasTable(GasTable& rows)
{
    // Checked first, so that outside the variant no project or table file is looked for.
    if (tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") != kVariantName)
        return -1;
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return -1;
    const std::wstring custom = tarvo::JoinPath(system, L"Custom");
    const auto project =
        tarvo::ReadKey(tarvo::JoinPath(custom, L"KXON.INI"), L"プロジェクト", L"カレント");
    if (!project || project->empty())
        return -1;
    const std::wstring path = tarvo::JoinPath(tarvo::JoinPath(custom, *project), kGasTableFile);
    GasTable read;
    // Rows go into a local list first, which keeps the caller's list untouched on failure;
    // whatever was read until then is freed here.
    if (KxComn_ReadConfigFile(path.c_str(), read, 0, nullptr, L"|", 0) != 0 || read.empty()) {
        KxComn_RemoveAllFree(read);
        return -1;
    }
    // Ownership of the row lists passes to the caller with the pointers, and rows already in the
    // list stay in front.
    rows.insert(rows.end(), read.begin(), read.end());
    return 0;
}

int PipeComn_GetGasData(host::ObjectId part, const GasTable& table, host::StringList* criteria,
                        const wchar_t* columns, const wchar_t* snam)
{
    if (table.empty())
        return 0;
    // A snam that is given takes precedence even when it is empty, which ends in -4; the part is
    // read only for a null pointer.
    const std::wstring text = snam != nullptr ? std::wstring(snam)
                                              : PartValue(tarvo::AttributesOf(part), kSnamId);
    int code = 0;
    const auto parts = SplitSnam(text, code);
    if (!parts)
        return code;
    // The first matching row wins. Cells are compared exactly here, with regard to case and
    // without "*".
    for (const host::StringList* row : table) {
        if (row == nullptr || row->size() < kFullRow || (*row)[kFamilyColumn] != parts->family ||
            (*row)[kKindColumn] != parts->kind || (*row)[kMaterialColumn] != parts->material)
            continue;
        // Without criteria the call is a mere test whether the SNAM resolves, as
        // PipeComn_InheritGasData uses it for the target.
        if (criteria == nullptr)
            return 0;
        if (columns == nullptr) {
            *criteria = {(*row)[kFamilyColumn]};
            // Only the family is carried over; the "*" at index 1 is the place where
            // PipeComn_SelectGasData later puts the kind name.
            criteria->insert(criteria->end(), kFreeCriteria, L"*");
            return 0;
        }
        criteria->clear();
        // Numbers outside the row are left out without a gap, so the result can be shorter than
        // the column list: "0,1,40" on a row of 12 cells gives two items.
        for (const std::wstring& number : host::Split(columns, L",")) {
            const int column = host::WtoI(number);
            if (column >= 0 && static_cast<std::size_t>(column) < row->size())
                criteria->push_back((*row)[static_cast<std::size_t>(column)]);
        }
        return 0;
    }
    return -1;
}

std::wstring PipeComn_LookupGasName(const GasTable& table, const host::StringList& criteria,
                                    const std::wstring& size1, const wchar_t* size2)
{
    for (const host::StringList* row : table) {
        if (row == nullptr || row->size() < kFullRow)
            continue;
        bool matches = true;
        // Criteria beyond the end of the row match only as "*", and an empty criteria list matches
        // each full row.
        for (std::size_t i = 0; matches && i < criteria.size(); ++i)
            matches = criteria[i] == L"*" || (i < row->size() && criteria[i] == (*row)[i]);
        // Only the table cell is normalised, so the caller has to pass "25" to hit a cell "25.0".
        if (!matches || !host::EqualCaseless(SizeText((*row)[kSize1Column]), size1))
            continue;
        // With no second size column 10 is not looked at, and the first row with the right first
        // size is taken whatever stands there.
        if (size2 != nullptr && !host::EqualCaseless(SizeText((*row)[kSize2Column]), size2))
            continue;
        return SnamOf(*row);
    }
    return {};
}

// Works in three steps: kind name and sizes from the part, a row from the criteria, the row's name
// into the record. A pipe with S120 "50" and criteria of family "F" takes the first pipe row of
// "F" with size 50; with material "M" there the SNAM becomes "F,ﾊﾟｲﾌﾟ/M".
int PipeComn_SelectGasData(host::ObjectId part, host::StringList& criteria,
                           const GasTable& table)
{
    if (table.empty())
        return 0;
    const int kind = PipeComn_PgetPartsType(part);
    if (kind < 1 || kind > 11 || kind == 4 || kind == 9)
        return 0;
    host::StringList record = tarvo::AttributesOf(part);
    std::wstring kindName;
    std::wstring size1;
    std::optional<std::wstring> size2;
    if (kind == 1 || kind == 7) {
        kindName = kPipeKindName;
        size1 = PartValue(record, L"S120");
    } else {
        const auto ports = PortSizes(record);
        if (!ports || ports->size() < 2)
            return -1;
        size1 = (*ports)[0];
        // The sizes are compared as texts: "50x25" is reducing, "50x50" is not.
        const bool reducing = (*ports)[0] != (*ports)[1];
        // Kinds 2, 5, 10 and 11 are searched by their first port size alone, even when the ports
        // differ; the second size matters for tees and reducers.
        if (reducing && kind != 2 && kind != 5 && kind != 10 && kind != 11)
            size2 = (*ports)[1];
        if (kind == 3 || kind == 6) {
            kindName = reducing ? kReducingTeeKindName : kTeeKindName;
        } else if (kind == 8) {
            kindName = kReducerKindName;
            // A reducer of a special kind searches for that kind again.
            int code = 0;
            if (const auto present = SplitSnam(PartValue(record, kSnamId), code))
                kindName = present->kind;
        } else {
            kindName = kElbowKindName;
        }
    }
    // The caller's list is changed: it is padded to reach index 1, and the kind name then
    // overwrites what was there, so the same list can serve the next part.
    if (criteria.size() < 2)
        criteria.resize(2, L"*");
    criteria[1] = kindName;
    const std::wstring found =
        PipeComn_LookupGasName(table, criteria, size1, size2 ? size2->c_str() : nullptr);
    // The part's old SNAM is still in place when no row fits.
    if (found.empty())
        return -1;
    if (tarvo::SetAttributeValue(record, kSnamId, found))
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
    return 0;
}

int PipeComn_InheritGasData(host::ObjectId source, host::ObjectId target, const GasTable& table)
{
    if (table.empty())
        return 0;
    // The target is tested before the source is read, so a SNAM that already has a row is never
    // replaced.
    if (PipeComn_GetGasData(target, table, nullptr, nullptr, nullptr) == 0)
        return -3;
    host::StringList criteria;
    // The criteria hold the source's family only; kind, sizes and so the material are settled by
    // the target itself.
    const int code = PipeComn_GetGasData(source, table, &criteria, nullptr, nullptr);
    if (code != 0)
        return code;
    return PipeComn_SelectGasData(target, criteria, table);
}
