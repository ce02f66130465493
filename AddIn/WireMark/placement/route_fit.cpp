// Fitting the preview to the nearest route line of the run: the search over the run's lines and
// arcs, the raceway rule and what the preview takes from the fit.
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/mark_helpers.h"
#include "AddIn/WireMark/placement/route_break.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/WireMark/placement/run_attributes.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace wiremark {

namespace {

constexpr double kNothingFound = 2147483647.0;

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    double deg = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    if (deg < 0)
        deg += 360.0;
    return deg;
}

double WholeDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    const double deg = std::round(DirectionDeg(from, to));
    // Rounding can reach a full turn: 359.7 becomes 360 and is given as 0.
    return deg >= 360.0 ? deg - 360.0 : deg;
}

// A mark reads from left to right and upwards: directions of the left half turn round.
double ReadingDeg(double deg)
{
    // 135 becomes -45 and 270 becomes 90, while 90 and 271 stay. The result can be negative, which
    // ArcCandidateOf evens out.
    return deg > 90.0 && deg <= 270.0 ? deg - 180.0 : deg;
}

host::Point3d Plus(const host::Point3d& p, const host::Point3d& offset)
{
    return {p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

bool ArcMarksOn()
{
    // A missing key reads as empty and, like any value but exactly "ON", keeps marks off the arcs.
    const std::wstring value =
        host::ReadProfileString(KXCE_INIFILE, L"ｵﾌﾟｼｮﾝ", L"WIREARC_JOSUKIGO", L"", 260);
    return value == L"ON";
}

// Whether the 2D lines a-b and c-d meet when both are extended.
bool LinesMeet(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
               const host::Point3d& d)
{
    // The cross product is 0 for parallel lines, also when one lies on the other. FitToRaceway
    // uses this to find the edges that run with the axis.
    const double cross = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    return std::abs(cross) > 1e-9;
}

// 1 when the cursor lies on the left of start-end read as the text reads it, 2 on the right,
// 0 on the line.
int SideOf(const host::Point3d& start, const host::Point3d& end, const host::Point3d& cursor)
{
    const double a = WholeDirectionDeg(start, end);
    const double b = WholeDirectionDeg(start, cursor);
    // For an axis from (0, 0) to (10, 0), a cursor at (5, 5) gives b 45 and x 135, so 2; at (5,
    // -5) b is 315 and x 405, wrapped to 45, so 1. On the axis or its extension x is exactly 90 or
    // 270.
    double x = 90.0 - a + b;
    while (x < 0)
        x += 360.0;
    while (x >= 360.0)
        x -= 360.0;
    if (x < 90.0 || x > 270.0)
        return 1;
    if (x > 90.0 && x < 270.0)
        return 2;
    return 0;
}

// A route line the cursor's perpendicular foot falls on: the foot, its distance and the line's
// direction as a text reads it (whole degrees).
struct LineCandidate {
    double distance;
    host::Point3d foot;
    double readingDeg;
};

std::optional<LineCandidate> LineCandidateOf(const host::Line& line, const host::Point3d& position,
                                             const host::Point3d& cursor)
{
    const host::Point3d start = Plus(line.Start(), position);
    const host::Point3d end = Plus(line.End(), position);
    host::Point3d foot;
    if (FootOnSegment(start, end, cursor, foot) != 0)
        return std::nullopt;
    return LineCandidate{cursor.DistanceTo(foot), foot, ReadingDeg(WholeDirectionDeg(start, end))};
}

// An arc whose sweep holds the cursor's direction from its centre: the distance to the arc
// there, the arc's middle and the tangent there as a text reads it.
struct ArcCandidate {
    double distance;
    host::Point3d middle;
    double angleRad;
};

std::optional<ArcCandidate> ArcCandidateOf(const host::Arc& arc, const host::Point3d& position,
                                           const host::Point3d& cursor)
{
    const host::Point3d centre = Plus(arc.Center(), position);
    double startDeg = arc.StartAngleRad() * 180.0 / std::numbers::pi;
    double endDeg = arc.EndAngleRad() * 180.0 / std::numbers::pi;
    if (startDeg >= 360.0)
        startDeg -= 360.0;
    if (endDeg >= 360.0)
        endDeg -= 360.0;
    // An arc that passes direction 0 has its end below its start: 300 to 60 averages to 180, away
    // from the arc, and the added half turn gives 360, its true middle.
    const double midDeg = (startDeg + endDeg) / 2.0 + (endDeg < startDeg ? 180.0 : 0.0);
    // The line through the cursor and the centre meets the arc once when the cursor lies within
    // the arc's sweep: that point decides the distance.
    const double toCursorRad = std::atan2(cursor.y - centre.y, cursor.x - centre.x);
    int within = 0;
    host::Point3d first;
    // Both ends of the diameter through the cursor are tried. For an arc from 0 to 90 degrees a
    // cursor at 225 still gives a point, the one at 45 across the centre, and so a longer
    // distance. An arc that holds both ends or neither gives no candidate.
    for (const double rad : {toCursorRad, toCursorRad + std::numbers::pi}) {
        double sweep = rad - arc.StartAngleRad();
        while (sweep < 0)
            sweep += 2 * std::numbers::pi;
        while (sweep >= 2 * std::numbers::pi)
            sweep -= 2 * std::numbers::pi;
        if (sweep <= arc.SweepRad() + 1e-12) {
            if (within == 0)
                first = MovedAlong(centre, rad, arc.Radius());
            ++within;
        }
    }
    if (within != 1)
        return std::nullopt;
    // The tangent is a quarter turn from the radius: a middle at 45 degrees gives 135, which reads
    // as -45 and is returned as 315, in radians.
    double deg = midDeg + 90.0;
    while (deg >= 360.0)
        deg -= 360.0;
    deg = ReadingDeg(deg);
    if (deg < 0)
        deg += 360.0;
    return ArcCandidate{cursor.DistanceTo(first),
                        MovedAlong(centre, midDeg * std::numbers::pi / 180.0, arc.Radius()),
                        deg * std::numbers::pi / 180.0};
}
}  // namespace

}  // namespace wiremark

// What one search brings back: where the preview goes and what a commit has to clear away.
// SearchRun fills it and FitToRoute uses it up within the same call; for a preview the two lists
// of old marks stay empty.
struct CDrawJosu::Fit {
    bool found = false;
    double bestDistance = wiremark::kNothingFound;
    host::Point3d point;
    double angleRad = 0.0;
    host::ObjectId piece;
    // Gets an entry each time a line comes nearer than all candidates before it, so element 0
    // belongs to the first such line, not to the nearest.
    std::vector<double> recordedAnglesRad;
    host::ObjectIdList replacedMarks;   // erased at a commit that found a line
    host::ObjectIdList replacedPieces;  // the pieces they stood on, given their lines back
};

// Finds the line or arc nearest to the cursor over the whole run. It erases nothing: at a commit
// it lists the old marks, and FitToRoute erases them once a line is found.
bool CDrawJosu::SearchRun(const host::Point3d& cursor, bool commit, Fit& fit)
{
    using namespace wiremark;
    // Previews reuse the pieces and the arc switch read by the first of them. A commit reads both
    // anew and clears the flag, so that the next preview collects again.
    if (commit || !m_previewRunKept) {
        CollectRoutePieces(routeHandle, routeKind, runPieces);
        m_arcMarks = ArcMarksOn();
        m_previewRunKept = !commit;
    }
    const bool arcs = m_arcMarks;
    host::ObjectId lastPiece;
    for (const host::ObjectId piece : runPieces) {
        const int kind = PieceKind(piece);
        if (kind != kStraightPiece && !(arcs && kind == kBendPiece))
            continue;
        if (ConnectionPoints(piece).empty())
            continue;
        host::Point3d position;
        host::ObjectId block;
        host::Handle handle;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            if (!reference)
                continue;
            position = reference->Position();
            block = reference->BlockRecordId();
            handle = piece.GetHandle();
        }
        lastPiece = piece;
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        if (!definition)
            continue;
        const host::ObjectIdList members = definition->EntityIds();
        definition.Close();
        for (const host::ObjectId member : members) {
            auto entity = host::OpenForRead<host::Entity>(member);
            if (!entity)
                continue;
            // Annotation is no target for the fit, so a mark cannot attach to the lines of another
            // mark.
            if (entity->Layer() == KXANNO_LAYER) {
                const bool movedMark = placeKind == kMovePlacement && handle == routeHandle &&
                                       MarkNumberOf(member) == markIndex;
                if (commit && (movedMark || replaceMarks)) {
                    fit.replacedMarks.push_back(member);
                    // A piece with several old marks is listed once. For a mark that is just moved
                    // the piece is not listed, as AppendToRoute gives its source the lines back.
                    if (replaceMarks &&
                        std::find(fit.replacedPieces.begin(), fit.replacedPieces.end(), piece) ==
                            fit.replacedPieces.end())
                        fit.replacedPieces.push_back(piece);
                }
                continue;
            }
            if (entity->Layer() == KXHIDE_LAYER)
                continue;
            if (const auto* line = host::Cast<host::Line>(entity.get())) {
                const std::optional<LineCandidate> candidate =
                    LineCandidateOf(*line, position, cursor);
                if (!candidate)
                    continue;
                fit.found = true;
                if (candidate->distance >= fit.bestDistance)
                    continue;
                host::Point3d at = candidate->foot;
                if (mode == kSizeTextMode) {
                    clearance = HeldClearance();
                    // Upwards from the line as the text reads: at 0 degrees, with clearance 1.5
                    // and global scale 100, the point rises by 150. FitToRoute hands the same
                    // clearance on to the index record.
                    at = MovedAlong(at, (candidate->readingDeg + 90.0) * std::numbers::pi / 180.0,
                                    clearance * globalScale);
                }
                fit.point = at;
                fit.angleRad = ApiComn_ConvToRadian(candidate->readingDeg);
                fit.recordedAnglesRad.push_back(fit.angleRad);
                fit.piece = piece;
                fit.bestDistance = candidate->distance;
            } else if (const auto* arc = host::Cast<host::Arc>(entity.get()); arc && arcs) {
                const std::optional<ArcCandidate> candidate =
                    ArcCandidateOf(*arc, position, cursor);
                if (!candidate)
                    continue;
                fit.found = true;
                if (candidate->distance >= fit.bestDistance)
                    continue;
                // An arc's mark takes no clearance and its angle is not recorded.
                fit.point = candidate->middle;
                fit.angleRad = candidate->angleRad;
                fit.piece = piece;
                fit.bestDistance = candidate->distance;
            }
        }
    }
    if (fit.found && routeKind == kPipeRoute) {
        // The piece asked is the last one searched, not the one the point lies on. A floor duct
        // takes the first recorded angle as soon as a later one differs; the angles are whole
        // degrees, and one degree is about 0.017 radians, so any difference passes 0.01.
        if (!lastPiece.IsNull() && IsFloorDuct(lastPiece) && fit.recordedAnglesRad.size() >= 2)
            for (std::size_t i = 1; i < fit.recordedAnglesRad.size(); ++i)
                if (std::abs(fit.recordedAnglesRad[i] - fit.recordedAnglesRad[0]) > 0.01) {
                    fit.angleRad = fit.recordedAnglesRad[0];
                    break;
                }
        FitToRaceway(cursor, fit.piece, fit.point, fit.angleRad);
    }
    return fit.found;
}

void CDrawJosu::FitToRaceway(const host::Point3d& cursor, host::ObjectId piece,
                             host::Point3d& point, double& angleRad)
{
    using namespace wiremark;
    // A mark moves to the axis between the first two connection points and keeps its angle; a size
    // text moves to an edge and takes the edge's angle. With fewer than two points, or without an
    // edge along the axis, the fit stays as it came.
    const std::vector<host::Point3d> ends = ConnectionPoints(piece);
    if (ends.size() < 2)
        return;
    if (mode == kMarkMode) {
        host::Point3d foot;
        (void)FootOnSegment(ends[0], ends[1], cursor, foot);
        point = foot;
        return;
    }
    host::Point3d axisStart = ends[0], axisEnd = ends[1];
    double axisDeg = WholeDirectionDeg(axisStart, axisEnd);
    // Swapping the ends brings the axis below 180 degrees, 200 to 20 for instance, so that a side
    // means the same whichever way the raceway was drawn.
    if (axisDeg >= 180.0) {
        std::swap(axisStart, axisEnd);
        axisDeg -= 180.0;
    }
    const int side = SideOf(axisStart, axisEnd, cursor);
    // Aims at the upper edge wherever the cursor is. On a level axis a cursor below gives side 1,
    // and the farther edge is the upper one; a cursor above gives 2, and the nearer one is. Past
    // 90 degrees, at 135 say, side 1 is the upper right, so the choice turns round.
    const bool farthest = axisDeg <= 90.0 ? side == 1 : side != 1;

    host::Point3d position;
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return;
        position = reference->Position();
        block = reference->BlockRecordId();
    }
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    double best = farthest ? 0.0 : kNothingFound;
    bool chosen = false;
    host::Point3d edgeStart, edgeEnd;
    for (const host::ObjectId member : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        const auto* line = entity ? host::Cast<host::Line>(entity.get()) : nullptr;
        if (line == nullptr || entity->Layer() == KXANNO_LAYER)
            continue;
        const host::Point3d start = Plus(line->Start(), position);
        const host::Point3d end = Plus(line->End(), position);
        // Lines at an angle to the axis are not edges to write along; what remains is parallel to
        // it.
        if (LinesMeet(start, end, axisStart, axisEnd))
            continue;
        const double distance = cursor.DistanceTo(start);
        if (farthest ? distance > best : distance < best) {
            best = distance;
            edgeStart = start;
            edgeEnd = end;
            chosen = true;
        }
    }
    if (!chosen)
        return;
    host::Point3d foot;
    (void)FootOnSegment(edgeStart, edgeEnd, cursor, foot);
    const double edgeDeg = ReadingDeg(WholeDirectionDeg(edgeStart, edgeEnd));
    // Up from the edge by the global scale: an edge at 0 degrees, a foot at (50, 20) and a global
    // scale of 100 give (50, 120).
    point = MovedAlong(foot, (edgeDeg + 90.0) * std::numbers::pi / 180.0, globalScale);
    angleRad = edgeDeg * std::numbers::pi / 180.0;
}

// Moves the preview to the nearest route line and at a commit places it there. 0 means that no
// line was found, -1 that the preview is no block reference, 1 that it was fitted.
int CDrawJosu::FitToRoute(host::Entity* preview, const host::Point3d& point, bool commit)
{
    using namespace wiremark;
    Fit fit;
    if (!SearchRun(point, commit, fit)) {
        // Marks hidden for the drag are shown again, as no new one takes their place.
        if (commit)
            ShowRunMarks(false, false);
        return 0;
    }
    auto* reference = host::Cast<host::BlockReference>(preview);
    if (reference == nullptr)
        return -1;
    // A placeKind above 0 keeps the block scale already held in markBlockScale. Otherwise a
    // palette scale of 1.5 with a drawing factor of 2 gives 3, and without a palette scale the
    // block stays at 1.
    double blockScale = 1.0;
    if (mode == kMarkMode) {
        if (placeKind > 0) {
            blockScale = markBlockScale;
        } else if (paletteMarkScale) {
            josuScale = *paletteMarkScale;
            blockScale = josuScale * drawingScaleFactor;
        }
    } else if (mode == kSizeTextMode && placeKind <= 0 && paletteTextHeight &&
               *paletteTextHeight > 0) {
        textHeight = *paletteTextHeight;
        // A size text's block is not scaled, so the height is set on the text inside the preview's
        // block. The block is closed before its text is opened for writing.
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            block && !block->EntityIds().empty()) {
            const host::ObjectId first = block->EntityIds().front();
            block.Close();
            if (auto text = host::OpenForWrite<host::Text>(first);
                text && text->Height() != textHeight * globalScale)
                (void)text->SetHeight(textHeight * globalScale);
        }
    }
    (void)reference->SetScaleFactors(host::Scale3d(blockScale, blockScale, blockScale));
    (void)reference->SetRotationRad(fit.angleRad);
    (void)reference->SetPosition(fit.point);
    if (!commit)
        return 1;

    // The old marks go only now: a pick that finds no line must leave them as they were.
    for (const host::ObjectId old : fit.replacedMarks)
        if (auto entity = host::OpenForWrite<host::Entity>(old))
            (void)entity->Erase();
    // Done before AppendToRoute makes the new break: restoring afterwards would find the newly
    // kept line too and undo that break.
    for (const host::ObjectId piece : fit.replacedPieces)
        (void)RestoreBrokenRoute(piece);
    if (routeKind == kWiringRoute)
        ResetWiringAttributes(routeHandle);
    CollectRoutePieces(routeHandle, routeKind, runPieces);
    // These numbers become a, b and c of the index record: for a mark its wire-count scale, block
    // scale and 0, for a text its height, the global scale and its clearance. The rescaling relies
    // on these meanings.
    const bool appended =
        mode == kMarkMode
            ? AppendToRoute(fit.piece, *reference, josuScale, blockScale, fit.point, 0.0)
            : AppendToRoute(fit.piece, *reference, textHeight, globalScale, fit.point, clearance);
    // The run's attributes change just when the mark went into the block, and then if there is a
    // size text or the stamp palette is active.
    if (appended && (!sizeText.empty() || stampPaletteActive))
        WriteRunAttributes(true);
    return 1;
}
