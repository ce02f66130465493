// The two piece makers of the route rules: a new piece along the new axis from the old one's data.
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/in_doc_readers.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/fitting/duct_para_items.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/duct/piece/size_text.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tarvo::duct {
namespace {

// Which of the two makers runs: they differ in what they carry over.
enum class Maker { AlongLine, FromLine };

// The width shown of the rebuild along the line: plan S121, section by the axis and the
// vertical-axis table.
double AlongLineWidth(host::ObjectId piece, const RebuildPieceData& data, const host::Point3d& a,
                      const host::Point3d& b)
{
    const DuctRouteState& route = DuctEngine().route;
    if (DuctEngine().FittingInsertActive != 0 || route.SectionStart == 0)
        return host::WtoF(data.width);
    if (route.SectionFlip == 0 && data.doubleLineAngle)
        return host::WtoF(data.depth);
    if (!IsVerticalAxis(a, b))
        return host::WtoF(data.depth);
    double alpha = 0.0;
    int single = data.single;
    if (data.doubleLineAngle) {
        alpha = *data.doubleLineAngle;
    } else {
        // The plane object of the linked drawing holds the angle the piece was placed at.
        host::ObjectId plane;
        (void)DuctCore_GetPlaneId(piece, plane);
        (void)DuctCore_GetDoubleLineAngleInDoc(plane, alpha);
        single = DuctCore_IsSinglePlacedInDoc(plane);
    }
    return host::WtoF(VerticalAxisWidth(data.sectionLetter, single != 0, alpha, data));
}

// The route merge's width: S121 in a plan; in a section S122, as long as the palette's section
// test of the plane object is not part of the engine.
double FromLineWidth(const RebuildPieceData& data)
{
    if (DuctEngine().FittingInsertActive != 0 || DuctEngine().route.SectionStart == 0)
        return host::WtoF(data.width);
    return host::WtoF(data.depth);
}

double WidthShown(Maker maker, host::ObjectId piece, const RebuildPieceData& data,
                  const host::Point3d& a, const host::Point3d& b)
{
    if (!data.rectangular)
        return host::WtoF(data.diameter);
    return maker == Maker::AlongLine ? AlongLineWidth(piece, data, a, b) : FromLineWidth(data);
}

struct OldStyle {
    bool read = false;
    std::wstring layer, linetype;
    int lineWeight = 0;
    int colour = -1;
};

OldStyle ReadLineStyle(host::ObjectId piece)
{
    OldStyle style;
    style.read = RootComn_GetRootLineInfo(piece, L"RT", style.layer, style.linetype,
                                          style.lineWeight, style.colour) == 0;
    return style;
}

// The carry-over hands the old piece's height to the notes of a piece rebuilt along its line only.
int CarryReadsHeight(Maker maker)
{
    return maker == Maker::AlongLine ? 1 : 0;
}

// A single-line piece: a new route-line block with the size texts and the old style.
host::ObjectId MakeSingleLinePiece(Maker maker, host::ObjectId oldPiece, host::Line& axis,
                                   const host::Point3d& a, const host::Point3d& b,
                                   const RebuildPieceData& data, const std::wstring& heightText)
{
    host::ObjectId id;
    double made = 0.0;
    if (RuleComn_rootBlock(&axis, a, b, &id, &made) != 0 || id.IsNull())
        return {};
    // A new block without notes gets its size texts here; the old piece's notes and sign are
    // carried over to it.
    if (GetBlockAnnotationLayerFlags(id) == 0)
        (void)MakeSizeText(id, axis.Start(), axis.End(), data.rectangular, data.diameter,
                           data.width, data.depth, heightText, data.use, false);
    (void)CarryAnnotationToReplacedBlock(oldPiece, id, data.use, {}, 2, 2.5, 1.0, false,
                                         CarryReadsHeight(maker));
    DuctCore_SetMaterialNo(id, data.material);
    const OldStyle style = ReadLineStyle(oldPiece);
    if (style.read)
        DuctParts_SetPartEntitiesStyle(id, style.layer, style.linetype, style.lineWeight,
                                       style.colour);
    return id;
}

// A double-line piece: a new piece block drawn from the data and put in the old one's route
// group.
host::ObjectId MakeDoubleLinePiece(Maker maker, host::ObjectId oldPiece, const host::Line& axis,
                                   const host::Point3d& a, const host::Point3d& b,
                                   const RebuildPieceData& data, const std::wstring& heightText)
{
    std::unique_ptr<host::BlockReference> reference;
    if (DuctCore_CreatePieceBlock(reference) != 0 || !reference)
        return {};
    std::wstring oldLayer;
    int oldColour = -1;
    const bool alongLine = maker == Maker::AlongLine;
    const bool layerRead =
        alongLine && DuctCore_GetBlockLayerColor(oldPiece, oldLayer, oldColour) == 0;

    DuctPieceRequest request;
    FillRebuildRequest(request, data, heightText, axis.Start(), axis.End(), a, b);
    request.planWidth = WidthShown(maker, oldPiece, data, a, b);
    request.layerSwitch = layerRead;
    request.layer = oldLayer;
    if (alongLine) {
        request.hatchPattern = data.hatch;
        request.slope = data.slope;
    } else if (const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette()) {
        request.hatchPattern = palette->m_strHatchPattern;
    }
    if (DrawDuctPiece(*reference, request) != 0)
        return {};
    if (layerRead) {
        (void)reference->SetLayer(oldLayer);
        (void)reference->SetColorIndex(oldColour);
    }
    const host::ObjectId id = preview::AddSymbolToModelSpace(std::move(reference));
    if (id.IsNull())
        return {};
    // The new piece's own size and height notes make room for the old piece's carried ones; when
    // nothing carries them they stay, so that the piece is never left without.
    if (GetBlockAnnotationLayerFlags(oldPiece) != 0 && CarriesAnnotationToReplacedBlock())
        EraseAnnotationsInBlock(id);
    (void)CarryAnnotationToReplacedBlock(oldPiece, id, data.use, {}, 2, 2.5, 1.0, false,
                                         CarryReadsHeight(maker));
    DuctCore_TakeOverRouteGroup(oldPiece, id);
    DuctCore_SetMaterialNo(id, data.material);
    if (alongLine && data.doubleLineAngle)
        DuctCore_SetDoubleLineAngle(id, *data.doubleLineAngle);
    if (alongLine) {
        const OldStyle style = ReadLineStyle(oldPiece);
        if (style.read)
            DuctParts_SetPartEntitiesStyle(id, style.layer, style.linetype, style.lineWeight,
                                           oldColour);
    }
    return id;
}

// The program entities inside the old piece's extents broken again along its axis, so that the
// gaps follow the new piece.
void BreakAgainAlongOldPiece(host::ObjectId oldPiece)
{
    if (InSectionDocument())
        return;
    host::Point3d start;
    host::Point3d end;
    std::optional<host::Extents3d> box;
    if (auto reference = host::OpenForRead<host::BlockReference>(oldPiece)) {
        if (auto extents = reference->GeomExtents())
            box = *extents;
    }
    if (!box || RuleComn_rootPoint(oldPiece, start, end, false) != 0)
        return;
    host::ObjectIdList ids;
    if (!KxceComn_SelectKxEntitiesInBox(box->Min(), box->Max(), ids))
        return;
    for (const host::ObjectId id : ids)
        if (id != oldPiece)
            (void)KxceComn_BreakByLine(id, start, end, {}, {}, 3, 0);
}

int RebuildPiece(Maker maker, host::ObjectId oldPiece, host::Line* axis, const host::Point3d& a,
                 const host::Point3d& b, host::ObjectId* newId, double* length)
{
    if (axis == nullptr)
        return -1;
    const RebuildPieceData data = ReadRebuildPieceData(oldPiece);
    const std::wstring heightText = RebuildHeightText(data);
    const host::ObjectId id =
        IsDoubleLinePiece(oldPiece)
            ? MakeDoubleLinePiece(maker, oldPiece, *axis, a, b, data, heightText)
            : MakeSingleLinePiece(maker, oldPiece, *axis, a, b, data, heightText);
    if (id.IsNull())
        return -1;
    if (newId != nullptr)
        *newId = id;
    if (length != nullptr)
        *length = ReturnedLength(a.DistanceTo(b));
    if (maker == Maker::FromLine)
        BreakAgainAlongOldPiece(oldPiece);
    // The crossing routes keep their hidden-line breaks until the route search for them is part
    // of the engine; the new piece's own state is recomputed against the old height.
    (void)KxceComn_AutoHideEntity(id, data.height.c_str(), false, nullptr, nullptr, 2);
    return 0;
}

}  // namespace

int RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* axis, host::Point3d a,
                          host::Point3d b, host::ObjectId* newId, double* length)
{
    if (IsFlexibleTwinPiece(oldPiece))
        return HandToRebuildAlongLineTwin(oldPiece, axis, a, b, newId, length);
    return RebuildPiece(Maker::AlongLine, oldPiece, axis, a, b, newId, length);
}

int RebuildPieceFromLine(host::ObjectId oldPiece, host::Line* axis, host::Point3d a,
                         host::Point3d b, host::ObjectId* newId, double* length)
{
    if (IsFlexibleTwinPiece(oldPiece))
        return HandToRebuildFromLineTwin(oldPiece, axis, a, b, newId, length);
    return RebuildPiece(Maker::FromLine, oldPiece, axis, a, b, newId, length);
}

}  // namespace tarvo::duct

int DuctCore_RebuildPieceAlongLine(host::ObjectId oldLine, host::Line* line,
                                   host::Point3d measureStart, host::Point3d measureEnd,
                                   host::ObjectId* newId, double* length)
{
    return tarvo::duct::RebuildPieceAlongLine(oldLine, line, measureStart, measureEnd, newId,
                                              length);
}

int DuctCore_RebuildPieceFromLine(host::ObjectId oldLine, host::Line* line,
                                  host::Point3d measureStart, host::Point3d measureEnd,
                                  host::ObjectId* newId, double* length)
{
    return tarvo::duct::RebuildPieceFromLine(oldLine, line, measureStart, measureEnd, newId,
                                             length);
}
