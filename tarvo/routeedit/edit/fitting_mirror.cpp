// Mirroring fitting previews whose joints flip during a route edit's drag.
#include "tarvo/routeedit/edit/fitting_mirror.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/preview_geometry_copy.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <vector>

namespace tarvo::routeedit {

namespace {

// Part classes whose direction the drag may turn: elbow, tee, slope elbow, slope tee, the 45 and
// 90 degree symbols.
bool IsReorientedClass(int symbolKind)
{
    return symbolKind == 2 || symbolKind == 3 || symbolKind == 5 || symbolKind == 6 ||
           symbolKind == 13 || symbolKind == 14;
}

// The direction from a to b in whole degrees, [0, 360].
double WholeDegrees(const host::Point3d& a, const host::Point3d& b)
{
    // Both 0 and 360 can come back for the same direction, so two results cannot be compared as
    // plain numbers close to the X axis.
    return KxComn_C4O5I(KXComn_AngleAptitude(RootComn_Get2PointAngle(b, a)));
}

// The pointer refers to a piece owned by model.pieces, so a TiedEnd must not outlive that list's
// entry.
struct TiedEnd {
    RouteEditPiece* piece = nullptr;
    int endNumber = 0;  // 1 the piece's first end, 2 its second
};

// The first two piece ends tied to the moved-part record index.
std::vector<TiedEnd> PiecesTiedTo(RouteEditModel& model, unsigned index)
{
    // The order matters: an entry's position here is the slot its mirror takes in the part's
    // transforms, mirrorFlags and mirrorAxisAngles, which is why the search stops at two. A piece
    // with both ends on the same part fills both entries.
    std::vector<TiedEnd> tied;
    for (const auto& piece : model.pieces) {
        if (!piece)
            continue;
        if (piece->startPart == index && tied.size() < 2)
            tied.push_back({piece.get(), 1});
        if (piece->endPart == index && tied.size() < 2)
            tied.push_back({piece.get(), 2});
        if (tied.size() == 2)
            break;
    }
    return tied;
}

// A rack tee whose first port's width and height (the first and third of its SSP1 sizes) differ
// is a reducing tee: its rotation is read a quarter turn on.
bool IsReducingRackTee(host::ObjectId tee)
{
    // The sizes start at 0, so entries the parser leaves alone compare equal and the tee counts as
    // not reducing.
    double sizes[4] = {};
    rack::ParseFourNumbers(CAttributeData().GetValueAttID(tee, L"SSP1"), &sizes[0], &sizes[1],
                     &sizes[2], &sizes[3]);
    return sizes[0] != sizes[2];
}

// Turns a cable-rack part towards its mirrored preview.
void TurnRackPartToPreview(const RouteEditPart& record, const host::Point3d& previewAt)
{
    double d = 0.0;
    {
        auto real = host::OpenForRead<host::BlockReference>(record.part);
        if (!real)
            return;
        d = WholeDegrees(real->Position(), previewAt);
    }
    // The read access has ended with the scope above, before the part is turned through its id.
    double e = KxComn_C4O5I(KXComn_AngleAptitude(GetBlockRotationDegrees(record.part)));
    const bool reducing = record.symbolKind == 3 && IsReducingRackTee(record.part);
    if (reducing)
        e = std::fmod(e + 90.0, 360.0);
    // The part points exactly away from the preview. An elbow with e = 0 and d = 180 is set to 90;
    // a plain tee with e = 270 and d = 90 to 90; a reducing tee with e = 90 (already read a
    // quarter turn on) and d = 270 to -180, which becomes 180. At other differences the part takes
    // d itself.
    if (std::abs(e - d) == 180.0) {
        d = record.symbolKind == 2 ? d - 90.0 : reducing ? e - 270.0 : e - 180.0;
        if (d < 0.0)
            d += 360.0;
    }
    (void)SetBlockRotationDegrees(record.part, d);
}

}  // namespace

void MirrorFlippedFittingsInDrag(RouteEditModel& model, CDrag& drag)
{
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        RouteEditPart& part = *model.parts[index];
        if (!IsReorientedClass(part.symbolKind))
            continue;
        if (part.symbolKind == 2 && part.routeKind >= 2 && part.armGap != 90.0)
            continue;
        auto* preview =
            host::Cast<host::BlockReference>(drag.At(static_cast<int>(part.previewIndex)));
        if (preview == nullptr)
            continue;
        // Cleared at each sample, because an end that is skipped below writes no flag and would
        // otherwise carry the previous sample's mirror into the accept step.
        part.mirrorFlags = {0, 0};
        const std::vector<TiedEnd> tied = PiecesTiedTo(model, static_cast<unsigned>(index));
        for (std::size_t end = 0; end < tied.size(); ++end) {
            RouteEditPiece& piece = *tied[end].piece;
            auto* piecePreview =
                host::Cast<host::BlockReference>(drag.At(static_cast<int>(piece.previewIndex)));
            std::vector<host::Point3d> now;
            if (piecePreview == nullptr || GetLocalConnectPoints(*piecePreview, now, true) != 0 ||
                now.size() < 2)
                continue;
            double n = WholeDegrees(piece.ends[0], piece.ends[1]);
            if (n == 360.0)
                n = 0.0;
            double f = WholeDegrees(now[0], now[1]);
            // Keeps a small swing below the X axis from looking like a flip: a piece that ran at 0
            // and now runs at 350 is compared as 360 against 350, a difference of 10 instead of
            // 350.
            if (n == 0.0 && f > 270.0)
                n = 360.0;
            f = std::fmod(f, 360.0);
            // Here the direction before the drag is read the other way round: an old 0 becomes
            // 180, so a present direction of 180 is no flip.
            if (piece.runSide != 0 && part.runPair == 0)
                n = std::fmod(n + 180.0, 360.0);
            bool flipped = std::abs(n - f) >= 180.0;
            // The run is taken from the first and third points, hence the size check. Folding
            // below 180 makes opposite headings one line: an old direction of 270 matches a
            // through run of 90.
            if (flipped && (part.symbolKind == 3 || part.symbolKind == 6) && part.runKind == 0 &&
                part.initialPoints.size() >= 3) {
                // A joint swung onto the tee's own through run needs no mirror.
                const double through =
                    std::fmod(WholeDegrees(part.initialPoints[0], part.initialPoints[2]), 180.0);
                if (std::fmod(n, 180.0) == through)
                    flipped = false;
            }
            // Two different indexes are in use from here: end is the slot in the part's record,
            // endIndex the end of the piece (0 first, 1 second). They need not be equal.
            const auto endIndex = static_cast<std::size_t>(tied[end].endNumber - 1);
            // A joint that has swung back must lose the mirror noted at an earlier sample, in the
            // part's record and in the piece.
            if (!flipped) {
                part.transforms[end] = host::Matrix3d::Identity();
                part.mirrorFlags[end] = 0;
                piece.mirroredEnds[endIndex] = 0;
                continue;
            }
            // The mirror line passes through the insertion point across the piece's present
            // direction; f = 0 gives a line at 90. Since the point lies on the line, mirroring
            // does not move it, and a second flipped end gets its line through the same point.
            const host::Point3d at = preview->Position();
            host::Point3d a, b;
            RootComn_PointRotation2(at, 100.0, f + 90.0, a);
            RootComn_PointRotation2(at, 100.0, f - 90.0, b);
            part.mirrorAxisAngles[end] = std::fmod(WholeDegrees(b, a), 180.0);
            part.transforms[end] = host::Matrix3d::Mirroring(a, b);
            (void)preview->TransformBy(part.transforms[end]);
            piece.mirroredEnds[endIndex] = 1;
            part.mirrorFlags[end] = 1;
        }
    }
}

// The order counts: the scale is taken over first, then each mirrored end turns the part and
// negates its X scale, and the block repair comes last, on the finished placement.
void ApplyPreviewMirrorToPart(const RouteEditPart& record, const host::BlockReference& preview)
{
    const host::Point3d previewAt = preview.Position();
    {
        auto real = host::OpenForWrite<host::BlockReference>(record.part);
        if (!real)
            return;
        // A pipe or duct part's preview is dragged unmirrored (and mirrored again where a joint
        // flipped): it gives the part its size, while the part keeps the hand it was drawn with
        // (a fitting the palette drew mirrored stays mirrored); the mirrored ends below turn
        // that hand over. Wiring and rack parts take the preview's scale as it is.
        const host::Scale3d scale = real->ScaleFactors();
        const host::Scale3d previewScale = preview.ScaleFactors();
        const bool keepHand = record.routeKind >= 0 && record.routeKind <= 2;
        const host::Scale3d sized =
            keepHand ? host::Scale3d(std::copysign(previewScale.sx, scale.sx),
                                     std::copysign(previewScale.sy, scale.sy),
                                     std::copysign(previewScale.sz, scale.sz))
                     : previewScale;
        // Written only on a difference, so a part whose size did not change is not modified here.
        if (scale.sx != sized.sx || scale.sy != sized.sy || scale.sz != sized.sz)
            (void)real->SetScaleFactors(sized);
    }
    const bool anyMirrored = record.mirrorFlags[0] != 0 || record.mirrorFlags[1] != 0;
    if (record.routeKind < 0)
        return;
    if (record.routeKind == 3) {
        if (anyMirrored)
            CopyPreviewGeometryToPart(preview, record.part);
        return;
    }
    if (record.routeKind == 4) {
        if (anyMirrored)
            TurnRackPartToPreview(record, previewAt);
        return;
    }
    for (std::size_t end = 0; end < 2; ++end) {
        if (record.mirrorFlags[end] == 0)
            continue;
        // The direction square to the mirror line, folded to [0, 180): a line at 30 gives 120, one
        // at 90 gives 180 and so 0.
        double d = record.mirrorAxisAngles[end] + 90.0;
        while (d >= 180.0)
            d -= 180.0;
        // Read anew for each end, as the first end may already have turned the part.
        const double rotation = GetBlockRotationDegrees(record.part);
        // For a block at rotation 0, mirroring about a line equals negating X and then turning by
        // twice the square direction, so this goes together with the negated X scale below. A line
        // at 30 gives d = 120 and a rotation of 240, which replaces the old rotation.
        if (record.routeKind == 2 && record.linkKind == 0) {
            (void)SetBlockRotationDegrees(record.part, 2.0 * d);
        } else {
            const double e = KxComn_C4O5I(KXComn_AngleAptitude(rotation));
            const double folded = std::fmod(e, 180.0);
            // With d = 120 and a rotation of 30 the two lie on different sides of 90, so the part
            // turns to 210; at a rotation of 100 it stays.
            if ((d >= 90.0) != (folded >= 90.0))
                (void)SetBlockRotationDegrees(record.part, KXComn_AngleAptitude(rotation + 180.0));
        }
        {
            // The scope ends the write access before the repair works on the same part by its id.
            // If the part cannot be opened, this end's repair is skipped too.
            auto real = host::OpenForWrite<host::BlockReference>(record.part);
            if (!real)
                continue;
            host::Scale3d scale = real->ScaleFactors();
            scale.sx = -scale.sx;
            (void)real->SetScaleFactors(scale);
        }
        if (!IsMirrorRepairEnabled())
            continue;
        // Route kind 0 matches neither branch, so such a part is turned and mirrored but its block
        // is not repaired.
        if (record.routeKind == 1)
            (void)NormaliseMirroredPartBlock(record.part);
        else if (record.routeKind == 2)
            (void)SyncMirroredFittingBlock(record.part);
    }
}

// The list owns just the entities outside a drawing; those in one belong to its database, and only
// their pointers are dropped. Null entries are passed over. An entity outside a drawing must be
// listed once only, or it would be deleted twice.
void DeleteAllEntities(std::vector<host::Entity*>& entities)
{
    for (host::Entity* entity : entities)
        if (entity != nullptr && !entity->IsDatabaseResident())
            delete entity;
    entities.clear();
}

}  // namespace tarvo::routeedit
