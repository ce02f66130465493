// Section names of plan route symbols by prefix, view letter, link type and direction.
#include "tarvo/duct/core/section_symbol_name.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/text.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace {

// One view letter and whole-degree direction; letter 0 for no or another view.
struct SectionSymbolView {
    wchar_t letter;
    int angle;
};

// Reduces the view to values that can be compared with the table cells. Text that is not exactly
// one letter from A to D gives letter 0, which no table holds, so such a view finds no cell.
SectionSymbolView SectionSymbolViewOf(std::wstring_view viewLetter, double angleDeg)
{
    wchar_t letter = 0;
    if (viewLetter.size() == 1) {
        const wchar_t c = viewLetter[0];
        const wchar_t upper = (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
        if (upper >= L'A' && upper <= L'D')
            letter = upper;
    }
    // Rounding comes before the wrap, so that 359.6 becomes 360 and then 0 and still meets the
    // 0-degree cells.
    const int angle = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(angleDeg)));
    return {letter, angle};
}

bool PlanNameBeginsWithOneOf(std::wstring_view name, std::initializer_list<std::wstring_view> prefixes)
{
    for (std::wstring_view prefix : prefixes)
        if (host::StartsWithCaseless(name, prefix))
            return true;
    return false;
}

// Views A and C are tested against the first pair of angles, B and D against the second, since the
// two pairs of views look along directions 90 degrees apart. Without a view letter the answer is
// false.
bool IsSectionCellAlongView(const SectionSymbolView& view, int angleAC1, int angleAC2, int angleBD1, int angleBD2)
{
    if (view.letter == L'A' || view.letter == L'C')
        return view.angle == angleAC1 || view.angle == angleAC2;
    if (view.letter == L'B' || view.letter == L'D')
        return view.angle == angleBD1 || view.angle == angleBD2;
    return false;
}

// The eight cells of the incline and riser tables, in column order, each 'U' or 'D'.
constexpr std::array<SectionSymbolView, 8> kEightCellColumns{{
    {L'A', 270}, {L'A', 90}, {L'B', 0}, {L'B', 180}, {L'C', 270}, {L'C', 90}, {L'D', 0}, {L'D', 180},
}};

struct SectionEightCellRow {
    int linkType;
    std::wstring_view cells;
};

// The character at an index answers for the column at that index, so the strings and the column
// list must keep the same order. Link type 6 in view B at 0 degrees is column 2, a D, which gives
// RBSLD.
constexpr std::array<SectionEightCellRow, 4> kInclineRows{{
    {6, L"DUDUUDUD"}, {5, L"UDUDDUDU"}, {4, L"DUDUUDUD"}, {3, L"UDUDDUDU"},
}};

// Same columns as the incline rows, but only link types 3 and 4 have a row; any other type gives
// no cell.
constexpr std::array<SectionEightCellRow, 2> kRiserRows{{
    {3, L"UDUDDUDU"}, {4, L"DUUDUDDU"},
}};

// Elbow table: per link type and view, the cells at 0, 90, 180 and 270.
struct SectionElbowRow {
    int linkType;
    wchar_t letter;
    std::wstring_view cells;
};

// The cells are indexed by angle / 90: link type 2 in view A at 270 degrees reads index 3 of UDDU,
// a U.
constexpr std::array<SectionElbowRow, 8> kElbowRows{{
    {2, L'A', L"UDDU"}, {2, L'B', L"UUDD"}, {2, L'C', L"DUUD"}, {2, L'D', L"DDUU"},
    {1, L'A', L"DDUU"}, {1, L'B', L"UDDU"}, {1, L'C', L"UUDD"}, {1, L'D', L"DUUD"},
}};

// Has three outcomes: up, down, or none when the link type has no row or the view and angle no
// column. The callers give none a name of its own, so it must not be merged with down.
template <std::size_t N>
std::optional<bool> SectionEightCellIsUp(const std::array<SectionEightCellRow, N>& rows, int linkType,
                                  const SectionSymbolView& view)
{
    for (const SectionEightCellRow& row : rows) {
        if (row.linkType != linkType)
            continue;
        for (std::size_t i = 0; i < kEightCellColumns.size(); ++i)
            if (kEightCellColumns[i].letter == view.letter && kEightCellColumns[i].angle == view.angle)
                return row.cells[i] == L'U';
    }
    return std::nullopt;
}

std::optional<bool> SectionElbowIsUp(int linkType, const SectionSymbolView& view)
{
    // Without this test the integer division below would take 45 degrees for the 0-degree cell.
    // With the angle in 0 to 359 the index stays within 0 to 3.
    if (view.angle % 90 != 0)
        return std::nullopt;
    for (const SectionElbowRow& row : kElbowRows)
        if (row.linkType == linkType && row.letter == view.letter)
            return row.cells[static_cast<std::size_t>(view.angle / 90)] == L'U';
    return std::nullopt;
}

std::wstring SectionNameWithSuffix(std::wstring_view prefix, std::wstring_view suffix)
{
    std::wstring result(prefix);
    result += suffix;
    return result;
}

}  // namespace

void GetSectionSymbolName(std::wstring_view planName, std::wstring_view ownName,
                          std::wstring_view viewLetter, int linkType, double angleDeg,
                          std::wstring& name)
{
    // Emptied before the plan name is read, so planName and ownName must not be views of the
    // string passed as name.
    name.clear();
    // The suffix keeps its dash: RBL-200-3 gives -200-3. Each prefix tested below has its only
    // dash at the end, so it has to match the whole text before the first dash. RBL- therefore
    // does not catch RBL4-200, and the order of the branches does not affect the result.
    const std::size_t dash = planName.find(L'-');
    const std::wstring_view suffix =
        dash == std::wstring_view::npos ? std::wstring_view() : planName.substr(dash);
    const SectionSymbolView view = SectionSymbolViewOf(viewLetter, angleDeg);

    if (PlanNameBeginsWithOneOf(planName, {L"RB90L-", L"RBSLU-", L"RBSLD-", L"RB90LU-", L"RB90LD-",
                                   L"RBSL9-"})) {
        // With no cell the symbol becomes the plain elbow RBL instead of an up or down form.
        const std::optional<bool> up = SectionEightCellIsUp(kInclineRows, linkType, view);
        name = SectionNameWithSuffix(!up ? L"RBL" : (*up ? L"RBSLU" : L"RBSLD"), suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RBL-", L"RBL9-"})) {
        // Unlike the incline case, a missing cell counts as down here, so an unknown view or link
        // type gives RBSLD.
        name = SectionNameWithSuffix(SectionElbowIsUp(linkType, view).value_or(false) ? L"RBSLU" : L"RBSLD", suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RB45L-"})) {
        name = SectionNameWithSuffix(L"RBL4", suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RBL4-"})) {
        name = SectionNameWithSuffix(L"RB45L", suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RBT-", L"RBT9-"})) {
        name = SectionNameWithSuffix(L"RBST9", suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RBSTU-", L"RBSTD-", L"RBST9-"})) {
        // Takes views A and C at 0 and 180 and views B and D at 90 and 270, just the right angles
        // the riser columns leave out. Link type 3 in view A gives RBT9 at 0 degrees, but reads
        // column 1, a D, at 90 and gives RBSTD.
        if (linkType >= 3 && linkType <= 6 && IsSectionCellAlongView(view, 0, 180, 90, 270)) {
            name = SectionNameWithSuffix(L"RBT9", suffix);
        } else {
            // Link types 5 and 6 can get here but have no riser row, so they end as RBST9, as does
            // a view without a letter.
            const std::optional<bool> up = SectionEightCellIsUp(kRiserRows, linkType, view);
            name = SectionNameWithSuffix(!up ? L"RBST9" : (*up ? L"RBSTU" : L"RBSTD"), suffix);
        }
    } else if (PlanNameBeginsWithOneOf(planName, {L"RB45T-"})) {
        name = SectionNameWithSuffix(L"RBT4", suffix);
    } else if (PlanNameBeginsWithOneOf(planName, {L"RT-", L"RTM-"})) {
        // A route piece seen end-on in the section becomes a stand symbol.
        if (IsSectionCellAlongView(view, 90, 270, 0, 180))
            name = SectionNameWithSuffix(L"RBS", suffix);
        else if (viewLetter.empty() && !host::StartsWithCaseless(ownName, L"RBS-"))
            name = SectionNameWithSuffix(L"RBS", suffix);
        else
            name = planName;
    } else if (PlanNameBeginsWithOneOf(planName, {L"RBS-"})) {
        // The reverse of the end-on case, whatever the view: RBS-5 becomes RTM-5.
        name = SectionNameWithSuffix(L"RTM", suffix);
    } else {
        name = planName;
    }
}
