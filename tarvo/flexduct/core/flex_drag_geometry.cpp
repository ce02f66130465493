// Geometry, drag and view operations of the flexible-duct route engine, on the duct engine's
// route geometry where the operation is the same.
#include "tarvo/flexduct/core/flex_drag_geometry.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/core/duct_view_record.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <memory>

// Supplies the route preview with its geometry and its drag entities. The crossing, rotation,
// arm-line and view operations hand over to the duct engine, with the fixed arm line taking its
// length from the shared flexible-duct state. The drag functions work on the preview list itself:
// one appends a piece and its line, another switches visibility between the last two entries.
host::Point3d& KDuctCore_IntersectLineWithQuad(host::Point3d& result,
                                               const host::Point3d& reference,
                                               const host::Point3d& c1, const host::Point3d& c2,
                                               const host::Point3d& c3, const host::Point3d& c4,
                                               const host::Point3d& start,
                                               const host::Point3d& end)
{
    DuctCore_IntersectLineWithQuad(result, reference, c1, c2, c3, c4, start, end);
    return result;
}

double KDuctCore_GetBlockRotation(host::ObjectId id)
{
    return DuctCore_GetBlockRotation(id);
}

void KDuctCore_UpdateArmLine(host::Line& line, double angleDeg, const host::Point3d& p1,
                             host::Point3d& p2, host::Point3d& p3, int flag)
{
    DuctCore_SetArmLine(line, angleDeg, p1, p2, p3, flag);
}

void KDuctCore_UpdateArmLineFixed(host::Line& line, double angleDeg, const host::Point3d& p1,
                                  host::Point3d& p2, host::Point3d& p3, int flag)
{
    // The length comes from the engine state at the time of the call, so symbolLength must be set
    // before; p3 is no longer the source of the distance, only an output.
    DuctCore_SetArmLineOfLength(line, angleDeg, p1, tarvo::duct::flex::KDuctEngine().symbolLength,
                                p2, p3, flag);
}

host::Entity* KDuctCore_MakeDragLine(const host::Point3d& p1, const host::Point3d& p2,
                                     dragdata* drag, CKDuctView& palette)
{
    if (drag == nullptr || drag->drag == nullptr)
        return nullptr;
    std::unique_ptr<host::BlockReference> piece;
    // The piece is made before anything is appended, so a failure here leaves the drag as it was,
    // without a line that lacks its piece.
    if (KDuctCore_CreatePieceBlock(piece) != 0 || piece == nullptr)
        return nullptr;
    // Both entities get the same tag: a preview tag of "A" gives "RT A".
    const std::wstring tag = L"RT " + palette.m_previewTag;
    (void)drag->drag->Append(piece.release(), tag.c_str());
    auto line = std::make_unique<host::Line>(p1, p2);
    // release() below empties the smart pointer, so the address is taken first. The caller
    // receives a pointer it does not own.
    host::Line* made = line.get();
    (void)drag->drag->Append(line.release(), tag.c_str());
    return made;
}

void KDuctCore_SwitchLastDragPiece(CDrag& drag, int flag)
{
    const int count = drag.Length();
    if (count < 2)
        return;
    // The two calls use opposite values, so one of the pair is enabled and the other disabled.
    // With five entries and flag set, index 4 is switched off and index 3 on. The pair is found by
    // position, so anything appended later shifts which entries are meant.
    drag.SetEntEnable(count - 1, flag != 0 ? 0 : 1);
    drag.SetEntEnable(count - 2, flag != 0 ? 1 : 0);
}

void KDuctCore_GetDragMode(const void* /*unused*/, int& single, int& second)
{
    // Any non-zero selection is reduced to 1, so callers cannot read from single which shape was
    // chosen.
    single = tarvo::duct::flex::KDuctEngine().startShapeSel != 0 ? 1 : 0;
    second = 0;
}

void KDuctCore_SetViewRecord(host::ViewParams& view)
{
    DuctCore_SetViewRecord(view);
}
