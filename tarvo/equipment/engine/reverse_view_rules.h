// Which view and turn a pipe-side part takes when the palette's reverse button "反" turns it end
// for end: a row of the reverse table, the fixed turns of a part family (option REPLACE_DIR), or
// the paired view (1 and 2, 3 and 4, ...).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// A row of the reverse table: the view in use, the reversed view and the turn in degrees.
struct ReverseTableRow {
    int view = 0;
    int reversedView = 0;
    double turn = 0;
};

// The usable rows of the table text ("|"-separated, fewer than two fields passed over).
std::vector<ReverseTableRow> ParseReverseTable(const std::vector<std::vector<std::wstring>>& rows);

// The paired view: v + 1 for odd v, v - 1 for even v.
int PairedView(int view);

struct ReverseChoice {
    int view = 0;        // the view the part is drawn in now
    double angle = 0;    // degrees
};

// The view and angle of a part drawn in view with a fitting turned by fittingAngle, after the
// button changed to checked (or unchecked). family is the part family prefix ("RBL9", ...; empty
// for none); replaceDir whether option REPLACE_DIR holds "ON".
ReverseChoice ChooseReverse(int view, bool checked, double fittingAngle,
                            const std::vector<ReverseTableRow>& table, bool replaceDir,
                            const std::wstring& family);

}  // namespace tarvo::equipment
