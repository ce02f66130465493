// The flexible-duct plan symbol sheet: each builder's reference appended at its cell's centre.
#include "tarvo/plansymbolsteps/flex_symbol_sheet.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_level_blocks.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_block.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"
#include "tarvo/plansymbolsteps/sheet_grid.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace tarvo::flexsheet {
namespace {

using plansheet::Turn;

// Distance between neighbouring cell centres, across and down. The loop multiplies it into each
// centre, and the grid handed to the label and page calls carries the same value, so the two must
// stay equal or the labels and frames no longer line up with the symbols.
constexpr double kPitch = 1000.0;
constexpr double kLabelHeight = 38.0;
// Directions each builder is tried at, in degrees. 200 is no multiple of 45, so it shows a symbol
// off both the axes and the diagonals. Four angles times two switch settings give the eight
// columns of a row.
constexpr std::array<double, 4> kAngles = {0.0, 45.0, 90.0, 200.0};

// The connection points a builder hands back (up to four).
using CellPoints = std::array<host::Point3d, 4>;
// One build of a row's builder: its switch (the shape program, or what the row names instead)
// and its shape given, at the point, along the angle.
using Build = std::function<int(std::unique_ptr<host::BlockReference>&, const host::Point3d&,
                                double, CellPoints&, int rect, int useShape)>;

// One builder: a row per shape, the switch off then on along it, each at the four angles.
struct Builder {
    std::wstring name;
    // Indexed by the useShape value of the loop, 0 or 1, so the word for the switch off must stand
    // first.
    std::array<const wchar_t*, 2> switchWords;
    // Returns the builder's status, which ends up in the cell. The callables in the table capture
    // nothing, so one build passes nothing on to the next except through the engine state.
    Build build;
};

constexpr std::array<const wchar_t*, 2> kHandOrGroups = {L"hand", L"groups"};

// Sizes of a reducing fitting, the route's symbol length and bend radius, the stand's part
// sizes; put back after.
class SheetState {
public:
    // The member initialiser copies the whole engine state before the body changes a field of it;
    // assigning m_saved after the changes would save the sheet's own values instead.
    SheetState() : m_saved(duct::flex::KDuctEngine())
    {
        auto& state = duct::flex::KDuctEngine();
        state.symbolLength = 200.0;
        state.bendRadius = 200;
        state.symbolScale = 1.0;
        // Each shown size is larger than its counterpart in current (400 and 300, 300 and 200, 250
        // and 200), which is what makes the fittings reducing ones in both shapes. Equal sets
        // would give fittings without a reduction.
        state.shown = {400, 300, 250};
        state.current = {300, 200, 200};
        // The stand's part sizes are kept as texts, not numbers.
        state.standDiameterText = L"250";
        state.standWidthText = L"300";
        state.standHeightText = L"500";
    }
    // Assigns the complete saved state, so fields that a builder changed while the sheet was drawn
    // go back too, not just the ones the constructor set.
    ~SheetState() { duct::flex::KDuctEngine() = m_saved; }
    // A copy would have a destructor of its own and write the saved state back a second time, at
    // whatever moment that copy ended.
    SheetState(const SheetState&) = delete;
    SheetState& operator=(const SheetState&) = delete;

private:
    duct::flex::KDuctEngineState m_saved;
};

// The order of the entries is the order of the rows: each entry takes two rows, round first and
// then rectangular. The 20 entries give 40 rows and 320 cells. The builders do not share one
// argument order, so each entry adapts its own call to the Build signature.
std::vector<Builder> Builders()
{
    std::vector<Builder> b;
    // The elbow takes two directions, the second a quarter turn on from the first. The sum is
    // passed as it is; the largest, from 200, is 290 and so still below a full turn.
    b.push_back({L"elbow", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeElbowSymbol(out, rect, 0, 1, at, a, a + 90.0, p[0], p[1],
                                                      sp, 0);
                 }});
    // The last argument follows the switch as well: it is 1 with the switch off and 2 with it on.
    b.push_back({L"hopper", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeHopperSymbol(out, rect, 0, 0, 1, at, a, p[0], p[1], sp, 0,
                                                       0, sp + 1);
                 }});
    // Here the switch is passed twice, once before the angle and once after the points, and the
    // angle comes before the insertion point. The elbow entry has these two the other way round.
    b.push_back({L"vertical elbow", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeVerticalElbowSymbol(out, rect, 0, 1, sp, a, at, p[0],
                                                              p[1], sp, 0);
                 }});
    b.push_back({L"offset", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeOffsetSymbol(out, rect, 0, 0, 1, at, a, p[0], p[1], sp, 0,
                                                       0);
                 }});
    // The switch goes in twice, as the fifth argument and again after the points; both must change
    // together for the row to show one variant at a time.
    b.push_back({L"transition", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeTransitionSymbol(out, rect, 0, 0, sp, at, a, p[0], p[1],
                                                           sp, 0, 0, 0);
                 }});
    b.push_back({L"joint",
                 {L"fixed", L"by size"},
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRouteJointSymbol(out, rect, 0, 0, at, a, p[0], p[1], sp,
                                                           0);
                 }});
    // A tee has three directions, the run at a and at 180 from it and the branch at 90, and so
    // fills three of the four points. The cell keeps the first two.
    b.push_back({L"riser tee down", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRiserDownTeeSymbol(out, rect, 0, 1, 1, at, a,
                                                             Turn(a, 180), Turn(a, 90), p[0], p[1],
                                                             p[2], sp, 0, 0, 0);
                 }});
    b.push_back({L"riser tee up", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRiserUpTeeSymbol(out, rect, 0, 1, 0, at, a, Turn(a, 180),
                                                           Turn(a, 90), p[0], p[1], p[2], sp, 0, 0,
                                                           0);
                 }});
    b.push_back({L"incline down", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeInclineDownElbowSymbol(out, rect, 0, 1, a, at, p[0], p[1],
                                                                 sp, 0, 0, 0, 0);
                 }});
    b.push_back({L"incline up", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeInclineUpElbowSymbol(out, rect, 0, 1, a, at, p[0], p[1],
                                                               sp, 0, 0, 0, 0);
                 }});
    // The 90-degree symbols have no shape program: the switch re-layers them by side.
    b.push_back({L"90 down",
                 {L"plain", L"sides"},
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_Make90DownElbowSymbol(out, rect, 0, 0, 1, 0, a, at, p[0],
                                                            p[1], sp);
                 }});
    b.push_back({L"90 up",
                 {L"plain", L"sides"},
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_Make90UpElbowSymbol(out, rect, 0, 0, 1, 0, a, at, p[0], p[1],
                                                          sp);
                 }});
    // The switch also forks the rectangular riser branch tee ("RBSTK", else "RBSTH").
    b.push_back({L"riser branch tee", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRouteTeeSymbol(out, rect, 0, sp, 1, 1, a, at, p[0], p[1],
                                                         p[2], sp, 0, 0);
                 }});
    b.push_back({L"riser elbow", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRouteElbowSymbol(out, rect, 0, 0, 1, 1, a, at, p[0], p[1],
                                                           sp, 0);
                 }});
    // The builder takes two points before the ones it writes, and the cell's centre is given for
    // both.
    b.push_back({L"45 elbow", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeRB45LSymbol(out, rect, 0, 0, 1, 0, 0, a, Turn(a, 180), at,
                                                      at, p[0], p[1], sp, 0, 0);
                 }});
    b.push_back({L"45 tee", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_Make45TeeSymbol(out, rect, 0, 0, 0, 1, 0, a, Turn(a, 180),
                                                      Turn(a, 90), at, p[0], p[1], p[2], sp, 0, 0);
                 }});
    b.push_back({L"xy elbow", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeXYElbowSymbol(out, rect, 0, 1, 0, 0, at, a, Turn(a, 180),
                                                        p[0], p[1], sp, 0);
                 }});
    // The stand has no shape program: the switch draws it at the part's size.
    b.push_back({L"stand",
                 {L"symbol", L"part"},
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     // The call below has no parameter for connection points, so the centre is put
                     // in all four beforehand and the cell's c1 and c2 both read as the insertion
                     // point.
                     p.fill(at);
                     // The switch comes before the shape here, the reverse of the other entries.
                     // Both are plain ints, so the compiler would accept them swapped.
                     return KDuctCore_MakeSymbolBlock(out, sp, rect, 0, 0, a, a, a, at);
                 }});
    // A rectangular tee is direct-fitted ("RBTH"), a round one plain ("RBT").
    b.push_back(
        {L"tee", kHandOrGroups, [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
             return KDuctCore_MakeTeeSymbolBlock(out, rect, rect, 1, at, a, Turn(a, 180),
                                                 Turn(a, 90), p[0], p[1], p[2], sp, 0,
                                                 rect == 1 ? 2 : 0, 0, 0);
         }});
    // The one fitting whose builder writes all four points, its arms a quarter turn apart. The
    // cell still records just the first two.
    b.push_back({L"cross", kHandOrGroups,
                 [](auto& out, const auto& at, double a, auto& p, int rect, int sp) {
                     return KDuctCore_MakeCrossSymbolBlock(out, rect, 0, 1, at, a, Turn(a, 90),
                                                           Turn(a, 180), Turn(a, 270), p[0], p[1],
                                                           p[2], p[3], sp, 0);
                 }});
    return b;
}

}  // namespace

host::Result<std::vector<FlexSymbolCell>> DrawFlexSymbolSheet(host::Database& db)
{
    // The first list names the layers to make sure of, the second those to show as well. This runs
    // before the working database is changed, so its early return has nothing to put back.
    if (auto failed = plansheet::AddSheetLayers(
            db,
            {&KXCONECT_LAYER, &KXHIDE_LAYER, &KXSLENDER_LAYER, &STANDPIPE_LAYER, &KXARRANGE_LAYER,
             &KXSHELTER_LAYER},
            {&KXHIDE_LAYER, &KXSLENDER_LAYER, &STANDPIPE_LAYER, &KXSHELTER_LAYER}))
        return *failed;
    // The builder calls carry no database argument, so db is made the working one while they run.
    // The earlier one is put back by hand, which means that every return added below this point
    // must do so too.
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(&db);
    // Unlike the working database, the engine state is put back by the destructor on every way out
    // from here, including the error return inside the loop.
    const SheetState state;
    std::vector<FlexSymbolCell> cells;
    std::vector<int> cellsPerRow;
    const plansheet::SheetGrid grid{kPitch, kLabelHeight};
    int row = 0;
    for (const Builder& builder : Builders()) {
        for (int rect : {0, 1}) {
            int column = 0;
            for (int useShape : {0, 1}) {
                for (double angle : kAngles) {
                    FlexSymbolCell cell;
                    // Gives labels such as "elbow round hand 0" or "stand rect part 200"; %g
                    // leaves out trailing zeros.
                    cell.label = host::Format(L"%s %s %s %g", builder.name.c_str(),
                                              rect == 1 ? L"rect" : L"round",
                                              builder.switchWords[useShape], angle);
                    // Rows run downward, hence the minus sign. For the rectangular elbow with the
                    // switch on at 90 degrees, row is 1 and column is 4 + 2 = 6, so the centre is
                    // (6000, -1000).
                    const host::Point3d centre(column * kPitch, -row * kPitch, 0);
                    std::unique_ptr<host::BlockReference> reference;
                    CellPoints points;
                    // The status is recorded and not tested: a builder that reports a failure
                    // still gets its cell and label, so the failure can be seen on the sheet and
                    // read from the result.
                    cell.status = builder.build(reference, centre, angle, points, rect, useShape);
                    cell.c1 = points[0];
                    cell.c2 = points[1];
                    // Model space is opened after the build has returned and goes out of scope
                    // with the iteration, so no builder runs while this function holds it open for
                    // writing.
                    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                    if (!space) {
                        host::SetWorkingDatabase(working);
                        return space.status();
                    }
                    // A builder may leave no reference. The cell then keeps its default object id,
                    // yet still takes its column, so the cells after it do not shift.
                    if (reference) {
                        auto placed = space->AppendEntity(std::move(reference));
                        if (placed)
                            cell.reference = *placed;
                    }
                    (void)plansheet::PlaceCellLabel(*space, grid, cell.label, row, column);
                    // The label has been placed by now; the move empties the cell, so nothing may
                    // read it after this.
                    cells.push_back(std::move(cell));
                    ++column;
                }
            }
            // One entry per row, in row order, as the page framing needs to know how far each row
            // reaches.
            cellsPerRow.push_back(column);
            ++row;
        }
    }
    (void)plansheet::FrameRowPages(db, grid, cellsPerRow);
    host::SetWorkingDatabase(working);
    return cells;
}

}  // namespace tarvo::flexsheet
