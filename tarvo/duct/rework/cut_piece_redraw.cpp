// Cut-end redraw of straight duct pieces next to fittings.
#include "tarvo/duct/rework/cut_piece_redraw.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/offset_line.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

int ViewNumberOf(host::ObjectId fitting)
{
    std::wstring value;
    (void)DuctParts_GetDuctParaValue(fitting, value, L"VsNo:");
    return host::WtoI(value);
}

// Fittings drawn in views 1 and 2 meet the piece square on; the others need the marker bit.
bool OtherView(int vsNo)
{
    return vsNo != 1 && vsNo != 2;
}

void MarkRedrawn(host::ObjectId piece)
{
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
}

std::optional<std::wstring> Text(const std::wstring& value)
{
    return value;
}

}  // namespace

namespace tarvo::duct {

int CutModeAtFitting(const host::Point3d& first, const host::Point3d& second,
                     const host::Point3d& centre, int vsNo)
{
    int mode = centre.DistanceTo(first) > centre.DistanceTo(second) ? cut_mode::kSecondEnd
                                                                    : cut_mode::kFirstEnd;
    if (OtherView(vsNo))
        mode += cut_mode::kSingleEndOtherView;
    return mode;
}

int CutModeAtFittings(int firstVsNo, int secondVsNo)
{
    int mode = cut_mode::kFirstEnd | cut_mode::kSecondEnd;
    if (OtherView(firstVsNo))
        mode += cut_mode::kFirstFittingOtherView;
    if (OtherView(secondVsNo))
        mode += cut_mode::kSecondFittingOtherView;
    return mode;
}

DrawerEnds DrawerEndsFor(int cutMode, double firstRelativeDeg, double secondRelativeDeg)
{
    const bool first = (cutMode & cut_mode::kFirstEnd) != 0;
    const bool second = (cutMode & cut_mode::kSecondEnd) != 0;
    DrawerEnds ends{static_cast<unsigned>(cutMode), firstRelativeDeg,
                    first && second ? secondRelativeDeg : 0.0};
    if (second && !first) {
        ends.flags = piece_end::kEndCut;
        if ((cutMode & cut_mode::kSingleEndOtherView) != 0)
            ends.flags |= piece_end::kNoFarLine;
        ends.startDeg = 0.0;
        ends.endDeg = firstRelativeDeg;
    }
    return ends;
}

void CutPieceEndsAtNeighbours(host::ObjectId piece, host::ObjectId first, host::ObjectId second,
                              double firstDeg, double secondDeg)
{
    if (!first.IsNull() && !second.IsNull()) {
        DuctCore_CutPieceEndsAtFittings(piece, first, second, firstDeg, secondDeg);
        return;
    }
    if (first.IsNull() && second.IsNull())
        return;
    // One neighbour: its end is known, so it is cut whatever the neighbour's insertion point.
    const bool atFirst = !first.IsNull();
    int mode = atFirst ? cut_mode::kFirstEnd : cut_mode::kSecondEnd;
    if (OtherView(ViewNumberOf(atFirst ? first : second)))
        mode += cut_mode::kSingleEndOtherView;
    // A single cut end takes its angle as the first one, whichever end it is.
    DuctCore_RedrawCutPiece(piece, mode, atFirst ? firstDeg : secondDeg, 0.0);
    MarkRedrawn(piece);
}

void InstallCorePieceEndRedraw()
{
    SetPieceEndRedrawRoutines(&DuctCore_CutPieceEndAtFitting, &CutPieceEndsAtNeighbours);
}

double FoldHalfTurn(double angleDeg)
{
    double folded = std::fmod(angleDeg, 180.0);
    if (folded < 0.0)
        folded += 180.0;
    return folded >= 180.0 ? 0.0 : folded;
}

double RelativeCutAngle(double cutDeg, double axisDeg)
{
    return FoldHalfTurn(cutDeg) - FoldHalfTurn(axisDeg + 90.0);
}

}  // namespace tarvo::duct

void DuctCore_RedrawCutPiece(host::ObjectId piece, int cutMode, double firstCutDeg,
                             double secondCutDeg)
{
    using namespace tarvo::duct;
    const std::vector<host::Point3d> connections = tarvo::duct::LayerMarksOf(piece, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = tarvo::duct::LayerMarksOf(piece, KXLENGTH_LAYER);
    if (connections.size() < 2 || lengths.size() < 2)
        return;
    std::wstring materialText;
    (void)DuctParts_GetDuctParaValue(piece, materialText, L"材質:");
    CAttributeData attributes;
    const bool round = DuctCore_IsRoundShape(piece) != 0;
    DuctPieceRequest request;
    request.start = connections[0];
    request.end = connections[1];
    request.centreA = lengths[0];
    request.centreB = lengths[1];
    request.rectangular = !round;
    request.material = host::WtoI(materialText);
    request.diameterText = Text(attributes.GetValueAttID(piece, L"S120"));
    request.widthText = Text(attributes.GetValueAttID(piece, L"S121"));
    request.depthText = Text(attributes.GetValueAttID(piece, L"S122"));
    request.heightText = Text(attributes.GetValueAttID(piece, L"S401"));
    request.useText = Text(attributes.GetValueAttID(piece, L"S303"));
    request.planWidth = host::WtoF(round ? *request.diameterText : *request.widthText);
    const double axisDeg = DirectionDeg(connections[0], connections[1]);
    const DrawerEnds ends = DrawerEndsFor(cutMode, RelativeCutAngle(firstCutDeg, axisDeg),
                                          RelativeCutAngle(secondCutDeg, axisDeg));
    request.endFlags = ends.flags;
    request.startCutDeg = ends.startDeg;
    request.endCutDeg = ends.endDeg;

    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference || DuctCore_EmptyPieceBlock(reference.get()) != 0)
        return;
    (void)DuctCore_AddPieceMarks(reference.get());
    // The drawer runs twice: the picture, then the placing pass that moves the side lines and
    // markers onto the axis.
    for (const bool reposition : {false, true}) {
        DuctPieceRequest pass = request;
        pass.reposition = reposition;
        (void)DrawDuctPiece(*reference, pass);
    }
}

void DuctCore_CutPieceEndAtFitting(host::ObjectId piece, host::ObjectId fitting, double cutDeg)
{
    using namespace tarvo::duct;
    const std::vector<host::Point3d> connections = tarvo::duct::LayerMarksOf(piece, KXCONECT_LAYER);
    if (connections.size() < 2)
        return;
    const int mode = CutModeAtFitting(connections[0], connections[1],
                                      RuleComn_getInsertPos(fitting), ViewNumberOf(fitting));
    DuctCore_RedrawCutPiece(piece, mode, cutDeg, 0.0);
    MarkRedrawn(piece);
}

void DuctCore_CutPieceEndsAtFittings(host::ObjectId piece, host::ObjectId firstFitting,
                                     host::ObjectId secondFitting, double firstCutDeg,
                                     double secondCutDeg)
{
    using namespace tarvo::duct;
    const int mode = CutModeAtFittings(ViewNumberOf(firstFitting), ViewNumberOf(secondFitting));
    DuctCore_RedrawCutPiece(piece, mode, firstCutDeg, secondCutDeg);
    MarkRedrawn(piece);
}

int DuctCore_EmptyPieceBlock(host::Entity* reference)
{
    return DuctCore_ClearPieceBlock(reference);
}

void DuctCore_CalcCutPieceCorners(const host::Point3d& start, const host::Point3d& end,
                                  double halfWidth, double firstOffset, double secondOffset,
                                  double startCutDeg, double endCutDeg,
                                  std::array<host::Point3d, 4>& sides,
                                  std::array<host::Point3d, 4>& corners)
{
    DuctCore_OffsetLine(start, end, halfWidth, 90.0, sides[0], sides[1]);
    DuctCore_OffsetLine(start, end, -halfWidth, 90.0, sides[2], sides[3]);
    // Each cut line: the start (or end) point moved by the two offsets along its cut direction.
    host::Point3d startCut[2];
    host::Point3d endCut[2];
    DuctCore_OffsetLine(start, end, firstOffset, startCutDeg, startCut[0], endCut[0]);
    DuctCore_OffsetLine(start, end, secondOffset, startCutDeg, startCut[1], endCut[1]);
    host::Point3d unused;
    DuctCore_OffsetLine(start, end, firstOffset, endCutDeg, unused, endCut[0]);
    DuctCore_OffsetLine(start, end, secondOffset, endCutDeg, unused, endCut[1]);
    constexpr int kBothExtended = 3;
    (void)IntersectSegmentsFlat(sides[0], sides[1], startCut[0], startCut[1], corners[0],
                                kBothExtended);
    (void)IntersectSegmentsFlat(sides[2], sides[3], startCut[0], startCut[1], corners[1],
                                kBothExtended);
    (void)IntersectSegmentsFlat(sides[0], sides[1], endCut[0], endCut[1], corners[2],
                                kBothExtended);
    (void)IntersectSegmentsFlat(sides[2], sides[3], endCut[0], endCut[1], corners[3],
                                kBothExtended);
}
