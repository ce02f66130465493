// The size update of a rectangular double-line piece between its connection points.
#include "tarvo/duct/piece/piece_rebuild.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

// Redraws a rectangular double-line piece inside its existing block, so the piece keeps its object
// id. Everything the new drawing needs (connection points, piece data, height text, layer and
// colour) is gathered first; only then is the block emptied, given its marks again and drawn from
// a filled request. A piece that is not double-line or not rectangular returns 0 with nothing
// changed, while an unreadable reference or fewer than two connection points gives -1, also before
// any change.
int UpdatePieceSize(host::ObjectId piece, const wchar_t* jointPitch, int jointsFromEnd)
{
    if (!host::OpenForRead<host::BlockReference>(piece))
        return -1;
    if (!IsDoubleLinePiece(piece))
        return 0;
    host::ObjectId id = piece;
    std::vector<host::Point3d> points;
    // Stand-ins for missing marks (the length points, the insertion point) do not count.
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return -1;
    const RebuildPieceData data = ReadRebuildPieceData(piece);
    if (!data.rectangular)
        return 0;
    const std::wstring heightText = RebuildHeightText(data);
    std::wstring layer;
    int colour = -1;
    const bool layerRead = DuctCore_GetBlockLayerColor(piece, layer, colour) == 0;
    {
        // The write-open reference lives only in this inner scope, so it is released before the
        // block refresh opens the piece by its id.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        (void)DuctCore_ClearPieceBlock(reference.get());
        (void)DuctCore_AddPieceMarks(reference.get());
        DuctPieceRequest request;
        // The first two connection points serve both as the axis ends and as the measured ends, so
        // no separate measuring line enters here.
        FillRebuildRequest(request, data, heightText, points[0], points[1], points[0], points[1]);
        request.planWidth = host::WtoF(data.width);
        request.material = 0;  // the size update draws no material's seams
        request.layerSwitch = layerRead;
        request.layer = layer;
        // A null pitch leaves the request's own default text in place.
        if (jointPitch != nullptr)
            request.jointPitchText = std::wstring(jointPitch);
        request.jointsFromEnd = jointsFromEnd != 0;
        if (const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette())
            request.hatchPattern = palette->m_strHatchPattern;
        (void)DrawDuctPiece(*reference, request);
    }
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_UpdatePieceSize(host::ObjectId piece, const wchar_t* jointPitch, int jointsFromEnd)
{
    return tarvo::duct::UpdatePieceSize(piece, jointPitch, jointsFromEnd);
}
