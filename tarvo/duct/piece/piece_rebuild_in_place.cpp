// The in-place redraws: a piece rebuilt inside its own block along a new axis.
#include "tarvo/duct/piece/piece_rebuild.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/duct/piece/size_text.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <string>

namespace tarvo::duct {
namespace {

// The layers whose texts the in-block erase keeps in a rebuilt piece.
bool IsKeptAnnotationLayer(const std::wstring& layer)
{
    // These layers matter only when RebuildRouteLineBlock is asked to keep annotations; otherwise
    // their texts are erased with the rest.
    return layer == KXANNOSIZE_LAYER || layer == KXANNOFL_LAYER ||
           layer == KXANNOVARIOUS_LAYER || layer == KXRTSIGN_LAYER;
}

void AppendMarkPoint(host::BlockRecord& block, const std::wstring& layer, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)block.AppendEntity(std::move(point));
}

// The reference moved to the axis's start and its block emptied (annotation texts kept when
// asked), then the axis copy with its connection points at both ends and its length points at a
// and b, all relative to the start. The axis length as returned; -1 when the block cannot be
// opened.
double RebuildRouteLineBlock(host::BlockReference& reference, const host::Line& axis,
                             const host::Point3d& a, const host::Point3d& b,
                             bool keepAnnotations)
{
    // Everything written below is measured from this point, so the reference must stand on it for
    // the block to show in the right place.
    const host::Point3d s = axis.Start();
    (void)reference.SetPosition(s);
    // The members below are written as world offsets from the start: a turned reference would
    // turn them again.
    (void)reference.SetRotationRad(0.0);
    // A distance is not negative, so -1.0 cannot be mistaken for a length; both callers test for a
    // value below 0.
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return -1.0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // An entity that cannot be opened is passed over and stays in the block.
        if (entity && !(keepAnnotations && IsKeptAnnotationLayer(entity->Layer())))
            (void)entity->Erase();
    }
    const host::Point3d origin;
    // An axis from (1000, 500) to (4000, 500) becomes a line from (0, 0) to (3000, 0), and a
    // length point at (1200, 500) is written at (200, 0).
    const host::Point3d far = origin + (axis.End() - s);
    auto line = std::make_unique<host::Line>(origin, far);
    (void)line->SetLayer(axis.Layer());
    (void)block->AppendEntity(std::move(line));
    AppendMarkPoint(*block, KXCONECT_LAYER, origin);
    AppendMarkPoint(*block, KXCONECT_LAYER, far);
    AppendMarkPoint(*block, KXLENGTH_LAYER, origin + (a - s));
    AppendMarkPoint(*block, KXLENGTH_LAYER, origin + (b - s));
    // Measured over the whole axis, not over the span between the length points.
    return ReturnedLength(axis.Start().DistanceTo(axis.End()));
}

// The width shown of a double-line piece redrawn in place.
double RouteMarkWidth(const RebuildPieceData& data, const host::Point3d& a,
                      const host::Point3d& b)
{
    // A round piece shows its diameter from every side, so none of the section rules below apply
    // to it.
    if (!data.rectangular)
        return host::WtoF(data.diameter);
    const DuctRouteState& route = DuctEngine().route;
    // Outside a section drawing, or while a fitting is being inserted, the piece is seen from
    // above and the stored width is right.
    if (DuctEngine().FittingInsertActive != 0 || !InSectionDocument())
        return host::WtoF(data.width);
    // In a section the depth is shown, unless the section is flipped and the axis runs vertically;
    // only then do the letter and angle decide.
    if (route.SectionFlip == 0 || !IsVerticalAxis(a, b))
        return host::WtoF(data.depth);
    const std::wstring& letter = data.sectionLetter;
    // Without a stored angle the letter alone decides: B and D show the width, the others the
    // depth.
    if (!data.doubleLineAngle)
        return host::WtoF(letter == L"B" || letter == L"D" ? data.width : data.depth);
    double alpha = *data.doubleLineAngle;
    // For letter F the angle is taken relative to the route's base angle: 30 with a base of 90
    // gives -60, folded to 300 below.
    if (letter == L"F")
        alpha -= route.BaseAngle;
    alpha = std::fmod(std::fmod(alpha, 360.0) + 360.0, 360.0);
    return host::WtoF(VerticalAxisWidth(letter, data.single != 0, alpha, data));
}

}  // namespace

int ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* axis, host::Point3d a,
                          host::Point3d b, int flexibleArgument, double* length)
{
    // Tested before the axis, so a flexible-duct piece reaches its twin even with a null axis, and
    // the twin's result is returned unchanged.
    if (IsFlexibleTwinPiece(piece))
        return HandToReplaceRouteMarkBlockTwin(piece, axis, a, b, flexibleArgument, length);
    if (axis == nullptr)
        return -1;
    // Read before the block is cleared, because the new drawing is made entirely from these
    // values.
    const RebuildPieceData data = ReadRebuildPieceData(piece);
    const std::wstring heightText = RebuildHeightText(data);
    std::wstring layer;
    int colour = -1;
    (void)DuctCore_GetBlockLayerColor(piece, layer, colour);

    // During a drawing-scale change the piece's run, crossing gaps and notes are taken first: the
    // drawing below places its notes from the remembered ones, and the run is carried back after
    // it (the gaps cut again as wide as the new scale makes them).
    const bool carryRun = tarvo::scaleChangeRunning != 0;
    tarvo::routeedit::RoutePieceSnapshot carried;
    host::ObjectIdList crossings;
    if (carryRun) {
        (void)tarvo::rebuild::BuildRouteRunOutline(piece, carried, crossings, 2);
        (void)BuildRouteSizeNoteText(piece, 2, tarvo::routeedit::SavedNotes(), 2);
    }
    {
        // The braces close the reference before the notes and gaps are put back, since that step
        // works on the piece by its id.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        (void)reference->SetPosition(axis->Start());
        (void)DuctCore_ClearPieceBlock(reference.get());
        (void)DuctCore_AddPieceMarks(reference.get());

        // The order is fixed: the reference is moved, its block cleared and fresh marks added, and
        // only then is the piece drawn into it.
        DuctPieceRequest request;
        FillRebuildRequest(request, data, heightText, axis->Start(), axis->End(), a, b);
        // May differ from the width text: in a section drawing the piece can be drawn as wide as
        // its depth while the text still names the stored width.
        request.planWidth = RouteMarkWidth(data, a, b);
        request.layerSwitch = true;
        request.layer = layer;
        request.hatchPattern = data.hatch;
        request.slope = data.slope;
        // A failed drawing ends the redraw here, and the caller's length is left unwritten.
        if (DrawDuctPiece(*reference, request) != 0)
            return -1;
    }
    if (length != nullptr)
        *length = ReturnedLength(axis->Start().DistanceTo(axis->End()));
    if (carryRun) {
        // The switch is shared, so its earlier value is remembered and put back instead of 0; a
        // caller that had already set it keeps its setting.
        const int keptSymbols = tarvo::routeedit::KeepRouteSymbolsOnErase;
        tarvo::routeedit::KeepRouteSymbolsOnErase = 1;
        (void)tarvo::rebuild::CarryNotesToReplacedPart(piece, carried, crossings);
        tarvo::routeedit::KeepRouteSymbolsOnErase = keptSymbols;
        // The list is shared as well. Emptying it keeps this piece's notes from being placed on
        // the next piece redrawn.
        tarvo::routeedit::SavedNotes().clear();
    }
    return 0;
}

int ReplacePieceBlock(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                      int flexibleArgument, double* length)
{
    if (IsFlexibleTwinPiece(piece))
        return HandToReplacePieceBlockTwin(piece, axis, a, b, flexibleArgument, length);
    if (axis == nullptr)
        return -1;
    // Taken before the block is emptied; the size text at the end is written from these values.
    const RebuildPieceData data = ReadRebuildPieceData(piece);
    const std::wstring heightText = RebuildHeightText(data);
    // Asked once, so the erase and the size text below agree: either the old texts stay or new
    // ones are made, not both.
    const bool keep = KeepAnnotationTexts();
    double made = 0.0;
    {
        // Held only for the rebuild and closed before the size text and the style, which both go
        // to the piece by id.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        made = RebuildRouteLineBlock(*reference, *axis, a, b, keep);
    }
    // Comes before the length is written, so a failed rebuild leaves the caller's value alone.
    if (made < 0.0)
        return -1;
    if (length != nullptr)
        *length = made;
    if (!keep)
        (void)MakeSizeText(piece, axis->Start(), axis->End(), data.rectangular, data.diameter,
                           data.width, data.depth, heightText, data.use, false);
    // Done last, when the new axis copy and any new size text are already in the block.
    DuctParts_SetPieceStyleByBlock(piece, 0);
    return 0;
}

int RedrawSingleLinePiece(host::BlockReference& piece, const host::Line& axis, host::Point3d a,
                          host::Point3d b, double* length)
{
    // Annotations are not kept and no size text is made, so the block ends with the axis copy and
    // its four points. The caller must pass a reference open for writing, since its position and
    // rotation are set.
    const double made = RebuildRouteLineBlock(piece, axis, a, b, false);
    if (made < 0.0)
        return -1;
    if (length != nullptr)
        *length = made;
    return 0;
}

}  // namespace tarvo::duct

void DuctCore_ReplaceRouteMarkBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                    host::Point3d b, int flexibleArgument, double* length)
{
    (void)tarvo::duct::ReplaceRouteMarkBlock(piece, line, a, b, flexibleArgument, length);
}

void DuctCore_ReplacePieceBlock(host::ObjectId piece, host::Line* line, host::Point3d a,
                                host::Point3d b, int flexibleArgument, double* length)
{
    (void)tarvo::duct::ReplacePieceBlock(piece, line, a, b, flexibleArgument, length);
}

int DuctCore_RedrawSingleLinePiece(host::BlockReference* piece, host::Line* line, host::Point3d a,
                                   host::Point3d b, int /*unused*/, double* length)
{
    // The inner function takes references, so null pointers have to be turned away here.
    if (piece == nullptr || line == nullptr)
        return -1;
    return tarvo::duct::RedrawSingleLinePiece(*piece, *line, a, b, length);
}
