// The flexible-duct plan symbol sheet: each builder's reference appended at its cell's centre.
#include "tarvo/plansymbolsteps/flex_symbol_sheet.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/flex/kduct_state.h"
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

constexpr double kPitch = 1000.0;
constexpr double kLabelHeight = 38.0;
constexpr std::array<double, 4> kAngles = {0.0, 45.0, 90.0, 200.0};

using Build = std::function<int(std::unique_ptr<host::BlockReference>&, const host::Point3d&,
                                double, host::Point3d&, host::Point3d&)>;

struct Row {
    std::wstring label;
    Build build;
};

// Sizes of a reducing fitting, the route's symbol length and bend radius; put back after.
class SheetState {
public:
    SheetState() : m_saved(duct::flex::KDuctEngine())
    {
        auto& state = duct::flex::KDuctEngine();
        state.symbolLength = 200.0;
        state.bendRadius = 200;
        state.symbolScale = 1.0;
        state.shown = {400, 300, 250};
        state.current = {300, 200, 200};
    }
    ~SheetState() { duct::flex::KDuctEngine() = m_saved; }
    SheetState(const SheetState&) = delete;
    SheetState& operator=(const SheetState&) = delete;

private:
    duct::flex::KDuctEngineState m_saved;
};

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (int rect : {0, 1}) {
        const std::wstring shape = rect == 1 ? L"rect" : L"round";
        for (int useShape : {0, 1}) {
            const std::wstring how = useShape == 1 ? L"groups" : L"hand";
            const std::wstring tail = L" " + shape + L" " + how;
            rows.push_back(
                {L"elbow" + tail, [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                     return KDuctCore_MakeElbowSymbol(out, rect, 0, 1, at, a, a + 90.0, c1, c2,
                                                      useShape, 0);
                 }});
            rows.push_back(
                {L"hopper" + tail, [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                     return KDuctCore_MakeHopperSymbol(out, rect, 0, 0, 1, at, a, c1, c2, useShape,
                                                       0, 0, useShape + 1);
                 }});
            rows.push_back({L"vertical elbow" + tail,
                            [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                                return KDuctCore_MakeVerticalElbowSymbol(
                                    out, rect, 0, 1, useShape, a, at, c1, c2, useShape, 0);
                            }});
            rows.push_back(
                {L"offset" + tail, [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                     return KDuctCore_MakeOffsetSymbol(out, rect, 0, 0, 1, at, a, c1, c2, useShape,
                                                       0, 0);
                 }});
            rows.push_back({L"transition" + tail,
                            [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                                return KDuctCore_MakeTransitionSymbol(out, rect, 0, 0, useShape, at,
                                                                      a, c1, c2, useShape, 0, 0, 0);
                            }});
            rows.push_back({L"joint " + shape + (useShape == 1 ? L" by size" : L" fixed"),
                            [=](auto& out, const auto& at, double a, auto& c1, auto& c2) {
                                return KDuctCore_MakeRouteJointSymbol(out, rect, 0, 0, at, a, c1,
                                                                      c2, useShape, 0);
                            }});
        }
    }
    return rows;
}

}  // namespace

host::Result<std::vector<FlexSymbolCell>> DrawFlexSymbolSheet(host::Database& db)
{
    if (auto failed = plansheet::AddSheetLayers(
            db,
            {&KXCONECT_LAYER, &KXHIDE_LAYER, &KXSLENDER_LAYER, &STANDPIPE_LAYER, &KXARRANGE_LAYER,
             &KXSHELTER_LAYER},
            {&KXHIDE_LAYER, &KXSLENDER_LAYER, &STANDPIPE_LAYER, &KXSHELTER_LAYER}))
        return *failed;
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(&db);
    const SheetState state;
    std::vector<FlexSymbolCell> cells;
    std::vector<int> cellsPerRow;
    const plansheet::SheetGrid grid{kPitch, kLabelHeight};
    int row = 0;
    for (const Row& spec : Rows()) {
        int column = 0;
        for (double angle : kAngles) {
            FlexSymbolCell cell;
            cell.label = spec.label + host::Format(L" %g", angle);
            const host::Point3d centre(column * kPitch, -row * kPitch, 0);
            std::unique_ptr<host::BlockReference> reference;
            cell.status = spec.build(reference, centre, angle, cell.c1, cell.c2);
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            if (!space) {
                host::SetWorkingDatabase(working);
                return space.status();
            }
            if (reference) {
                auto placed = space->AppendEntity(std::move(reference));
                if (placed)
                    cell.reference = *placed;
            }
            (void)plansheet::PlaceCellLabel(*space, grid, cell.label, row, column);
            cells.push_back(std::move(cell));
            ++column;
        }
        cellsPerRow.push_back(column);
        ++row;
    }
    (void)plansheet::FrameRowPages(db, grid, cellsPerRow);
    host::SetWorkingDatabase(working);
    return cells;
}

}  // namespace tarvo::flexsheet
