// The cable-rack section builder's tables.
#include "tarvo/routeedit/section/rack_section_tables.h"

#include "tarvo/common/log_options.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/routeedit/section/duct_view_table.h"

#include "ductform/gen/generators.h"
#include "hostutil/xdata_core.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <array>
#include <cwctype>

namespace rack_section_tables {

// Turns a fitting's link text and attributes into what drawing its section needs: flag, part type,
// code type, generator, view kind, insertion angle and generator numbers. The code type ties the
// steps together: RackCodeType finds it, RackGeneratorOf uses it as a 1-based index into the
// generator pairs, and GetRackSectionKind uses it to choose between the two view tables. Those
// tables are shared by the whole process, so the load functions must run before any lookup, and
// again after a reset.
struct CodeRow {
    const wchar_t* code;
    int codeType;
};

// The order matters only for reading: each code gives its own type.
constexpr std::array<CodeRow, 16> kRackCodes{{{L"LJDF20", 1}, {L"LJDF22", 2}, {L"LJDF21", 3},
                                              {L"LJDF7B", 4}, {L"LJDF50", 5}, {L"LJDF60", 6},
                                              {L"LJDF29", 7}, {L"LJDF10", 8}, {L"LJDF30", 9},
                                              {L"LJDF2A", 1}, {L"LJDF2C", 2}, {L"LJDF2B", 3},
                                              {L"LJDF7C", 4}, {L"LJDF5A", 5}, {L"LJDF6A", 6},
                                              {L"LJDF2Z", 7}}};

// The two generators of one code type: flag 0 takes plain, any other flag takes variant.
struct GeneratorPair {
    tarvo::section::rack::RackSectionGenerator plain;
    tarvo::section::rack::RackSectionGenerator variant;
};

// Here the order does matter: row n holds code type n + 1, so the rows must agree with the types
// in kRackCodes. Code type 4 with flag 1, for example, reads row 3 and gives LJDF7C. Types 8 and 9
// name the same generator twice, so the flag changes nothing for them.
constexpr std::array<GeneratorPair, 9> kGenerators{{{&LJDF20, &LJDF2A},
                                                    {&LJDF22, &LJDF2C},
                                                    {&LJDF21, &LJDF2B},
                                                    {&LJDF7B, &LJDF7C},
                                                    {&LJDF50, &LJDF5A},
                                                    {&LJDF60, &LJDF6A},
                                                    {&LJDF29, &LJDF2Z},
                                                    {&LJDF10, &LJDF10},
                                                    {&LJDF30, &LJDF30}}};

// Degrees covered by one column of the view tables.
constexpr int kDirectionStep = 45;

// One attribute item's value field ("ID|value|..."), or nothing when the item is not there.
const std::wstring* FindAttribute(const host::StringList& attributes, const std::wstring& id,
                                  std::wstring& value)
{
    // The bar belongs to the prefix; without it a search for SSP1 would also match an item of
    // SSP10.
    const std::wstring prefix = id + L"|";
    for (const std::wstring& item : attributes) {
        if (!item.starts_with(prefix))
            continue;
        // The search for the closing bar starts behind the prefix; when there is none, the value
        // runs to the end of the item.
        const std::size_t end = item.find(L'|', prefix.size());
        value = item.substr(prefix.size(),
                            end == std::wstring::npos ? std::wstring::npos : end - prefix.size());
        // The pointer is the caller's own string and serves only to tell found from missing: an
        // item with an empty value field still counts as found.
        return &value;
    }
    return nullptr;
}

}  // namespace rack_section_tables

namespace tarvo::section::rack {

int RackCodeType(const std::wstring& code)
{
    for (const rack_section_tables::CodeRow& row : rack_section_tables::kRackCodes)
        if (host::EqualCaseless(code, row.code))
            return row.codeType;
    // 0 is free to mean "not listed" because the types start at 1.
    return 0;
}

RackSectionGenerator RackGeneratorOf(int codeType, int flag)
{
    // Must come before the cast below: the 0 of an unlisted code would otherwise wrap round to a
    // huge index.
    if (codeType < 1 || codeType > static_cast<int>(rack_section_tables::kGenerators.size()))
        return nullptr;
    const auto& pair = rack_section_tables::kGenerators[static_cast<std::size_t>(codeType - 1)];
    return flag != 0 ? pair.variant : pair.plain;
}

bool ParseRackLinkText(const std::wstring& link, RackLinkFields& fields)
{
    // Fields 1 and 2 need their closing bars; field 3 may run to the end of the text.
    const std::size_t bar0 = link.find(L'|');
    if (bar0 == std::wstring::npos)
        return false;
    const std::size_t bar1 = link.find(L'|', bar0 + 1);
    if (bar1 == std::wstring::npos)
        return false;
    const std::size_t bar2 = link.find(L'|', bar1 + 1);
    if (bar2 == std::wstring::npos)
        return false;
    // For "x|1|3|LJDF2A|y" the bars give flag 1, part type 3 and the code LJDF2A, which is code
    // type 1.
    const std::size_t bar3 = link.find(L'|', bar2 + 1);
    const std::wstring code =
        link.substr(bar2 + 1, bar3 == std::wstring::npos ? std::wstring::npos : bar3 - bar2 - 1);
    const int codeType = RackCodeType(code);
    if (codeType == 0)
        return false;
    // The fields are written only after every check has passed, so a false return leaves the
    // caller's values as they were.
    fields.flag = host::WtoI(link.substr(bar0 + 1, bar1 - bar0 - 1));
    fields.partType = host::WtoI(link.substr(bar1 + 1, bar2 - bar1 - 1));
    fields.codeType = codeType;
    return true;
}

bool ParseRackLink(host::ObjectId part, RackLinkFields& fields)
{
    // Only the first string of the record is parsed; a missing or empty record gives false.
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    return link && !link->empty() && ParseRackLinkText(link->front(), fields);
}

bool ReadRackSectionParams(const host::StringList& attributes, std::vector<double>& values)
{
    values.clear();
    std::size_t dropped = 0;
    std::wstring value;
    // The first missing number ends the loop: with SSP1, SSP2 and SSP4 present, SSP4 is not read.
    for (int n = 1; rack_section_tables::FindAttribute(attributes, host::Format(L"SSP%d", n),
                                                       value) != nullptr;
         ++n) {
        for (const std::wstring& piece : host::Split(value, L" ")) {
            // Doubled or trailing blanks yield empty pieces; taking them as numbers would shift
            // the parameters that follow.
            if (piece.empty())
                continue;
            if (values.size() < kMaxRackSectionParams)
                values.push_back(host::WtoF(piece));
            else
                ++dropped;
        }
    }
    // Written once after the loop with the total, not once per dropped number.
    if (dropped != 0)
        WriteKxceLog(host::Format(L"rack section: %zu section parameters beyond %zu dropped",
                                  dropped, kMaxRackSectionParams)
                         .c_str(),
                     1, 1);
    return !values.empty();
}

tarvo::duct::ViewDirectionTable& RackSectionTable()
{
    static tarvo::duct::ViewDirectionTable table{};
    return table;
}

tarvo::duct::ViewDirectionTable& RackSectionViewTable()
{
    static tarvo::duct::ViewDirectionTable table{};
    return table;
}

void ResetRackSectionTables()
{
    RackSectionTable() = {};
    RackSectionViewTable() = {};
}

bool GetRackSectionKind(int codeType, int partType, int directionDeg, int& kind,
                        double& insertAngleDeg)
{
    // The part type is 1-based, and the direction must fall exactly on a column: 135 gives column
    // 3, while 100 is refused. Negative angles need their own test because -45 % 45 is also 0.
    if (partType < 1 || partType > tarvo::duct::kViewRepresentations || directionDeg < 0 ||
        directionDeg % rack_section_tables::kDirectionStep != 0 ||
        directionDeg / rack_section_tables::kDirectionStep >= tarvo::duct::kViewSectors)
        return false;
    const auto& table =
        codeType == kFreeElbowCodeType ? RackSectionViewTable() : RackSectionTable();
    const tarvo::duct::PartView& cell =
        table[static_cast<std::size_t>(partType - 1)]
             [static_cast<std::size_t>(directionDeg / rack_section_tables::kDirectionStep)];
    // An empty cell leaves kind and insertAngleDeg untouched, so the caller must look at the
    // result before using them.
    if (cell.view <= 0)
        return false;
    kind = cell.view;
    insertAngleDeg = cell.angleDeg;
    return true;
}

}  // namespace tarvo::section::rack

int LoadRackSectionTable()
{
    return tarvo::section::LoadViewTableFile(L"ｹｰﾌﾞﾙﾗｯｸ断面生成ﾃｰﾌﾞﾙ",
                                             tarvo::section::rack::RackSectionTable());
}

int LoadRackSectionViewTable()
{
    return tarvo::section::LoadViewTableFile(L"ﾀﾞｸﾄ視方向",
                                             tarvo::section::rack::RackSectionViewTable());
}
