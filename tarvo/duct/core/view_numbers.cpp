// The view-direction table of duct parts, the sector rules and the plan-symbol names.
#include "tarvo/duct/core/view_numbers.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/numeric_helpers.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::duct {
namespace {

// Turns a fitting's direction into a sector and looks up the pre-drawn view and insertion angle
// for it, and turns its current block name into a plan-symbol name. The view table lives in the
// shared engine state; the look-up fills it from the settings file while its first entry has no
// view. Which sector rule applies depends on the quadrant mode first and the slope second. Symbol
// naming and size swapping work on the parameter list and do not need the table.
constexpr int kSymbolCounterWidth = 4;
constexpr std::size_t kShortestRow = 4;  // a line of 3 characters or fewer is no row
// The two slope lists pair up: each entry of the second is 90 minus the entry at the same place
// here, such as 30 and 60. A slope in neither list goes to the axis rule.
constexpr std::array kRuleASlopes = {1, 2, 3, 5, 6, 9, 10, 15, 18, 30};
constexpr std::array kRuleBSlopes = {89, 88, 87, 85, 84, 81, 80, 75, 72, 60};

template <class Slopes>
bool Contains(const Slopes& slopes, int slope)
{
    return std::find(slopes.begin(), slopes.end(), slope) != slopes.end();
}

// Sectors are centred on multiples of 45 degrees and closed at their lower edge: 67.4 gives 1,
// 67.5 gives (67.5 + 22.5) / 45 = 2. From 337.5 on the formula would give 8, one past the row, so
// that range is sent to sector 0 first.
int EightSector(double x)
{
    if (x < 22.5 || x >= 337.5)
        return 0;
    return static_cast<int>(std::floor((x + 22.5) / 45.0));
}

// A sector found by the first of the upper bounds it stays within, each bound open or closed.
struct SectorBound {
    double upperDeg;
    bool inclusive;
};

// The bounds must rise, since the first one that holds decides. An angle past the last bound falls
// through to 0, which joins the end of the turn to the sector around 0 degrees.
int SectorByBounds(double x, const std::array<SectorBound, 8>& bounds)
{
    if (x < 0)
        return 0;
    for (int sector = 0; sector < 8; ++sector) {
        const SectorBound& b = bounds[static_cast<std::size_t>(sector)];
        if (b.inclusive ? x <= b.upperDeg : x < b.upperDeg)
            return sector;
    }
    return 0;
}

// Rule A: slopes of 30 degrees or less; each axis sector reaches g = c/2 past its axis and c
// before it.
int RuleASector(double x, int slope)
{
    const double c = slope;
    const double g = c / 2.0;
    // With slope 30 the bounds are 15, 60, 105, 150, 195, 240, 285 and 330. So 60 is still sector
    // 1, 100 is sector 2 and 340 falls through to sector 0.
    return SectorByBounds(x, {{{g, false}, {90 - c, true}, {90 + g, true}, {180 - c, true},
                               {180 + g, true}, {270 - c, true}, {270 + g, true},
                               {360 - c, true}}});
}

// Rule B: steep slopes, h = 90 - c; the sectors at 90 and 270 reach only g = h/2 below the axis
// and end on it.
int RuleBSector(double x, int slope)
{
    const double h = 90.0 - slope;
    const double g = h / 2.0;
    // With slope 60, h is 30 and g is 15, giving 15, 75, 90, 150, 195, 255, 270 and 330. So 80 and
    // 90 are sector 2, while 91 is already sector 3.
    return SectorByBounds(x, {{{g, false}, {90 - g, true}, {90, true}, {180 - h, true},
                               {180 + g, true}, {270 - g, true}, {270, true}, {360 - h, true}}});
}

// Rule C: the axes are their own sectors, the open quadrants between them the odd ones.
int AxisQuadrantSector(double x)
{
    if (x < 0 || x >= 360)
        return 0;
    // Only exact axis values match; 90.001 belongs to the quadrant after the axis and gives 1 * 2
    // + 1 = 3.
    if (x == 0 || x == 90 || x == 180 || x == 270)
        return static_cast<int>(x / 45.0);
    return static_cast<int>(x / 90.0) * 2 + 1;
}

int SectorFor(int vsNo, double x, const double* slopeDeg, const int* quadrantMode)
{
    if (quadrantMode != nullptr && *quadrantMode != 0)
        return DuctCore_GetQuadrantSector(vsNo, x);
    if (slopeDeg == nullptr || *slopeDeg == 45 || *slopeDeg == 90 || *slopeDeg <= 0)
        return EightSector(x);
    // The lists hold whole degrees, so the slope is rounded before the search: 29.6 uses the rule
    // for 30, while 22.5 becomes 23 and ends at the axis rule.
    const int c = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(*slopeDeg)));
    if (Contains(kRuleASlopes, c))
        return RuleASector(x, c);
    if (Contains(kRuleBSlopes, c))
        return RuleBSector(x, c);
    return AxisQuadrantSector(x);
}

std::wstring TrimTrailingWhite(std::wstring_view text)
{
    // Carriage returns count as white because the file is split at line feeds only, which leaves
    // one at the end of each line of a CRLF file.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == L' ' || text[end - 1] == L'\t' || text[end - 1] == L'\r'))
        --end;
    return std::wstring(text.substr(0, end));
}

}  // namespace

// One row of the file into the table; rows that address no entry are passed over.
void ApplyViewDirRow(std::wstring_view line, ViewDirectionTable& table)
{
    // The empty test has to come first, because front() on an empty view is undefined.
    if (line.empty() || line.front() == L'#' || line.size() < kShortestRow)
        return;
    const host::StringList fields = host::Split(line, L"|");
    if (fields.size() < 4)
        return;
    const int vsNo = host::WtoI(TrimTrailingWhite(fields[0]));
    const int direction = host::WtoI(TrimTrailingWhite(fields[1]));
    // These limits also keep the indexes below inside the table: a direction under 360 divided by
    // 45 gives at most 7. Directions within one 45-degree step share an entry, so 90 and 134 both
    // address index 2.
    if (vsNo < 1 || vsNo > kViewRepresentations || direction < 0 || direction >= 360)
        return;
    PartView& entry = table[static_cast<std::size_t>(vsNo - 1)][static_cast<std::size_t>(direction / 45)];
    entry.view = host::WtoI(TrimTrailingWhite(fields[2]));
    entry.angleDeg = host::WtoI(TrimTrailingWhite(fields[3]));
}

const wchar_t* ChooseSymbolPrefix(const host::StringList& ductPara,
                                  const std::wstring& currentName, int vsNo, int a)
{
    const auto startsWith = [&](const wchar_t* prefix) {
        return host::StartsWithCaseless(currentName, prefix);
    };
    if (startsWith(L"RBL-")) {
        std::wstring slope;
        (void)DuctCore_GetParaValue(ductPara, L"A2:", slope);
        // Only a slope of exactly 90 has direction-dependent names; other slopes share one prefix
        // for representations 1 and 2.
        if (host::WtoF(slope) == 90) {
            if (vsNo == 1 && (a == 0 || a == 90))
                return L"RBSLU";
            if (vsNo == 1 && (a == 180 || a == 270))
                return L"RBSLD";
            if (vsNo == 2 && (a == 0 || a == 270))
                return L"RBSLD";
            if (vsNo == 2 && (a == 90 || a == 180))
                return L"RBSLU";
            return nullptr;
        }
        return vsNo == 1 || vsNo == 2 ? L"RB45L" : nullptr;
    }
    if (startsWith(L"RBT-")) {
        if (vsNo != 1 && vsNo != 2)
            return nullptr;
        if (a == 90 || a == 270)
            return L"RBSTR";
        // Representations 1 and 2 mirror each other: the name one uses at 0 the other uses at 180.
        if (a == 0)
            return vsNo == 1 ? L"RBSTU" : L"RBSTD";
        if (a == 180)
            return vsNo == 1 ? L"RBSTD" : L"RBSTU";
        return nullptr;
    }
    struct Rename {
        const wchar_t* from;
        const wchar_t* to;
    };
    // The hyphen in each key keeps the prefixes apart: "RBTH-" is not caught by the "RBT-" test
    // above, so the order of the tests does not matter.
    constexpr Rename kRenames[] = {{L"RBTH-", L"RBSTH"}, {L"RBTD-", L"RBSTN"},
                                   {L"RBHP-", L"RBHP"},  {L"RBSLU-", L"RBSLU"},
                                   {L"RBSLD-", L"RBSLD"}};
    for (const Rename& r : kRenames) {
        if (startsWith(r.from))
            return r.to;
    }
    return nullptr;
}

}  // namespace tarvo::duct

int DuctCore_GetQuadrantSector(int vsNo, double angleDeg)
{
    const double x = angleDeg;
    // Tested before vsNo, so the exact axes give their sector for every representation. At 135,
    // vsNo 1 gives 3 and vsNo 3 gives 0.
    if (x == 0 || x == 90 || x == 180 || x == 270)
        return static_cast<int>(x / 45.0);
    if (x < 0 || x >= 360 || (vsNo != 1 && vsNo != 2))
        return 0;
    return static_cast<int>(x / 90.0) * 2 + 1;
}

namespace tarvo::duct {

int LoadViewDirFile(ViewDirectionTable& table)
{
    if (!HasSetting(res::kEnvironmentSection, res::kViewDirectionKey))
        return -1;
    const std::wstring file = ReadSetting(res::kEnvironmentSection, res::kViewDirectionKey);
    if (file.empty())
        return -1;
    const auto decoded = host::ReadTextFileCached(host::PathArg(file));
    if (!decoded)
        return -1;
    // The table is not cleared first: entries the file does not address keep their earlier values.
    for (const std::wstring& line : host::Split((*decoded)->text, L"\n"))
        ApplyViewDirRow(TrimTrailingWhite(line), table);
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_LoadViewDirTable()
{
    using namespace tarvo;
    return duct::LoadViewDirFile(duct::DuctEngine().viewDirections);
}

int DuctCore_GetPartViewNo(int vsNo, double angleDeg, int /*unused*/, int& view,
                           double& insertAngle, const double* slopeDeg, const int* quadrantMode)
{
    using namespace tarvo::duct;
    const ViewDirectionTable& table = DuctEngine().viewDirections;
    // A failed load is not reported here; the look-up goes on with what the table holds and the
    // next request tries again.
    if (table[0][0].view == 0)
        (void)DuctCore_LoadViewDirTable();
    if (vsNo < 1 || vsNo > kViewRepresentations)
        return 0;
    const auto& row = table[static_cast<std::size_t>(vsNo - 1)];
    const int sector = SectorFor(vsNo, angleDeg, slopeDeg, quadrantMode);
    const PartView& entry = row[static_cast<std::size_t>(sector)];
    if (entry.view >= 1) {
        view = entry.view;
        insertAngle = entry.angleDeg;
        return 1;
    }
    // In sector 0 the caller gets this view together with the result 0, and insertAngle stays as
    // it was.
    view = entry.view;
    if (sector == 0)
        return 0;
    // The test above guarantees sector is at least 1, so the index cannot go below the row. Sector
    // 3 without a view takes the entry of sector 2.
    const PartView& before = row[static_cast<std::size_t>(sector - 1)];
    view = before.view;
    insertAngle = before.angleDeg;
    return 1;
}

void DuctCore_ChooseSymbolName(const host::StringList& ductPara, const std::wstring& currentName,
                               int /*fittingNo*/, int vsNo, double angleDeg, int /*unused1*/,
                               int /*unused2*/, std::wstring& name)
{
    using namespace tarvo::duct;
    const int a = static_cast<int>(angleDeg);  // cut toward zero
    if (const wchar_t* prefix = ChooseSymbolPrefix(ductPara, currentName, vsNo, a))
        name = prefix;
    // The cut also applies to an incoming name no rule replaced, so an old counter after the
    // hyphen does not end up in front of the new one.
    const std::size_t hyphen = name.find(L'-');
    if (hyphen != std::wstring::npos)
        name.erase(hyphen);
    // When the search finds no free name its first candidate is used; without that either, the
    // bare prefix stays.
    const hostutil::BlockNameSearch search = hostutil::SearchFreeBlockName(name, kSymbolCounterWidth);
    if (search.freeName)
        name = *search.freeName;
    else if (!search.firstCandidate.empty())
        name = search.firstCandidate;
}

int DuctCore_SwapBranchSizes(int fittingNo, int vsNo, double angleDeg, host::StringList& ductPara)
{
    if ((fittingNo != 15 && fittingNo != 33) || (vsNo != 1 && vsNo != 2))
        return 0;
    // The angle is compared unfolded, which is why 360 is listed beside 0.
    for (const double axis : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        if (angleDeg == axis)
            return 0;
    }
    // Both values are read before either is written, so neither is lost. A pair with a missing
    // item is skipped without stopping the other pair, and the result is still 1.
    for (const auto& [first, second] : {std::pair{L"W1:", L"W2:"}, std::pair{L"H1:", L"H2:"}}) {
        std::wstring a;
        std::wstring b;
        // An item missing from the list has nothing to exchange with.
        if (DuctCore_GetParaValue(ductPara, first, a) != 0 ||
            DuctCore_GetParaValue(ductPara, second, b) != 0)
            continue;
        (void)DuctCore_SetParaValue(ductPara, first, b);
        (void)DuctCore_SetParaValue(ductPara, second, a);
    }
    return 1;
}
