// The side views of LJD151 (types 5 and 6): the tee seen along its branches, the near branch's
// end in front. The far branch's opening and flange, the back wall's edges and the corner edges
// are dashed where the near branch's silhouette hides them and, by how the two branch ends
// overlap in height and in width, where up to three further closed outlines do; each such case
// is one row of a constexpr table.
#include "ductform/gen/tee/detail/three_part_view.h"
#include "ductform/gen/tee/detail/two_sided_tee.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace ductform::gen::tee::two_sided {
namespace {

// The points the clip outlines run through (type 5 coordinates).
enum class Pt : std::uint8_t {
    // Sec2 and Sec3 are the corners of the two branch openings; T or B is top or bottom, L the
    // inlet side and R the back wall side. GeometryOf sets them straight from the sizes, so they
    // can be read without asking Has.
    Sec2TL, Sec2BL, Sec2TR, Sec2BR, Sec3TL, Sec3BL, Sec3TR, Sec3BR,
    Top2, Bot2, Top3, Bot3,
    // Crossings of body edges with each other or with a level. One is left empty when its two
    // lines are parallel, so a reader has to ask Has before taking it.
    GA, GB, GC, GD, GE, GF, GG, GH, GI, GJ, GK, GL,
    // Keeps its place at the end: it sizes the point array in SideGeometry, which is indexed by
    // the enumerators.
    Count
};

// How branch 2's right edge stands to branch 3's: x2R = w2 against x3R = S3 + w3.
enum class XCase : std::uint8_t { Any, Less, Greater, Equal, NotEqual, LessOrEqual };

// The further tests some cases make on the points.
enum class Test : std::uint8_t {
    // Answers yes for any geometry, so a row that makes no test must keep its expected answer at
    // true; with false it could not be chosen.
    None,
    Top3RightOfGD,       // x of top3 > x of gD
    GENotRightOfBot3,    // x of gE <= x of bot3
    Bot3RightOfGG,       // x of bot3 > x of gG
    Flange2RightOf3,     // x of fl2TL > x of fl3TL
    Top2NotRightOfTop3,  // x of top2 <= x of top3
    Top3NotRightOfTop2,  // x of top3 <= x of top2
    GCNotRightOfFl2,     // x of gC <= x of fl2TL
    Top3RightAndLow,     // x of top3 > x of top2 and f2T < -h1
    Flange2TopOnMain,    // f2T >= -h1
    Sec3TopOffMain,      // y of sec3TL differs from h1
    Sec3BottomOnMain,    // -h1 <= y of sec3BL
    Sec3TopOnMain,       // -h1 <= y of sec3TL
    GKNotRightOfSec2BR,  // x of gK <= x of sec2BR
};

// The height tests that choose a case, in the order each view and width relation tries them.
enum class Heights : std::uint8_t {
    // The comparisons are strict, so flanges that just touch count neither as below nor as above.
    // With f2T equal to f3B the later tests are tried instead, and the narrow orders end at
    // Otherwise.
    Flange2BelowFlange3,   // f2T < f3B
    Flange2AboveFlange3,   // f2B > f3T
    Top2InFlange3Bottom3,  // f2T > f3B and f3B > f2B
    Top2OverTop3,          // f2T > f3T and f2B < f3T
    Top2InsideFlange3,     // f2T < f3T and f2T > f3B
    Bottom2InsideFlange3,  // f2B < f3T and f3B < f2B
    Flange2RightOf3,       // x of fl2TL > x of fl3TL
    Otherwise,
};

// A point list of fixed size, so that the case table can be constexpr. The longest outline in the
// table uses all ten places; a longer one needs a larger array. A count of 0 means that there is
// nothing to clip.
struct Outline {
    std::array<Pt, 10> at{};
    std::uint8_t count = 0;
};

// The points are joined in the order given and the last one back to the first, so their order is
// the shape. As the table is constexpr, an eleventh point stops the build instead of writing past
// the array.
constexpr Outline O(std::initializer_list<Pt> points)
{
    Outline o;
    for (Pt p : points)
        o.at[o.count++] = p;
    return o;
}

// One clip case: the view, whether branch 2 is the wider (type 5: W2 >= W3; type 6: W2 > W3),
// the height test that holds, the x relation and up to two further tests (with the answer they
// must give), whether "N8" is clipped too, and the outlines "N11", "N12", "N13".
struct ClipCase {
    // The table rows fill these members by position, so a new member or a changed order has to be
    // carried through all rows.
    std::uint8_t type = 5;
    bool wide = false;
    Heights heights = Heights::Otherwise;
    XCase x = XCase::Any;
    Test test1 = Test::None;
    // False picks the row when the test fails. The second type 5 row uses it as the counterpart of
    // the first. A missing crossing also answers no, so that second row is taken when GD does not
    // exist.
    bool answer1 = true;
    Test test2 = Test::None;
    bool answer2 = true;
    // The back wall's edges are left out of the case outlines unless a row asks for them here.
    // SideView drops the request again when the back wall is degenerate.
    bool alsoN8 = false;
    // Empty outlines are skipped. A row with three empty ones is still a found case: it says that
    // the near branch's silhouette and flange are enough.
    Outline n11, n12, n13;
};

using enum Pt;
using H = Heights;
using X = XCase;
using T = Test;

// The height tests of each view and width relation, in the order they are tried.
struct HeightOrder {
    // One entry is needed for each pair of view and width relation. FindClipCase returns null for
    // a pair that is not listed.
    std::uint8_t type;
    bool wide;
    // Unused places are filled with Otherwise. It holds for any geometry and ends the search, so a
    // second one is not reached.
    std::array<Heights, 6> order;
};
// The order decides wherever two tests hold at once. With f2T = 300, f2B = -300, f3T = 200 and f3B
// = -200, both Top2InFlange3Bottom3 and Top2OverTop3 hold, and the first one listed wins. For a
// flange 2 lying wholly within flange 3, the wide orders of types 5 and 6 choose differently,
// because they try the top and bottom tests in opposite order.
constexpr std::array kHeightOrders{
    HeightOrder{5, false, {H::Flange2BelowFlange3, H::Flange2AboveFlange3, H::Top2InFlange3Bottom3,
                           H::Top2OverTop3, H::Otherwise, H::Otherwise}},
    HeightOrder{5, true, {H::Flange2BelowFlange3, H::Flange2AboveFlange3, H::Top2InsideFlange3,
                          H::Bottom2InsideFlange3, H::Flange2RightOf3, H::Otherwise}},
    HeightOrder{6, true, {H::Flange2AboveFlange3, H::Flange2BelowFlange3, H::Bottom2InsideFlange3,
                          H::Top2InsideFlange3, H::Otherwise, H::Otherwise}},
    HeightOrder{6, false, {H::Flange2BelowFlange3, H::Flange2AboveFlange3, H::Top2InFlange3Bottom3,
                           H::Top2OverTop3, H::Otherwise, H::Otherwise}},
};

// clang-format off
constexpr ClipCase kClipCases[] = {
    // ---- type 5, W2 < W3 ----
    {5, false, H::Flange2BelowFlange3, X::Less, T::Top3RightOfGD, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TL, Top3, Top2, Bot2, Sec2BL, Sec2BR, Sec3BR, Sec3TR}), {}},
    {5, false, H::Flange2BelowFlange3, X::Less, T::Top3RightOfGD, false, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec2TR, Sec2TL, Top2, Bot2, Sec2BL, Sec2BR, Sec3BR}),
     O({Sec3TL, GD, Sec2TR, Sec2BR, Sec3BR, Sec3TR})},
    {5, false, H::Flange2BelowFlange3, X::Greater, T::None, true, T::None, true, true,
     O({Sec3TL, Top3, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3TR}), {}, {}},
    {5, false, H::Flange2BelowFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}, {}},
    {5, false, H::Flange2AboveFlange3, X::Greater, T::None, true, T::None, true, true,
     O({Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec2TL, Top2}),
     O({Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec2TL, Top2}), {}},
    {5, false, H::Flange2AboveFlange3, X::Less, T::GENotRightOfBot3, true, T::Bot3RightOfGG, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Top2, Bot2, Sec2BL, Sec2BR, GF, Sec3BL, Sec3BR, Sec3TR, GD, Top3}), {}},
    {5, false, H::Flange2AboveFlange3, X::Less, T::GENotRightOfBot3, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec2TL, Top2, Bot2, GE, GF, Sec3BL, Sec3BR, Sec3TR, Sec2BL}), {}},
    {5, false, H::Flange2AboveFlange3, X::Less, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec2BL, Bot2, Bot3, Sec3BL, Sec3BR}),
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Bot2, Bot3, Sec3BL, Sec3BR}), {}},
    {5, false, H::Flange2AboveFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2BR, Sec2BL, Bot2}),
     O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2BR, Sec2TR, Sec2TL, Top2}), {}},
    {5, false, H::Top2InFlange3Bottom3, X::NotEqual, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}},
    {5, false, H::Top2InFlange3Bottom3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}, {}},
    {5, false, H::Top2OverTop3, X::NotEqual, T::Top2NotRightOfTop3, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec2BL, Bot2, Bot3, Sec3BL, Sec3BR, Sec2BR}), {}},
    {5, false, H::Top2OverTop3, X::NotEqual, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR}), {}},
    {5, false, H::Top2OverTop3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR}), {}, {}},
    {5, false, H::Otherwise, X::LessOrEqual, T::None, true, T::None, true, false,
     O({Sec3TR, Sec3TL, Top3, Bot3, Sec3BL, Sec3BR}), {}, {}},
    {5, false, H::Otherwise, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec3TL, Top3, Sec2TL, Sec2TR}),
     O({Sec2TL, Top2, Bot2, GH, Sec3BR, Sec2BR, Sec2TR})},
    // ---- type 5, W2 >= W3 ----
    {5, true, H::Flange2BelowFlange3, X::Greater, T::GCNotRightOfFl2, true, T::Top3RightAndLow, true, true,
     O({Sec3TL, Top3, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3TR}),
     O({Top2, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3TR, Sec3TL, Top3}), {}},
    {5, true, H::Flange2BelowFlange3, X::Greater, T::GCNotRightOfFl2, true, T::None, true, true,
     O({Sec3TL, Top3, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3TR}), {}, {}},
    {5, true, H::Flange2BelowFlange3, X::Greater, T::None, true, T::None, true, true,
     O({Sec3TL, GC, Sec2TR, Sec3TR}), {}, {}},
    {5, true, H::Flange2BelowFlange3, X::Less, T::Flange2TopOnMain, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec3BR, Sec2BR, Sec2BL, Bot2, Top2, Sec2TL, Sec2TR}),
     O({Sec3TL, Sec3TR, Sec3BR, Sec2BR, Top3})},
    {5, true, H::Flange2BelowFlange3, X::Less, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TL, Sec3TR, Sec3BR, Sec2BR, Sec2BL, Bot2, Top2, Top3}), {}},
    {5, true, H::Flange2BelowFlange3, X::Equal, T::Flange2TopOnMain, true, T::None, true, false,
     O({Sec3TL, Top3, Top2, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3TR}),
     O({Sec2TL, Top2, Bot2, Sec2BL, Sec2BR, Sec2TR}), {}},
    {5, true, H::Flange2BelowFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TL, Top3, Top2, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3TR}),
     O({Top2, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3TR, Sec3TL, Top3}), {}},
    {5, true, H::Flange2AboveFlange3, X::Any, T::None, true, T::None, true, false, {}, {}, {}},
    {5, true, H::Top2InsideFlange3, X::Any, T::Flange2RightOf3, true, T::None, true, false,
     O({Sec3TL, Top3, Top2, Sec2TL, Sec2TR, Sec3TR}), {}, {}},
    {5, true, H::Top2InsideFlange3, X::Less, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec3TL, Top3, Bot3, Sec3BL, Sec3BR}), {}},
    {5, true, H::Top2InsideFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR, Sec3BL, GA, Sec3TL}), {}, {}},
    {5, true, H::Top2InsideFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TR, Sec3TL, GA, Sec3BL, Sec3BR}), {}, {}},
    {5, true, H::Bottom2InsideFlange3, X::Any, T::Flange2RightOf3, true, T::None, true, false,
     O({Sec3TL, Top3, Top2, Sec2TL, Sec2TR, Sec3TR}), {}, {}},
    {5, true, H::Bottom2InsideFlange3, X::Less, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec3TL, Top3, Bot3, Sec3BL, Sec3BR}), {}},
    {5, true, H::Bottom2InsideFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec2BR, Sec3BR, Sec3BL, Bot3, Bot2, Sec2BL}), {}, {}},
    {5, true, H::Bottom2InsideFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec2BR, Sec3TR, Sec3BR, Sec3BL, Bot3, Bot2, Sec2BL}), {}, {}},
    {5, true, H::Flange2RightOf3, X::Any, T::Sec3TopOffMain, true, T::None, true, false,
     O({GB, Sec3TL, Top3, Top2}), {}, {}},
    {5, true, H::Flange2RightOf3, X::Any, T::None, true, T::None, true, false, {}, {}, {}},
    {5, true, H::Otherwise, X::Less, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec3BR, Sec2BR, Sec2BL, Bot2, Top2, Sec2TL, Sec2TR}),
     O({Top2, Top3, Sec3TL, Sec3TR, Sec3BR, Sec3BL, Bot3, Bot2})},
    {5, true, H::Otherwise, X::Greater, T::Sec3TopOffMain, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR, Sec3BL, GA, Sec3TL}), {}, {}},
    {5, true, H::Otherwise, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR}), O({Sec3BL, Bot3, Sec2BR, Sec3BR}), {}},
    {5, true, H::Otherwise, X::Equal, T::None, true, T::None, true, false, {}, {}, {}},
    // ---- type 6, W2 > W3 ----
    {6, true, H::Flange2AboveFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}, {}},
    {6, true, H::Flange2AboveFlange3, X::Less, T::None, true, T::None, true, true,
     O({Sec2TL, Sec2TR, Sec3TR, Sec3TL, Top3, Top2}), {}, {}},
    {6, true, H::Flange2AboveFlange3, X::Greater, T::Top3NotRightOfTop2, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Bot3, Sec3BL, Sec3TL}), {}},
    {6, true, H::Flange2AboveFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec2TR, Sec2TL, Top2, Bot2, Bot3, Sec3BL, Sec3TL}), {}},
    {6, true, H::Flange2BelowFlange3, X::Less, T::None, true, T::None, true, true,
     O({Sec3BL, Sec3BR, Sec2BR, Sec2BL, Bot2, Bot3}), {}, {}},
    {6, true, H::Flange2BelowFlange3, X::Greater, T::Sec3BottomOnMain, true, T::None, true, false,
     O({Sec3TR, Sec3BR, Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR}), {}, {}},
    {6, true, H::Flange2BelowFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec2TR, Sec2BR, Sec2BL, GL, Sec3BR, Sec3TR}), O({Top3, Top2, GI, Sec2TR, Sec2BR, Sec3BR, Sec3BL, Bot3}), {}},
    {6, true, H::Flange2BelowFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3BL, Bot3}), {}, {}},
    {6, true, H::Bottom2InsideFlange3, X::NotEqual, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}},
    {6, true, H::Bottom2InsideFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), {}, {}},
    {6, true, H::Top2InsideFlange3, X::Greater, T::Top3NotRightOfTop2, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TL, Top3, Bot3, Bot2, Sec2BL, Sec2BR, Sec3BR, Sec3BL}), {}},
    {6, true, H::Top2InsideFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec2TL, Top2, Bot2, Sec2BL, Sec2BR, Sec2TR}), {}},
    {6, true, H::Top2InsideFlange3, X::Less, T::None, true, T::None, true, false,
     O({Sec2BL, Bot2, Top2, Sec2TL, Sec2TR, Sec3TR, Sec3BR, Sec2BR}), {}, {}},
    {6, true, H::Top2InsideFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec2TL, Top2, Bot2, Sec2BL, Sec2BR, Sec2TR}), {}, {}},
    {6, true, H::Otherwise, X::LessOrEqual, T::GKNotRightOfSec2BR, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), O({Sec3BR, Sec3BL, GK, Sec2BR}), {}},
    {6, true, H::Otherwise, X::LessOrEqual, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), O({Sec3BL, GF, Sec3BR}), {}},
    {6, true, H::Otherwise, X::Greater, T::Top3NotRightOfTop2, true, T::None, true, false,
     O({Sec2TL, GI, Sec2TR}), O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}),
     O({Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec3BR})},
    {6, true, H::Otherwise, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2TL, Top2, Top3, Sec3TL}), O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), {}},
    // ---- type 6, W2 <= W3 ----
    {6, false, H::Flange2BelowFlange3, X::Less, T::Top2NotRightOfTop3, true, T::None, true, true,
     O({Bot2, Sec2BL, Sec2BR, Sec3BR, Sec3BL, Bot3}), {}, {}},
    {6, false, H::Flange2BelowFlange3, X::Less, T::Sec3BottomOnMain, true, T::None, true, true,
     O({Bot3, Bot2, Sec2BL, Sec2BR, Sec3BR, Sec3BL}), O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec3TL}), {}},
    {6, false, H::Flange2BelowFlange3, X::Less, T::None, true, T::None, true, true,
     O({GH, Sec3BR, Sec2BR, Sec2BL}), O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec3TL}), {}},
    {6, false, H::Flange2BelowFlange3, X::Greater, T::Sec3BottomOnMain, true, T::None, true, false,
     O({Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3TR, Sec3BR}),
     O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec3TR}), {}},
    {6, false, H::Flange2BelowFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3TR, Sec3BR}),
     O({Top3, Top2, GI, Sec2TR, Sec2BR, Sec3BR, Sec3BL, Bot3}), {}},
    {6, false, H::Flange2BelowFlange3, X::Equal, T::Sec3BottomOnMain, true, T::None, true, false,
     O({Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR, Sec3BR, Sec3BL}), O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR}), {}},
    {6, false, H::Flange2BelowFlange3, X::Equal, T::None, true, T::None, true, false,
     O({GH, Sec3BR, Sec2TR, Sec2BR, Sec2BL}), O({Top3, Top2, GB, Sec3TL, Sec3BL, Bot3}), {}},
    {6, false, H::Flange2AboveFlange3, X::Less, T::Top2NotRightOfTop3, true, T::None, true, true,
     O({Sec2TL, Top2, Bot2, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2TR}), {}, {}},
    {6, false, H::Flange2AboveFlange3, X::Less, T::None, true, T::None, true, true,
     O({Sec2TL, GJ, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2TR}), O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec3TL}), {}},
    {6, false, H::Flange2AboveFlange3, X::Greater, T::Sec3TopOnMain, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Top3, Sec3TL, Sec3TR, Sec3BR, Bot3}),
     O({Sec2TL, Sec2TR, Sec2BR, Sec3BR, Top2})},
    {6, false, H::Flange2AboveFlange3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Top3, Top2, Sec2TL, Sec2TR, Sec2BR, Sec3BR, Sec3BL, Bot3}), {}},
    {6, false, H::Flange2AboveFlange3, X::Equal, T::Sec3TopOnMain, true, T::None, true, false,
     O({Sec2TL, Sec2TR, Sec2BR, Sec3TR, GB}), O({Top3, Sec3TL, Sec3TR, Sec3BR, Sec3BL, Bot3}), {}},
    {6, false, H::Flange2AboveFlange3, X::Equal, T::None, true, T::None, true, false,
     O({Sec2TL, Sec2TR, Sec2BR, Sec3TR, GB}), O({Top3, Top2, Sec2TL, Sec2TR, Sec2BR, Sec3TR, Sec3BR, Sec3BL, Bot3}), {}},
    {6, false, H::Top2InFlange3Bottom3, X::Less, T::Top2NotRightOfTop3, true, T::None, true, true,
     O({Top2, Bot2, Sec2BL, Sec2BR, Sec3BR, Sec3TR, Sec3TL, Top3}), {}, {}},
    {6, false, H::Top2InFlange3Bottom3, X::Less, T::None, true, T::None, true, true,
     O({Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec3BR}), O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec3TL}), {}},
    {6, false, H::Top2InFlange3Bottom3, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec3BR, Sec3BL, Bot3, Bot2, Sec2BL, Sec2BR, Sec2TR}),
     O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec3TR}), {}},
    {6, false, H::Top2InFlange3Bottom3, X::Equal, T::None, true, T::None, true, false,
     O({Sec3BL, Sec3BR, Sec2BR, Sec2BL, Bot2, Bot3}), O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR}), {}},
    {6, false, H::Top2OverTop3, X::Less, T::Top2NotRightOfTop3, true, T::None, true, true,
     O({Sec2TL, Top2, Top3, Sec3TL, Sec3TR, Sec2TR}), {}, {}},
    {6, false, H::Top2OverTop3, X::Less, T::None, true, T::None, true, true,
     O({Sec2TL, Top2, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2TR}), O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR}), {}},
    {6, false, H::Top2OverTop3, X::Greater, T::None, true, T::None, true, false,
     O({Top2, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec2TL}),
     O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec3TR}), {}},
    {6, false, H::Top2OverTop3, X::Equal, T::None, true, T::None, true, false,
     O({Sec2TL, Top2, Top3, Bot3, Sec3BL, Sec3BR, Sec2TR}), O({Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec3TL}), {}},
    {6, false, H::Otherwise, X::Less, T::Top2NotRightOfTop3, true, T::None, true, false,
     O({Sec2TL, Top2, Bot2, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2TR}), {}, {}},
    {6, false, H::Otherwise, X::Less, T::None, true, T::None, true, false,
     O({Sec2TL, Top2, Top3, Bot3, Sec3BL, Sec3BR, Sec3TR, Sec2TR}), O({Sec3TR, Sec3TL, Top3, Bot3, Sec3BL, Sec3BR}), {}},
    {6, false, H::Otherwise, X::Greater, T::None, true, T::None, true, false,
     O({Sec3TR, Sec2TR, Sec2BR, Sec3BR}), O({Sec3TL, Top3, Bot3, Sec3BL, Sec3BR, Sec2BR, Sec2TR, Sec3TR}), {}},
    {6, false, H::Otherwise, X::Equal, T::None, true, T::None, true, false, {}, {}, {}},
};
// clang-format on

// The points and comparisons of one side view, in type 5 coordinates.
struct SideGeometry {
    // Indexed by Pt. The openings and corner starts are filled for any sizes, while a crossing
    // stays empty when its lines are parallel.
    std::array<std::optional<ArmXy>, static_cast<std::size_t>(Pt::Count)> at{};
    // The flange edges f2T to f3B are heights and the other values are x positions, except h1,
    // which puts the main duct's top and bottom at h1 and -h1.
    double f2T = 0, f2B = 0, f3T = 0, f3B = 0, x2R = 0, x3R = 0, fl2TLx = 0, fl3TLx = 0, h1 = 0;

    // Takes the optional's value without a check, so a crossing may be read only after Has has
    // said yes.
    ArmXy operator[](Pt p) const { return *at[static_cast<std::size_t>(p)]; }
    bool Has(Pt p) const { return at[static_cast<std::size_t>(p)].has_value(); }
};

// The crossing of the line through a and b with the line through c and d; none when parallel.
std::optional<ArmXy> Cross(ArmXy a, ArmXy b, ArmXy c, ArmXy d)
{
    // Both lines are written as a start point and a direction, and t is the position along a-b.
    // They are endless lines, so the crossing can lie outside both segments.
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    // The cross product of the directions is zero for parallel lines and for a line of no length.
    // The comparison is exact, so nearly parallel lines still give a crossing, which may be far
    // away.
    if (den == 0.0)
        return std::nullopt;
    // For a = (0, 0), b = (10, 10), c = (0, 5) and d = (1, 5), den is -10 and t is (0 - 5) / -10 =
    // 0.5, which gives (5, 5).
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    return ArmXy{a.x + t * rx, a.y + t * ry};
}

// The level is passed to Cross as the line through (0, y) and (1, y), so a level line through a
// and b gives no crossing, even when it lies at y itself.
std::optional<ArmXy> CrossLevel(ArmXy a, ArmXy b, double y)
{
    return Cross(a, b, {0.0, y}, {1.0, y});
}

// Works in three steps that must keep their order: corner points from the sizes, then flange edges
// and comparison values, then crossings, which read the results of the first two. It uses type 5
// coordinates for both views.
SideGeometry GeometryOf(const TeeSizes& z)
{
    SideGeometry g;
    const double w2 = z.w2(), w3 = z.w3(), h1 = z.h1();
    // Takes an optional, so that the result of Cross can be stored as it comes and a missing
    // crossing simply stays empty.
    const auto set = [&](Pt p, std::optional<ArmXy> v) { g.at[static_cast<std::size_t>(p)] = v; };
    set(Pt::Sec2TL, ArmXy{-w2, z.Z2 + z.h2()});
    set(Pt::Sec2BL, ArmXy{-w2, z.Z2 - z.h2()});
    set(Pt::Sec2TR, ArmXy{w2, z.Z2 + z.h2()});
    set(Pt::Sec2BR, ArmXy{w2, z.Z2 - z.h2()});
    set(Pt::Sec3TL, ArmXy{z.S3 - w3, z.Z3 + z.h3()});
    set(Pt::Sec3BL, ArmXy{z.S3 - w3, z.Z3 - z.h3()});
    set(Pt::Sec3TR, ArmXy{z.S3 + w3, z.Z3 + z.h3()});
    set(Pt::Sec3BR, ArmXy{z.S3 + w3, z.Z3 - z.h3()});
    set(Pt::Top2, ArmXy{-w2 - z.R2, h1});
    set(Pt::Bot2, ArmXy{-w2 - z.R2, -h1});
    set(Pt::Top3, ArmXy{z.S3 - w3 - z.R3, h1});
    set(Pt::Bot3, ArmXy{z.S3 - w3 - z.R3, -h1});
    // The flange stands out beyond the opening on both sides. With Z2 = 50, h2() = 100 and F2 = 30
    // the top edge is at 180 and the bottom edge at -80.
    g.f2T = z.Z2 + z.h2() + z.F2;
    g.f2B = z.Z2 - z.h2() - z.F2;
    g.f3T = z.Z3 + z.h3() + z.F3;
    g.f3B = z.Z3 - z.h3() - z.F3;
    g.x2R = w2;
    g.x3R = z.S3 + w3;
    g.fl2TLx = -w2 - z.F2;
    g.fl3TLx = z.S3 - w3 - z.F3;
    g.h1 = h1;
    // Reads back points already stored in g without a check. Only openings and corner starts are
    // asked for here, and these were set above; building one crossing from another would need a
    // Has test first.
    const auto p = [&](Pt q) { return g[q]; };
    set(Pt::GA, CrossLevel(p(Pt::Sec3TL), p(Pt::Top3), z.Z3 - z.h3()));
    set(Pt::GB, CrossLevel(p(Pt::Sec2TL), p(Pt::Top2), z.Z3 + z.h3()));
    set(Pt::GC, CrossLevel(p(Pt::Sec3TL), p(Pt::Top3), g.f2T));
    set(Pt::GD, Cross(p(Pt::Sec3TL), p(Pt::Top3), p(Pt::Sec2TR), p(Pt::Sec3TR)));
    set(Pt::GE, CrossLevel(p(Pt::Sec2BR), p(Pt::Sec3BR), -h1));
    set(Pt::GF, Cross(p(Pt::Sec3BL), p(Pt::Bot3), p(Pt::Sec2BR), p(Pt::Sec3BR)));
    set(Pt::GG, CrossLevel(p(Pt::Sec2TR), p(Pt::Sec3TR), -h1));
    set(Pt::GH, CrossLevel(p(Pt::Sec2BL), p(Pt::Bot2), z.Z3 - z.h3()));
    set(Pt::GI, Cross(p(Pt::Sec2TL), p(Pt::Top2), p(Pt::Sec2TR), p(Pt::Sec3TR)));
    set(Pt::GJ, Cross(p(Pt::Sec2TL), p(Pt::Top2), p(Pt::Sec3TL), p(Pt::Top3)));
    set(Pt::GK, CrossLevel(p(Pt::Sec3BL), p(Pt::Bot3), z.Z2 - z.h2()));
    set(Pt::GL, Cross(p(Pt::Sec2BL), p(Pt::Bot2), p(Pt::Sec2BR), p(Pt::Sec3BR)));
    return g;
}

// Each test looks at the flange edges, not at the openings. Several tests can hold for the same
// sizes, so a result has meaning only together with the order in kHeightOrders.
bool HeightsHold(Heights h, const SideGeometry& g)
{
    switch (h) {
        case H::Flange2BelowFlange3:
            return g.f2T < g.f3B;
        case H::Flange2AboveFlange3:
            return g.f2B > g.f3T;
        case H::Top2InFlange3Bottom3:
            // Flange 3's bottom edge lies strictly within flange 2's height. Flange 2 may also
            // reach over flange 3's top, and then Top2OverTop3 holds as well.
            return g.f2T > g.f3B && g.f3B > g.f2B;
        case H::Top2OverTop3:
            return g.f2T > g.f3T && g.f2B < g.f3T;
        case H::Top2InsideFlange3:
            // Says nothing about flange 2's bottom. With flange 2 from -130 to 130 and flange 3
            // from -230 to 230, this test and Bottom2InsideFlange3 both hold.
            return g.f2T < g.f3T && g.f2T > g.f3B;
        case H::Bottom2InsideFlange3:
            return g.f2B < g.f3T && g.f3B < g.f2B;
        case H::Flange2RightOf3:
            return g.fl2TLx > g.fl3TLx;
        case H::Otherwise:
            return true;
    }
    return false;
}

// Compares the right edges of the openings, without their flanges. These are the ends of the back
// wall, so the relation also tells which way the wall leans in this view.
bool XHolds(XCase x, const SideGeometry& g)
{
    switch (x) {
        case X::Any:
            return true;
        case X::Less:
            return g.x2R < g.x3R;
        case X::Greater:
            return g.x2R > g.x3R;
        case X::Equal:
            // An exact comparison. With w2() = 200, S3 = 50 and w3() = 150 both edges are at 200
            // and the Equal rows apply; the smallest rounding difference leads to the Less or
            // Greater rows instead.
            return g.x2R == g.x3R;
        case X::NotEqual:
            return g.x2R != g.x3R;
        case X::LessOrEqual:
            return g.x2R <= g.x3R;
    }
    return false;
}

// A test on a crossing point that does not exist (parallel lines) answers no.
bool TestHolds(Test t, const SideGeometry& g)
{
    // Takes the point unchecked, which is why the tests on crossings ask Has first and rely on &&
    // to stop before this is called.
    const auto x = [&](Pt p) { return g[p].x; };
    const auto both = [&](Pt a, Pt b) { return g.Has(a) && g.Has(b); };
    switch (t) {
        case T::None:
            return true;
        case T::Top3RightOfGD:
            return both(Top3, GD) && x(Top3) > x(GD);
        case T::GENotRightOfBot3:
            return both(GE, Bot3) && x(GE) <= x(Bot3);
        case T::Bot3RightOfGG:
            return both(Bot3, GG) && x(Bot3) > x(GG);
        case T::Flange2RightOf3:
            return g.fl2TLx > g.fl3TLx;
        case T::Top2NotRightOfTop3:
            return x(Top2) <= x(Top3);
        case T::Top3NotRightOfTop2:
            return x(Top3) <= x(Top2);
        case T::GCNotRightOfFl2:
            return g.Has(GC) && x(GC) <= g.fl2TLx;
        case T::Top3RightAndLow:
            // The second half asks whether flange 2 lies wholly below the main duct. With h1 = 150
            // this needs f2T under -150.
            return x(Top3) > x(Top2) && g.f2T < -g.h1;
        case T::Flange2TopOnMain:
            return g.f2T >= -g.h1;
        case T::Sec3TopOffMain:
            // At equal height the outlines of the rows that use this test have nothing to enclose
            // or cannot be built: GB falls on Top2, level with Sec3TL and Top3, and the edge from
            // Sec3TL to Top3 is level, so GA does not exist.
            return g[Sec3TL].y != g.h1;
        case T::Sec3BottomOnMain:
            return -g.h1 <= g[Sec3BL].y;
        case T::Sec3TopOnMain:
            return -g.h1 <= g[Sec3TL].y;
        case T::GKNotRightOfSec2BR:
            // GK lies on branch 3's lower corner edge at the height of branch 2's bottom. When
            // that edge is level there is no GK, and the row that draws through it is passed over.
            return g.Has(GK) && x(GK) <= x(Sec2BR);
    }
    return false;
}

// The clip case of the view for the geometry: the first row whose tests all hold, within the
// first height test of the view's order that holds. Null when no row fits.
const ClipCase* FindClipCase(std::uint32_t type, const SideGeometry& g, bool wide)
{
    // Narrows down in two stages: the first height test that holds fixes the group of rows, then
    // the table is searched from the top for the first row of that group whose other conditions
    // fit.
    for (const HeightOrder& order : kHeightOrders) {
        if (order.type != type || order.wide != wide)
            continue;
        for (Heights h : order.order) {
            if (!HeightsHold(h, g))
                continue;
            // Rows with a further test must stand above the row of the same group that has none,
            // as that one accepts whatever is left. For type 5 with W2 < W3, flange 2 from -130 to
            // 130, flange 3 from -230 to 230, x2R = 100 and x3R = 300, the height order ends at
            // Otherwise and the LessOrEqual row is taken.
            for (const ClipCase& c : kClipCases) {
                if (c.type == type && c.wide == wide && c.heights == h && XHolds(c.x, g) &&
                    TestHolds(c.test1, g) == c.answer1 && TestHolds(c.test2, g) == c.answer2)
                    return &c;
            }
            // Later height tests are not tried once one has held, so each group of rows has to
            // cover its x relations by itself.
            return nullptr;
        }
    }
    return nullptr;
}

// The closed clip outline through the case's points; null for an empty outline or a crossing
// point that does not exist.
KXGroup* CaseOutline(ItemPool& items, GroupPool& groups, const wchar_t* name, const Outline& o,
                     const SideGeometry& g)
{
    // Not a failure: many rows leave their second or third outline empty, and SideView's dash
    // passes over a null outline.
    if (o.count == 0)
        return nullptr;
    std::vector<ArmXy> corners;
    for (std::uint8_t i = 0; i < o.count; ++i) {
        // One missing crossing drops the whole outline, since joining the remaining points would
        // enclose a different area. The case's other outlines are still used.
        if (!g.Has(o.at[i]))
            return nullptr;
        corners.push_back(g[o.at[i]]);
    }
    return Closed(items, groups, name, corners);
}

// Exact, as it serves to find a back wall edge of no length. Points a rounding error apart count
// as different.
bool Same(ArmXy a, ArmXy b)
{
    return a.x == b.x && a.y == b.y;
}

// The signed area of the polygon through the corners.
double Area(const std::vector<ArmXy>& corners)
{
    // Adds the cross product of each corner with the next. For (0, 0), (4, 0), (4, 3), (0, 3) the
    // terms are 0, 12, 12 and 0, so the area is 12. It is positive for counter-clockwise corners
    // and negative for clockwise ones, and 0 for an empty list.
    double twice = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const ArmXy& a = corners[i];
        // The remainder leads from the last corner back to the first, so callers do not repeat the
        // starting point.
        const ArmXy& b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

}  // namespace

// Valid row numbers for the functions below run from 0 to one less than this count.
int ClipCaseCount() noexcept
{
    return static_cast<int>(std::size(kClipCases));
}

// Gives the row that SideView would use for these sizes without drawing anything, and -1 for
// another type or when no row fits. The number is a place in the table, so inserting or moving
// rows changes it.
int ClipCaseOf(std::uint32_t type, const TeeSizes& z) noexcept
{
    if (type != 5 && type != 6)
        return -1;
    // Equal widths fall on different sides: W2 = W3 = 400 is wide for type 5 and not for type 6.
    // SideView repeats this expression, and the two must stay alike or the row reported here would
    // not be the one drawn.
    const bool wide = type == 5 ? z.W2 >= z.W3 : z.W2 > z.W3;
    const ClipCase* c = FindClipCase(type, GeometryOf(z), wide);
    // FindClipCase returns a pointer into kClipCases itself, not to a copy, which makes the
    // subtraction a valid row number.
    return c != nullptr ? static_cast<int>(c - kClipCases) : -1;
}

// Counts the outlines the row lists. SideView can clip with fewer, because an outline through a
// missing crossing is dropped. A row number out of range gives 0.
int ClipCaseOutlines(int row) noexcept
{
    if (row < 0 || row >= ClipCaseCount())
        return 0;
    const ClipCase& c = kClipCases[row];
    return (c.n11.count > 0 ? 1 : 0) + (c.n12.count > 0 ? 1 : 0) + (c.n13.count > 0 ? 1 : 0);
}

// Tells what the row asks for, false when the number is out of range. SideView ignores the request
// if an edge of the back wall has no length.
bool ClipCaseClipsBackWall(int row) noexcept
{
    return row >= 0 && row < ClipCaseCount() && kClipCases[row].alsoN8;
}

// Builds all outlines in full, picks the clip case, dashes the hidden parts one outline after
// another, then joins the drawing with its mask and connection points. Both types share the
// coordinates of type 5 up to the last step, where type 6 is mirrored.
KXGroup* SideView(std::uint32_t type, const TeeSizes& z)
{
    ItemPool items;
    GroupPool groups;
    const SideGeometry g = GeometryOf(z);
    const double h1 = z.h1();
    const ArmXy s2TL = g[Sec2TL], s2BL = g[Sec2BL], s2TR = g[Sec2TR], s2BR = g[Sec2BR];
    const ArmXy s3TL = g[Sec3TL], s3BL = g[Sec3BL], s3TR = g[Sec3TR], s3BR = g[Sec3BR];
    const ArmXy top2 = g[Top2], bot2 = g[Bot2], top3 = g[Top3], bot3 = g[Bot3];
    const ArmXy f2TL{-z.w2() - z.F2, g.f2T}, f2BL{-z.w2() - z.F2, g.f2B};
    const ArmXy f2TR{z.w2() + z.F2, g.f2T}, f2BR{z.w2() + z.F2, g.f2B};
    const ArmXy f3TL{g.fl3TLx, g.f3T}, f3BL{g.fl3TLx, g.f3B};
    const ArmXy f3TR{z.S3 + z.w3() + z.F3, g.f3T}, f3BR{z.S3 + z.w3() + z.F3, g.f3B};
    // The main duct's collar is measured from the corner that starts first from the inlet.
    const bool twoFirst = top3.x > top2.x;
    const ArmXy kT = twoFirst ? top2 : top3;
    const ArmXy kB = twoFirst ? bot2 : bot3;
    // With w2() = 200 and R2 = 100 branch 2's corner starts at -300; with S3 = 150, w3() = 150 and
    // R3 = 100 branch 3's starts at -100. Branch 2's is first, and for L1 = 100 the main end lies
    // at -400.
    const double xE = kT.x - z.L1;
    const ArmXy endT{xE, h1}, endB{xE, -h1};
    // When both corners start at the same x, the edges between them have no length. They are then
    // kept out of the dashing as well as out of the drawing.
    const bool cornersApart = top2.x != top3.x;
    // One shared corner is enough to drop the whole back wall: n8 is neither dashed nor drawn, and
    // the mask is built in a simpler way below.
    const bool degenerate = Same(s2TR, s3TR) || Same(s2BR, s3BR);

    // The drawing's groups take the style the caller left, except the joint line.
    KXGroup* n1 = Closed(items, groups, L"N1", {f2TL, f2BL, f2BR, f2TR});
    KXGroup* n2 = Closed(items, groups, L"N2", {s2TL, s2BL, s2BR, s2TR});
    KXGroup* n3 = Closed(items, groups, L"N3", {f3TL, f3BL, f3BR, f3TR});
    KXGroup* n4 = Closed(items, groups, L"N4", {s3TL, s3BL, s3BR, s3TR});
    KXGroup* n5 = Runs(items, groups, L"N5", {{top2, top3}, {bot2, bot3}});
    KXGroup* n6 = Runs(items, groups, L"N6", {{s2TL, top2}, {s2BL, bot2}});
    KXGroup* n7 = Runs(items, groups, L"N7", {{s3TL, top3}, {s3BL, bot3}});
    KXGroup* n8 = Runs(items, groups, L"N8", {{s2TR, s3TR}, {s2BR, s3BR}});
    // The main duct's end with its flange line and collar edges. It is not a target of any dash
    // call below, so it stays fully visible in both views.
    KXGroup* n9 = Runs(items, groups, L"N9",
                       {{{xE, h1 + z.F1}, {xE, -h1 - z.F1}}, {kT, endT}, {kB, endB}});
    // The style holds for what is made after the call, so only the joint line may stand between
    // this call and the next. Moving other groups in between would change their line style.
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n109 = Runs(items, groups, L"N109", {{{xE + z.F1, h1}, {xE + z.F1, -h1}}});
    KXSetDrawStyle(L"R", L"M");
    n9 = groups.Keep(JoinPresent(groups, {n9, n109}));

    // The silhouette of the near branch: its opening, its corner edges and the main duct out to
    // the inlet end, closed into one outline. The near branch is branch 2 in type 5 and branch 3
    // in type 6.
    const KXGroup* n10 = type == 5 ? Closed(items, groups, L"N10",
                                            {s2TL, top2, endT, endB, bot2, s2BL, s2BR, s2TR})
                                   : Closed(items, groups, L"N10",
                                            {s3TL, top3, endT, endB, bot3, s3BL, s3BR, s3TR});
    const bool wide = type == 5 ? z.W2 >= z.W3 : z.W2 > z.W3;
    const ClipCase* clipCase = FindClipCase(type, g, wide);
    const KXGroup* n11 = nullptr;
    const KXGroup* n12 = nullptr;
    const KXGroup* n13 = nullptr;
    bool alsoN8 = false;
    if (clipCase != nullptr) {
        // Any of the three can come back null, either because the row leaves it empty or because
        // one of its crossings does not exist.
        n11 = CaseOutline(items, groups, L"N11", clipCase->n11, g);
        n12 = CaseOutline(items, groups, L"N12", clipCase->n12, g);
        n13 = CaseOutline(items, groups, L"N13", clipCase->n13, g);
        alsoN8 = clipCase->alsoN8 && !degenerate;
    }
    // Takes the addresses of the local group pointers, so each call works on the current value of
    // n1 to n8 and the join below reads the same variables. A null outline or a null target is
    // skipped.
    const auto dash = [&](std::initializer_list<KXGroup**> targets, const KXGroup* outline) {
        if (outline == nullptr)
            return;
        for (KXGroup** target : targets) {
            if (target != nullptr)
                Dash(groups, *target, outline);
        }
    };
    // Stands for a group that is left out, so that conditions can be written inside the target
    // lists.
    KXGroup** none = nullptr;
    // The near branch's own opening and flange are in none of the lists of its view: n1 and n2
    // stay whole for type 5, n3 and n4 for type 6.
    if (type == 5) {
        // Branch 3, behind, is hidden by branch 2's silhouette and the case's outlines.
        dash({&n3, &n4, cornersApart ? &n5 : none, &n7, degenerate ? none : &n8}, n10);
        dash({&n3, &n4, &n7, alsoN8 ? &n8 : none}, n11);
        // The edges between the corner starts are clipped by this outline only when the near
        // branch's corner starts first from the inlet. Type 6 asks the same with the two branches
        // exchanged.
        dash({&n3, &n4, top3.x > top2.x ? &n5 : none, &n7, alsoN8 ? &n8 : none}, n12);
        dash({&n3, &n4}, n13);
        // The near flange also covers its own branch's corner edges, so n6 is a target here
        // although the other outlines of this view leave it alone.
        dash({&n3, &n4, cornersApart ? &n5 : none, &n6, &n7, degenerate ? none : &n8}, n1);
    } else {
        // Branch 2, behind, is hidden by branch 3's silhouette and the case's outlines.
        dash({&n1, &n2, &n6, &n7, degenerate ? none : &n8}, n10);
        dash({&n1, &n2, &n6, alsoN8 ? &n8 : none}, n11);
        dash({&n1, &n2, top2.x > top3.x ? &n5 : none, &n6, alsoN8 ? &n8 : none}, n12);
        dash({&n1, &n2}, n13);
        // Flange 3 stands in front of everything but branch 3's own opening and the main end, so
        // both pairs of corner edges are clipped by it.
        dash({&n1, &n2, cornersApart ? &n5 : none, &n6, &n7, degenerate ? none : &n8}, n3);
    }
    // Joined only after the dashing is done, so the groups go in with their hidden parts already
    // treated. Left-out groups are passed as null to keep the list in one piece.
    KXGroup* drawing = JoinMade(groups,
                                {n1, n2, n3, n4, cornersApart ? n5 : nullptr, n6, n7,
                                 degenerate ? nullptr : n8, n9},
                                kMeanOutline);

    // The masking outline. With a degenerate back wall it is the main end alone, open towards
    // the branches; otherwise the boundary of the union of the main end, both flange outlines,
    // the main duct between the corner starts, the two corner faces and the back wall.
    KXGroup* mask = nullptr;
    // With a corner of the two openings shared, the back wall face has an edge of no length, so
    // the union of faces is not attempted.
    if (degenerate) {
        mask = Runs(items, groups, L"N3", {{endT, endB}, {endT, kT}, {endB, kB}});
    } else {
        const std::vector<std::vector<ArmXy>> parts{
            {endT, endB, kB, kT},
            {f2TL, f2BL, f2BR, f2TR},
            {f3TL, f3BL, f3BR, f3TR},
            {top2, top3, bot3, bot2},
            {s2TL, s2BL, bot2, top2},
            {top3, bot3, s3BL, s3TL},
            {s2BR, s2TR, s3TR, s3BR},
        };
        std::vector<const KXGroup*> outlines;
        for (const std::vector<ArmXy>& part : parts) {
            // Flat parts are left out of the union. The piece between the corner starts has no
            // area when both start at the same x, and a corner face has none when its radius is 0.
            // The absolute value is needed because the parts run in different directions, and the
            // limit grows with the square of ProjectFactor(), as an area does.
            if (std::fabs(Area(part)) > 1e-6 * ProjectFactor() * ProjectFactor())
                outlines.push_back(Closed(items, groups, L"Nryo", part));
        }
        mask = UnionBoundary(outlines, groups);
    }
    if (drawing == nullptr)
        return nullptr;
    // Sizes so far apart that the union's pieces do not close leave the view without a mask.
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    // One connection point for each end: the middle of the main end at half height, then the
    // centres of branch 2's and branch 3's openings. For type 6 they are still unmirrored here.
    const std::array<std::array<double, 2>, 3> at{{{xE, 0.0}, {0.0, z.Z2}, {z.S3, z.Z3}}};
    KXGroup* points = PointGroups(at, items, groups);
    if (points == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    // Mirrored last, on the joined list, so that drawing, mask and connection points turn over
    // together and branch 3's centre moves from x = S3 to -S3. Mirroring earlier would break the
    // clipping, which compares type 5 coordinates.
    if (type == 6)
        FinishGroup(TypeRelation::MirrorY, list);
    return list;
}

}  // namespace ductform::gen::tee::two_sided
