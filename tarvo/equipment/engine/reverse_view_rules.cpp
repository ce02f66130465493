// Which view and turn a pipe-side part takes when it is turned end for end.
#include "tarvo/equipment/engine/reverse_view_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>

namespace tarvo::equipment {
namespace {

// Chooses the reversed view and the angle by falling precedence: the first table row of the view,
// then the family's fixed turns when the option is on and the view is 1 to 6, then the paired
// view. With the button unchecked the view still changes but the angle is the fitting's own. Sums
// of turn and fitting angle pass through BelowFullTurn, which takes one full turn off a value over
// 360.
double BelowFullTurn(double angle)
{
    return angle > 360 ? angle - 360 : angle;
}

struct FamilyTurn {
    double turn;
    int view;
};

// The fixed turns and views of REPLACE_DIR for views 1 to 6 (view 0: no entry).
std::array<FamilyTurn, 6> FamilyTurns(const std::wstring& family)
{
    if (family == L"RBL9")
        return {{{90, 2}, {270, 1}, {180, 6}, {180, 5}, {180, 4}, {180, 3}}};
    if (family == L"RBL4")
        return {{{135, 2}, {225, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    if (family == L"RBC")
        return {{{180, 2}, {180, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    // Also serves an empty or unlisted family; views 5 and 6 keep their view here and only turn.
    return {{{180, 2}, {180, 1}, {180, 4}, {180, 3}, {180, 5}, {180, 6}}};
}

}  // namespace

std::vector<ReverseTableRow> ParseReverseTable(const std::vector<std::vector<std::wstring>>& rows)
{
    std::vector<ReverseTableRow> table;
    for (const auto& row : rows) {
        if (row.size() < 2)
            continue;
        ReverseTableRow parsed;
        parsed.view = host::WtoI(host::Trim(row[0]));
        parsed.reversedView = host::WtoI(host::Trim(row[1]));
        parsed.turn = row.size() > 2 ? host::WtoF(host::Trim(row[2])) : 0;
        table.push_back(parsed);
    }
    return table;
}

int PairedView(int view)
{
    return view % 2 != 0 ? view + 1 : view - 1;
}

ReverseChoice ChooseReverse(int view, bool checked, double fittingAngle,
                            const std::vector<ReverseTableRow>& table, bool replaceDir,
                            const std::wstring& family)
{
    ReverseChoice choice{PairedView(view), fittingAngle};
    const ReverseTableRow* row = nullptr;
    for (const ReverseTableRow& candidate : table)
        if (candidate.view == view) {
            row = &candidate;
            break;
        }
    if (row != nullptr)
        choice.view = row->reversedView;
    if (checked) {
        // Without a row the parity of the new view decides: view 1 becomes 2 and turns 90, view 2
        // becomes 1 and turns 270. With the fitting at 300, view 1 gives 390, folded to 30.
        const double turn = row != nullptr ? row->turn : (choice.view % 2 != 0 ? 270 : 90);
        choice.angle = BelowFullTurn(turn + fittingAngle);
    }
    // The range test also guards the index into the six entries.
    if (replaceDir && row == nullptr && view >= 1 && view <= 6) {
        const FamilyTurn entry = FamilyTurns(family)[static_cast<std::size_t>(view - 1)];
        if (entry.view != 0) {
            choice.view = entry.view;
            choice.angle = checked ? BelowFullTurn(fittingAngle + entry.turn) : fittingAngle;
        }
    }
    return choice;
}

}  // namespace tarvo::equipment
