// Heights of vertical fittings and riser symbols from their neighbours, and the palette's
// height when a route continues from a placed part.
#include "tarvo/duct/piece/route_height_attrs.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

// Levels are read from the plane-link targets of the drawn parts, and the differences between them
// become S304 rises written back to those targets. Both record writers resolve their links first,
// read every level they need, write, and queue targets for the 3D view last. The palette function
// writes no part record: it weighs a target level against one part's level and section, and passes
// the chosen level to the current palette as text. It also shares the engine's route height and
// last route height, which a pending request sets equal.
constexpr int kFitStraightPieceKind = 1;
constexpr int kFitRiserDashKind = 5;
constexpr int kFitSlopedSymbolKind = 51;
constexpr int kFitSymbol45Kind = 8;
// The change kind of the 3D view's queue for a changed part.
constexpr int kFitChanged3D = 2;

std::wstring LevelText(double value)
{
    return tarvo::duct::HeightText(value, false);
}

// The whole-degree direction of the part's first two connection points, rounded half up, 0 to
// 359; -1 with fewer than two points.
int FittingDirectionDeg(host::ObjectId part)
{
    double angle = 0.0;
    if (GetPartAngleFromConnectPoints(part, angle) != 0)
        return -1;
    // 359.6 becomes 360 and then 0. An angle of -90.0 stays -90, because % keeps the sign of its
    // left operand, and the next line lifts it to 270.
    const int whole = static_cast<int>(std::floor(angle + 0.5)) % 360;
    return whole < 0 ? whole + 360 : whole;
}

host::ObjectId LinkTarget(host::ObjectId id)
{
    // The return code is dropped here, so callers must test the id for null before they use it.
    host::ObjectId target;
    (void)DuctCore_GetPlaneId(id, target);
    return target;
}

host::ObjectId LinkTargetIn(host::Document& document, host::ObjectId id)
{
    host::ObjectId target;
    if (DuctCore_GetPlaneLinkPoint(id, document, nullptr, &target, nullptr, 0, 0) != 0)
        return {};
    return target;
}

// The straight route piece of pieces touching fitting; null unless exactly one does.
host::ObjectId OnlyTouchingPiece(host::ObjectId fitting, const host::ObjectIdList& pieces)
{
    // A non-zero return from the touch search counts the same as no touching piece.
    host::ObjectIdList touching;
    if (RootComn_GetConnectBlock4(pieces, fitting, touching, 0, 0) != 0)
        return {};
    host::ObjectId found;
    int count = 0;
    for (const host::ObjectId id : touching) {
        // The fitting's own id is passed over so that it can't be counted as its own neighbour.
        if (id == fitting || DuctCore_GetPartKindDetail(id) != kFitStraightPieceKind)
            continue;
        found = id;
        ++count;
    }
    // found holds the last match, so it means something only together with the count: two straight
    // pieces give null, since neither level could be preferred.
    return count == 1 ? found : host::ObjectId{};
}

// S401 := level and, with the elevation items kept, the elevation items from it, on the
// symbol's own record.
void WriteLevelWithElevation(host::ObjectId symbol, const std::wstring& level)
{
    (void)DuctCore_SetEntityAttr(symbol, L"S401", level);
    if (!tarvo::duct::ElevationItemsKept())
        return;
    // The rows are read after S401 has been set, so the list written back whole below is not older
    // than that change. If no record is found, S401 alone stays written.
    host::StringList rows;
    if (hostutil::ReadXDataStrings(symbol, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    DuctCore_SetElevationAttrsFromHeight(rows, level);
    (void)hostutil::WriteXDataStrings(symbol, kxcomn::kAttributeApp, rows, true);
}

}  // namespace

void DuctCore_SetFittingHeightAttrs(host::ObjectId fitting, host::ObjectId other,
                                    const host::ObjectIdList& pieces)
{
    // 89.5 rounds to 90 and passes, while 90.5 rounds to 91 and is left alone. The -1 for too few
    // points fails the same test.
    const int direction = FittingDirectionDeg(fitting);
    if (direction != 90 && direction != 270)
        return;
    const host::ObjectId piece = OnlyTouchingPiece(fitting, pieces);
    if (piece.IsNull())
        return;
    const host::ObjectId fittingTarget = LinkTarget(fitting);
    const host::ObjectId pieceTarget = LinkTarget(piece);
    const host::ObjectId otherTarget = LinkTarget(other);
    // All three links must resolve before the first write, so a missing one leaves the records as
    // they were.
    if (fittingTarget.IsNull() || pieceTarget.IsNull() || otherTarget.IsNull())
        return;
    const double pieceLevel = DuctCore_GetS401Value(pieceTarget);  // e
    const double otherLevel = DuctCore_GetS401Value(otherTarget);  // b
    DuctCore_SetAttrValueInDoc(fittingTarget, L"S401", LevelText(pieceLevel));
    if (!tarvo::duct::ElevationItemsKept())
        DuctCore_SetAttrValueInDoc(fittingTarget, L"SELV",
                                   DuctCore_GetValueAttID(pieceTarget, L"SELV"));
    // The rise is signed: with the piece at 3000 and the other at 3500 the fitting gets S401 3000
    // and S304 500; with the other at 2600 it gets -400.
    DuctCore_SetAttrValueInDoc(fittingTarget, L"S304", LevelText(otherLevel - pieceLevel));
    host::ObjectIdList queued{fittingTarget, pieceTarget, otherTarget};
    DuctCore_Redraw3DInDoc(queued);
}

void DuctCore_FitRiserToMiddlePiece(host::Document* document, const host::ObjectIdList& pieces)
{
    // The indexes below reach back to count - 3, which would wrap around as an unsigned value with
    // fewer than three pieces.
    if (document == nullptr || pieces.size() <= 2)
        return;
    const size_t count = pieces.size();
    const host::ObjectId last = LinkTargetIn(*document, pieces[count - 1]);    // A
    const host::ObjectId middle = LinkTargetIn(*document, pieces[count - 2]);  // B
    const host::ObjectId riser = LinkTargetIn(*document, pieces[count - 3]);   // C
    const int middleKind = DuctCore_GetPartKindDetail(middle);
    if (DuctCore_GetPartKindDetail(last) == kFitStraightPieceKind &&
        (middleKind == kFitSlopedSymbolKind || middleKind == kFitSymbol45Kind) &&
        DuctCore_GetPartKindDetail(riser) == kFitRiserDashKind) {
        // Bottom and top are both taken before anything is written, because the riser's S401 may
        // be replaced below and the old top could not be derived afterwards.
        const double bottom = DuctCore_GetS401Value(riser);                              // f
        const double top = bottom + host::WtoF(DuctCore_GetValueAttID(riser, L"S304"));  // g
        const double middleLevel = DuctCore_GetS401Value(middle);                        // d
        double rise = 0.0;
        // For a riser from 2000 to 3000, a middle level of 2200 is nearer the bottom, so it
        // becomes 2200 with rise 800. At 2900 the bottom stays and the rise becomes 900. A tie at
        // 2500 also keeps the bottom, with rise 500.
        if (std::abs(middleLevel - top) > std::abs(middleLevel - bottom)) {
            // The riser's bottom is nearer the sloped symbol: it moves to the symbol's level and
            // rises from there to its old top.
            WriteLevelWithElevation(riser, DuctCore_GetValueAttID(middle, L"S401"));
            rise = top - middleLevel;
        } else {
            rise = middleLevel - bottom;
        }
        (void)DuctCore_SetEntityAttr(riser, L"S304", host::Format(L"%d", static_cast<int>(rise)));
    }
    for (const host::ObjectId id : {middle, riser})
        if (!id.IsNull())
            KxceComn_Draw3D(id, kFitChanged3D, 0);
}

bool DuctCore_ContinueHeightFromPart(host::ObjectId part, int& request, int mode, int vertical,
                                     int /*unusedA*/, double newHeight, int /*unusedB*/,
                                     double targetLevel, int elbow, double angleDeg,
                                     double& elbowLength, double clearance)
{
    const bool verticalSet = vertical != 0;
    if (!((mode == 3 && verticalSet) || (mode == 0 && !verticalSet)))
        return false;
    if (DuctCore_GetLinkKind(part) == 0)
        return false;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    // With elbow clear, the caller's elbowLength enters the sums below as it stands.
    if (elbow != 0) {
        const int shape = DuctCore_GetValueAttID(part, L"S016") == L"KAKU" ? 1 : 0;
        (void)DuctCore_CalcElbowLength(shape, engine.materialNo, 90.0 - angleDeg, elbowLength,
                                       vertical);
    }
    const double level = DuctCore_GetS401Value(part);                          // L
    const double section = host::WtoF(DuctCore_GetValueAttID(part, L"S122"));  // H
    const double half = newHeight / 2.0;
    // Vertical example with level 3000, section 300, elbow 200 and new height 400: up is 3300,
    // down is 2600 and the reference is 3000. A target of 2800 then gives 2600, and 3100 gives
    // 3300.
    const double up = verticalSet ? level + section + elbowLength - half
                                  : level + section + elbowLength + clearance;
    const double down = verticalSet ? level - elbowLength - half : level - elbowLength - clearance;
    const double reference = verticalSet ? level : level + half;
    // The old request is saved before it is cleared, since the last branch below still depends on
    // it.
    const bool pending = request != 0;
    request = 0;
    double result = 0.0;
    // Both comparisons are strict, so a target exactly on the reference or on a limit falls
    // through to the request branch.
    if (targetLevel > down && targetLevel < reference) {
        result = down;
    } else if (targetLevel > reference && targetLevel < up) {
        result = up;
    } else {
        if (!pending)
            return false;
        // This happens before the palette test, so the engine's height is restored even when there
        // is no palette to show it.
        engine.routeHeight = engine.lastRouteHeight;
        result = reference <= targetLevel ? up : down;
    }
    tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (result == 0.0 || palette == nullptr)
        return false;
    const std::wstring text = LevelText(result);
    DuctCore_SetHeightCombo(text, palette);
    if (tarvo::duct::ElevationDisplayOn()) {
        // The elevation is derived from the same text as the height, which keeps the two fields in
        // step.
        palette->SetELText(palette->GetElevationText(text));
        palette->UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterEngine);
    }
    palette->ShowModelValues();
    palette->SelectHeightCombo();
    return true;
}
