// The section offset of the segment preview.
#include "tarvo/pipe/engine/section_offset.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using namespace tarvo::pipe;

// Shifts a previewed segment so that the drawn line can stand for the pipe's top, centre or bottom
// in a section. The direction of the rubber band and of the route's last piece decide the side;
// the band, the fitting symbols and the route mark are then moved to match. The palette receives
// the section mode and the offset on the way, so the steps must keep their order.
constexpr int kSectionRoutePiece = 1;
constexpr int kSideTop = 1;
constexpr int kSideCentre = 2;
constexpr int kSideBottom = 3;
constexpr int kModeSquare = 0;
constexpr int kModeSloped = 2;

// Degrees cut to two decimals and reduced below 180.
double ReducedDegrees(double radians)
{
    // Opposite directions give the same result: -90 becomes 270 and then 90.
    double degrees = Cut2(host::RadToDeg(radians));
    while (degrees >= 360.0)
        degrees -= 360.0;
    while (degrees < 0.0)
        degrees += 360.0;
    return degrees >= 180.0 ? degrees - 180.0 : degrees;
}

host::Point3d Along(const host::Point3d& p, double angle, double distance)
{
    return {p.x + std::cos(angle) * distance, p.y + std::sin(angle) * distance, p.z};
}

// Where the line from point in direction angle meets the piece's line; none when parallel.
std::optional<host::Point3d> MeetPiece(const host::Point3d& point, double angle,
                                       const host::Point3d& a, const host::Point3d& b)
{
    // The length of 100 only sets the direction, as both lines are extended to their meeting
    // point.
    const host::Line ray(point, Along(point, angle, 100.0));
    const host::Line piece(a, b);
    std::vector<host::Point3d> meetings;
    if (!host::Succeeded(host::IntersectWith(ray, piece, host::Intersect::ExtendBoth, meetings)) ||
        meetings.empty())
        return std::nullopt;
    return meetings.front();
}

}  // namespace

bool PipeComn_ShiftForSectionReference(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                       host::ObjectIdList* routeParts,
                                       const host::ObjectId* joinPart)
{
    const PipePaletteReads* reads = PaletteReads();
    // These checks come before any change, so a refusal here leaves the palette and the preview
    // untouched. A given join part also refuses the shift.
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || reads == nullptr ||
        rubberBand == nullptr || reads->SectionHeightMode(*palette) == 0 ||
        (joinPart != nullptr && !joinPart->IsNull()) || drag->drag->Length() < 2 ||
        routeParts == nullptr || routeParts->empty())
        return false;
    const host::ObjectId piece = routeParts->back();
    if (PipeComn_GetPartKind(piece) != kSectionRoutePiece)
        return false;
    CDrag& set = *drag->drag;
    std::vector<host::Point3d> lengths;
    {
        host::ObjectId read = piece;
        (void)KxComn_GetConnectPoint(read, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    }
    // 1. The segment and the piece's directions.
    const double half = reads->SecondDiameter(*palette) * 0.5;
    const host::Point3d p = rubberBand->Start();
    const host::Point3d e = rubberBand->End();
    const double f = host::AngleOf(p, e);
    // The fraction is dropped, so a band at 90.4 or 270.4 degrees counts as 90 and is handled as
    // square.
    const int m = static_cast<int>(ReducedDegrees(f));
    const double l = lengths.size() >= 2 ? ReducedDegrees(host::AngleOf(lengths[0], lengths[1]))
                                         : 0.0;
    // 2. The section mode and the side the drawn line stands for.
    const int mode = m == 0 || m == 90 ? kModeSquare : kModeSloped;
    reads->SetSectionMode(*palette, mode);
    // A band running along the piece keeps the centre, as shifting it sideways would take it off
    // the piece's line.
    const bool alongPiece = lengths.size() >= 2 &&
                            RuleComn_isDirection(p, e, lengths[0], lengths[1], true);
    const int w = alongPiece || mode == kModeSloped ? kSideCentre
                                                    : reads->SectionHeightMode(*palette);
    // 3. The piece's own offset.
    const std::wstring offsetText = PartAttribute(piece, L"$P04");
    // Without $P04 the palette's half diameter is used; a value of zero falls back to half of the
    // piece's $P40.
    double c = std::fabs(host::WtoF(offsetText));
    if (offsetText.empty())
        c = half;
    else if (c == 0.0)
        c = std::fabs(host::WtoF(PartAttribute(piece, L"$P40"))) * 0.5;
    // 4. The shifted band.
    host::Point3d start = p;
    // All points start at the band's start, so the centre case places the symbols there unshifted.
    host::Point3d end = e;
    host::Point3d symbols = p;
    host::Point3d eccentric = p;
    if (w == kSideTop || w == kSideBottom) {
        if (lengths.size() != 2)
            return false;
        const double fDegrees = Cut2(host::RadToDeg(f));
        // Picks the perpendicular so that top and bottom keep their side when the band is drawn
        // the other way. With the piece at 90 degrees, both 0 and 180 lead to the upward normal.
        const double turn = fDegrees > l && fDegrees <= l + 180.0 ? 1.5 * std::numbers::pi
                                                                  : 0.5 * std::numbers::pi;
        const double s = w == kSideTop ? -1.0 : 1.0;
        // For top, a band ending at (500,0) at 0 degrees with half 50 ends at (500,-50), so the
        // drawn line lies along the top; bottom gives (500,50).
        const host::Point3d e1 = Along(e, f + turn, s * half);
        const host::Point3d p1 = MeetPiece(e1, f, lengths[0], lengths[1]).value_or(p);
        const host::Point3d e2 = Along(e, f + turn, s * c);
        const host::Point3d p2 = MeetPiece(e2, f, lengths[0], lengths[1]).value_or(p1);
        start = p1;
        end = e1;
        symbols = p2;
        // The eccentric symbol follows the piece's own offset only when that is larger after
        // rounding; otherwise it sits at the new band's start.
        eccentric = std::lround(std::fabs(c)) > std::lround(std::fabs(half)) ? p2 : p1;
    }
    // 5. The fitting symbols before the last two entities.
    for (int i = 0; i + 2 < set.Length(); ++i) {
        host::BlockReference* block = PreviewBlock(set, i);
        if (block == nullptr || PipeComn_GetEntityPartKind(block) <= 1)
            continue;
        const std::wstring name = PreviewPartName(set, i);
        // SE must follow RBRD directly, at index 4; a later SE in the name does not count.
        const bool isEccentric = name.starts_with(L"RBRD") && name.find(L"SE", 4) == 4;
        (void)block->SetPosition(isEccentric ? eccentric : symbols);
    }
    // 6. The offset kept by the palette; a piece drawn thicker than the palette's pipe moves the
    // centre line by the difference.
    const host::Point3d base = p;
    host::Vector3d offset = start - base;
    // Cuts the height part to one decimal towards zero, so -50.37 is kept as -50.3.
    offset.y = std::trunc(offset.y * 10.0) / 10.0;
    // Stored before the centre shift below, so that difference is not part of the palette's
    // offset, which is zero in the centre case.
    reads->SetSectionOffset(*palette, offset);
    if (w == kSideCentre && c != half) {
        const int reference = reads->HeightReference(*palette);
        // With c 60, half 50 and a band at 0 degrees, reference 0 gives -10 along the downward
        // normal and raises the band by 10. Reference 1 leaves it, and other values lower it by
        // 10.
        double shift = reference == 0 ? -(c - half) : reference == 1 ? 0.0 : c - half;
        const double fDegrees = Cut2(host::RadToDeg(f));
        const double across = fDegrees > 0.0 && fDegrees <= 180.0 ? f + 0.5 * std::numbers::pi
                                                                 : f + 1.5 * std::numbers::pi;
        start = Along(start, across, shift);
        end = Along(end, across, shift);
    }
    (void)rubberBand->SetStart(start);
    (void)rubberBand->SetEnd(end);
    // Done last because the mark is fitted to the final start and end of the band.
    if (set.Length() >= 2)
        if (host::BlockReference* before = PreviewBlock(set, set.Length() - 2))
            (void)FitPreviewRouteMark(*before, start, end);
    return true;
}
