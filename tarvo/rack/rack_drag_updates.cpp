// Drag-time updates of the rack preview.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <vector>

namespace tarvo::rack {

namespace {

// Keeps the preview's shared size state, notes what each slot will be committed as, and bends slot
// 0 while a route is dragged off a straight piece. On each sample the drag update works out the
// angle between piece and drag line, has the bend reshaped, names its definition and then records
// the slot. The record copies whatever the shared fitting state holds at that moment, so it is
// taken straight after the bend update, before other fitting work can change that state.
constexpr int kBlockCounterWidth = 4;

// The bend angle of the two directions, folded into 0 to 180.
double FoldedBend(double angle, double angle2)
{
    double d = std::fmod(angle + 180.0 - angle2, 360.0);
    // fmod keeps the sign of its dividend, so a negative remainder is lifted by a full turn first.
    // With -170 and 170 the sum is -160, which becomes 200 and folds to 160.
    if (d < 0.0)
        d += 360.0;
    // 0 means the drag runs straight on from the piece, 180 that it doubles back over it. Far end
    // at 0 and drag at 90 gives 90.
    return d > 180.0 ? 360.0 - d : d;
}

// Gives the reference's definition a fresh name with the prefix.
void RenameDefinition(host::Entity& entity, const wchar_t* prefix)
{
    auto* reference = dynamic_cast<host::BlockReference*>(&entity);
    if (reference == nullptr)
        return;
    // The name is copied out so that the block record is closed again before the rename.
    std::wstring oldName;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        oldName = block->Name();
    // A definition that already carries the prefix keeps its name, so further drag samples with
    // the same kind of bend do not rename it again.
    if (oldName.empty() || host::StartsWithCaseless(oldName, prefix))
        return;
    if (const auto name = hostutil::FreeBlockName(prefix, kBlockCounterWidth))
        (void)hostutil::RenameBlock(oldName, *name);
}

}  // namespace

void RackCore_GetSizeState(int& w1, int& h1, int& w2, int& h2)
{
    w1 = RackMainWidth;
    h1 = RackMainHeight;
    w2 = RackBranchWidth;
    h2 = RackBranchHeight;
}

void RackCore_SetSizeState(int w1, int h1, int w2, int h2)
{
    RackMainWidth = w1;
    RackMainHeight = h1;
    RackBranchWidth = w2;
    RackBranchHeight = h2;
}

void RackCore_RecordSlot(CDrag& drag, int slot, double level, double extent)
{
    if (slot < 0 || slot >= static_cast<int>(RackPieceTable.size()))
        return;
    RackPieceSlot& record = RackPieceTable[static_cast<std::size_t>(slot)];
    record.params = RackFittingParams;
    record.code = RackFittingCode;
    record.level = level;
    record.count = extent;
    // The record above is stored even when the drag has no entity for the slot; just the text is
    // skipped then.
    if (slot < drag.Length())
        drag.SetEntAttributes(slot, RackFittingTable.c_str());
}

int RackCore_DragBendFromPiece(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                               host::ObjectId piece)
{
    CDrag* drag = data.drag;
    host::Point3d s, e;
    if (drag == nullptr || drag->Length() < 1 || drag->At(0) == nullptr ||
        RuleComn_rootPoint(piece, s, e, false) != 0)
        return -1;
    const host::Point3d start = dragLine.Start();
    const host::Point3d current = dragLine.End();
    // The end farther from the drag start gives the piece's leg of the bend; at equal distances s
    // is taken.
    const host::Point3d far = start.DistanceTo(s) >= start.DistanceTo(e) ? s : e;
    int beam = 0, bend = 0;
    RackBendSlope slope;
    GetRackPanelValues(palette, {.beam = &beam,
                                 .bend = &bend,
                                 .slopeFreeBend = &slope.slopeFreeBend,
                                 .slopeAngle = &slope.slopeAngle});
    slope.slopeDirection = palette.slopeDirection;
    const bool section = CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
    const double angle = std::atan2(far.y - start.y, far.x - start.x) * 180.0 / 3.14159265358979;
    const double angle2 =
        std::atan2(current.y - start.y, current.x - start.x) * 180.0 / 3.14159265358979;
    const double d = FoldedBend(angle, angle2);
    const bool rightBend = d >= 89.0 && d <= 91.0;
    if (section && !rightBend)
        bend = beam = 2;
    {
        const RackCurrentSizeScope kept;
        std::vector<host::Point3d> points;
        (void)RackCore_UpdateBendPreview(drag->At(0), beam, bend, start, far, current, points,
                                         slope);
    }
    // The naming waits for the bend update because the plan case goes by the fitting table in
    // force after it.
    if (section)
        RenameDefinition(*drag->At(0), rightBend ? L"RBL" : L"RB45L");
    else if (RackFittingTable == LoadText(res::kTableRackUniversal))
        RenameDefinition(*drag->At(0), L"RB45L");
    RackCore_RecordSlot(*drag, 0, RackRouteLevel, 1.0);
    const int pieceDirection = RuleComn_getIntAngle(s, e);
    const int dragDirection = RuleComn_getIntAngle(start, current);
    // Opposite directions count as along the piece too, since the test is modulo 180: piece 90 and
    // drag 270 give 540, remainder 0.
    const bool alongPiece = (dragDirection - pieceDirection + 360) % 180 == 0;
    // The section test matters here: a section drag straight on had its bend kind forced to 2
    // above, and that must not keep the bend visible.
    drag->SetEntEnable(0, !alongPiece || (!section && bend >= 2) ? 1 : 0);
    return 0;
}

}  // namespace tarvo::rack
