// Riser section pieces.
#include "tarvo/routeedit/section/duct_piece_section.h"

#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/routeedit/section/duct_band_block.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/kduct_band_block.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/plan_links.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using tarvo::section::duct::DuctRunParts;
using tarvo::section::duct::SectionFrame;

// Draws the section piece of one riser as a vertical band in the section view. DrawRiserSection
// first gathers the connected parts and their heights, which may rewrite the riser's own S401 and
// S304, and only then reads those attributes. From them it works out a bottom and top, through
// FarHeights or RiserHeights where no explicit rise settles them, and MeetConnectedPieces moves
// the ends onto section pieces already in the run's result. Fitting and equipment pieces must
// therefore be made before the risers. The duct and flexible-duct builders share this path and
// differ through the run's riserRules and flexiblePieces.
constexpr int kRiserDuctRoute = 2;
constexpr int kEquipmentClass = 5;
// These two levels stand in for a missing or open end of a riser. RiserHeights keeps the same pair
// under other names for risers without connected parts, so both pairs have to change together.
constexpr double kRiserBottom = -1200.0;
constexpr double kRiserTop = 4000.0;
// The open limits are recognised by exact equality, so a frame limit that is merely very large is
// treated as a real height.
constexpr double kOpenUpper = 10'000'000.0;
constexpr double kOpenLower = -10'000'000.0;

// Builds a new attribute reader on each call, which lets ConnectedParts pick up the S401 that
// RewriteRiserFromEquipment has just written.
double RiserReal(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return host::WtoF(attributes.GetValueAttID(part, id));
}

// A part without the record gives an empty list, and FarHeights uses that emptiness as a condition
// of its own.
host::StringList RiserPara(host::ObjectId part)
{
    return hostutil::XDataStrings(part, L"KX_DUCTPARA").value_or(host::StringList{});
}

std::wstring RiserParaText(host::ObjectId part, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(RiserPara(part), key, value);
    return value;
}

int VsNoOf(host::ObjectId part)
{
    return host::WtoI(RiserParaText(part, L"VsNo:"));
}

// View numbers 5 and 6 are exempt, so a branch tee in those views still counts as a part the riser
// connects to.
bool IsSideBranchTee(host::ObjectId part)
{
    const int vsNo = VsNoOf(part);
    return IsDuctBranchTeePart(part) && vsNo != 5 && vsNo != 6;
}

// A branch tee whose section piece's double line turns off the view's axis (neither 0 nor 180
// degrees, rounded): the flexible-duct builder leaves a riser's ends on it as computed, whatever
// the tee's view number.
bool IsTurnedFlexBranchTee(host::ObjectId part, host::ObjectId piece)
{
    if (!IsDuctBranchTeePart(part))
        return false;
    double angle = 0.0;
    if (KDuctCore_GetDoubleLineAngle(piece, angle) != 0)
        return false;
    // Folds the angle into 0 to 359 so that negative angles compare properly: -90 becomes 270 and
    // counts as turned, while -180 becomes 180 and does not.
    const int turn = ((static_cast<int>(KxComn_C4O5I(angle)) % 360) + 360) % 360;
    return turn != 0 && turn != 180;
}

// A failed lookup clears whatever was collected, so callers need only check the size of the list.
std::vector<host::Point3d> RiserConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId probe = part;
    if (KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// The height of a part at one of its connection points: the y of the same connection point of
// its section piece, else its S401.
double PartHeightAtPoint(host::ObjectId part, const host::Point3d& point,
                         const tarvo::section::duct::SectionResultIndex& result)
{
    int count = 0;
    // Connection point numbers start at 1, hence the lower bound below and the minus one when
    // indexing. A number outside the piece's own list falls through to S401.
    const int number = RootComn_GetConnectPointNo(part, point, count);
    const host::ObjectId piece = tarvo::section::duct::SectionPieceOf(part, result);
    if (number >= 1 && !piece.IsNull()) {
        const std::vector<host::Point3d> points = RiserConnectPoints(piece);
        if (static_cast<std::size_t>(number) <= points.size())
            return points[number - 1].y;
    }
    return RiserReal(part, L"S401");
}

// Rewrites the riser's S401 (D) and S304 (F) from the height h of the equipment it stands on by
// the duct drag's two rise states (both off in a section command: nothing changes).
void RewriteRiserFromEquipment(host::ObjectId riser, double h, const tarvo::section::duct::RiserRules* rules)
{
    const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    // A rule pointer replaces the engine's flag only when it is set, so a builder can override one
    // state and leave the other to the duct drag.
    const int first = rules != nullptr && rules->riseFirst != nullptr ? *rules->riseFirst
                                                                      : engine.riserFlag1;
    const int second = rules != nullptr && rules->riseSecond != nullptr ? *rules->riseSecond
                                                                        : engine.riserFlag2;
    const double d = RiserReal(riser, L"S401");
    const double f = RiserReal(riser, L"S304");
    double s401 = d;
    double s304 = f;
    // The second state wins over the first and moves the bottom to h while S401 plus S304 stays
    // the same. With S401 3000, S304 500 and h 2700 the result is 2700 and 800, so the top remains
    // at 3500.
    if (second != 0) {
        s401 = h;
        s304 = f + (d - h);
    } else if (first != 0) {
        // In the first state a riser that starts below the equipment keeps its bottom and ends at
        // h: S401 2500 with h 2700 gives S304 200, whatever the rise was before. One that starts
        // above it is handled as in the second state.
        if (d < h)
            s304 = h - d;
        else if (d > h) {
            s401 = h;
            s304 = f + (d - h);
        }
    }
    if (s401 == d && s304 == f)
        return;
    // The record is read again for each of the two values, so writing S304 keeps the S401 stored
    // just before. Values are cut to whole numbers, 2700.8 becoming 2700.
    for (const auto& [id, value] : {std::pair{L"S401", s401}, std::pair{L"S304", s304}}) {
        CAttributeData attributes;
        const std::wstring text = host::Format(L"%d", static_cast<int>(value));
        auto record = hostutil::XDataStrings(riser, L"KX_ATTR").value_or(host::StringList{});
        if (attributes.SetAtAtt(&record, id, text) == 0)
            (void)hostutil::WriteXDataStrings(riser, L"KX_ATTR", record);
    }
}

// For a part of kind 0 the height is the riser's own S401 after the rewrite, not the part's S401.
struct ConnectedPart {
    host::ObjectId part;
    double height = 0.0;
};

// The parts the riser stands on or carries, with their heights, those in range only.
std::vector<ConnectedPart> ConnectedParts(host::ObjectId riser, const DuctRunParts& run,
                                          const SectionFrame& frame, const host::Point3d& q)
{
    host::ObjectIdList first;
    if (RootComn_GetConnectBlock4(run.sourcesNear.Near(riser), riser, first, 0, kRiserDuctRoute) != 0)
        first.clear();
    // Side branch tees are dropped here, before heights are compared, so they neither set an end
    // of the riser nor count towards the number of parts.
    std::erase_if(first, [](host::ObjectId part) { return IsSideBranchTee(part); });
    host::ObjectIdList standing;
    if (RootComn_GetConnectBlock4(run.equipment, riser, standing, kEquipmentClass, 0) != 0)
        standing.clear();
    // Equipment counts only if this run has already made a section piece for it.
    std::erase_if(standing, [&](host::ObjectId part) { return run.result.Find(part).IsNull(); });
    std::vector<ConnectedPart> found;
    const auto take = [&](host::ObjectId part) {
        // A part can turn up in both searches. It is taken once, which also keeps the rewrite
        // below from running twice for it.
        if (std::any_of(found.begin(), found.end(), [&](const ConnectedPart& c) { return c.part == part; }))
            return;
        double height = RiserReal(part, L"S401");
        if (DuctCore_GetPartKindDetail(part) == 0) {
            host::ObjectId probe = part;
            host::Point3d reference = q;
            host::Point3d at = q;
            int number = 0;
            (void)KxComn_GetNearConnectPoint(probe, reference, at, &number);
            // This writes to the riser itself. With several parts of kind 0, each rewrite starts
            // from the S401 and S304 left by the one before, so the order of the parts matters.
            RewriteRiserFromEquipment(riser, PartHeightAtPoint(part, at, run.result),
                                      run.riserRules);
            height = RiserReal(riser, L"S401");
        }
        // The range is tested last, on the height after any rewrite. A part outside it is left out
        // of the list, but a rewrite it caused remains.
        if (frame.InRange(height))
            found.push_back({part, height});
    };
    for (host::ObjectId part : first)
        take(part);
    for (host::ObjectId part : standing)
        take(part);
    return found;
}

// The bottom and top of a riser from the parts it is connected to.
tarvo::section::duct::RiserSpan FarHeights(int sign, host::ObjectId riser, const std::vector<ConnectedPart>& parts,
                     const SectionFrame& frame)
{
    // The list must not be empty; DrawRiserSection calls this only when it has parts. The first
    // value returned may be the higher one, because ordering happens later and only when the span
    // is clamped.
    double g = parts.front().height;
    double h = 0.0;
    if (parts.size() == 1) {
        const host::ObjectId part = parts.front().part;
        // A lone branch tee does not tell which way the riser goes, so the span covers the full
        // range from upper to lower.
        if (IsDuctBranchTeePart(part)) {
            g = frame.upper;
            h = frame.lower;
        } else {
            const int vsNo = VsNoOf(part);
            // The sign of S304 decides the far end. Without one, view numbers 3 and 6 send the
            // riser down to the lower limit and other numbers send it up.
            h = (sign > 0 || (sign == 0 && vsNo != 3 && vsNo != 6)) ? frame.upper : frame.lower;
            // For this code on a riser with no parameter record, the near end moves to the
            // opposite limit, so the riser spans the whole range instead of starting at the part.
            if (RiserPara(riser).empty() && RiserParaText(part, L"複線PG:") == L"LJD141")
                g = h == frame.upper ? frame.lower : frame.upper;
        }
        return {g, h};
    }
    // With no direction given, the first two parts found are taken as the ends and further ones
    // are ignored.
    if (sign == 0)
        return {g, parts[1].height};
    g = RiserReal(riser, L"S401");
    h = sign < 0 ? frame.lower : frame.upper;
    double best = std::numeric_limits<double>::max();
    // Looks for the closest part strictly beyond the riser's level in its direction. For a
    // downward riser at 3000 with parts at 3000, 2700 and 1500, the gap of 0 is skipped and 2700
    // wins over 1500. If no part lies that way, the range limit stays.
    for (const ConnectedPart& c : parts) {
        const double gap = sign < 0 ? g - c.height : c.height - g;
        if (gap > 0.0 && gap < best) {
            best = gap;
            h = c.height;
        }
    }
    return {g, h};
}

// The points a and b are where the band is drawn. The points first and last start equal to them
// but become the insertion points of the pieces met, so the two pairs can differ.
struct RiserEnds {
    host::Point3d a;  // bottom end as the heights gave it
    host::Point3d b;
    host::Point3d first;
    host::Point3d last;
};

// The ends moved onto the section pieces of the connected parts.
void MeetConnectedPieces(RiserEnds& ends, const std::vector<ConnectedPart>& parts, int marker,
                         const DuctRunParts& run, double baseY)
{
    // The flexible-duct builder moves an end to the section piece's connection point nearest
    // the riser's middle, where the duct builder takes the one in line with the riser.
    const bool flexible = run.flexiblePieces;
    const host::Point3d middle((ends.a.x + ends.b.x) / 2.0, (ends.a.y + ends.b.y) / 2.0, 0.0);
    // A single part moves one end only; the other stays at the height already computed.
    if (parts.size() == 1) {
        const host::ObjectId part = parts.front().part;
        const host::ObjectId listed = run.result.Find(part);
        const host::ObjectId piece = listed.IsNull() ? tarvo::section::duct::SectionPieceOf(part, run.result)
                                                     : listed;
        if (piece.IsNull())
            return;
        if (flexible) {
            if (IsTurnedFlexBranchTee(part, piece))
                return;
        } else if (IsSideBranchTee(part)) {
            // A side branch tee that appears turned in the view has no end in line with the riser,
            // so the computed ends are kept unless its angle is 0 or 180.
            const int turn = static_cast<int>(
                KxComn_C4O5I(host::WtoF(RiserParaText(piece, L"複線角度:")))) % 360;
            if (turn != 0 && turn != 180)
                return;
        }
        const host::Point3d at = RuleComn_getInsertPos(piece);
        // The end closer to the piece's insertion point is the one that moves, and a tie goes to
        // a.
        const bool nearA = ends.a.DistanceTo(at) <= ends.b.DistanceTo(at);
        host::Point3d& end = nearA ? ends.a : ends.b;
        const host::Point3d& other = nearA ? ends.b : ends.a;
        const auto point = flexible ? tarvo::section::duct::NearestConnectPoint(piece, middle)
                                    : tarvo::section::duct::FindConnectPointOnLine(piece, at, other);
        // With no suitable connection point the end falls back to the insertion point itself,
        // unlike the case of several parts below, where it stays put.
        end = point ? host::Point3d(point->x, point->y, 0.0) : host::Point3d(at.x, at.y, 0.0);
        (nearA ? ends.first : ends.last) = host::Point3d(at.x, at.y, 0.0);
        return;
    }
    // A one-character S304 such as a bare minus or plus gives a direction without a length. The
    // riser then starts at one piece and runs to the fixed far level, whatever the other parts
    // are.
    if (marker != 0) {
        if (flexible) {
            const host::ObjectId first = parts.front().part;
            const host::ObjectId listed = run.result.Find(first);
            const host::ObjectId piece =
                listed.IsNull() ? tarvo::section::duct::SectionPieceOf(first, run.result) : listed;
            if (!piece.IsNull() && IsTurnedFlexBranchTee(first, piece))
                return;
        }
        host::ObjectId chosen;
        double chosenY = 0.0;
        for (const ConnectedPart& c : parts) {
            const host::ObjectId piece = run.result.Find(c.part);
            if (piece.IsNull())
                continue;
            const double y = RuleComn_getInsertPos(piece).y;
            // Takes the lowest piece for a downward riser and the highest for an upward one, so
            // the band runs away from the whole group of pieces instead of across it.
            if (chosen.IsNull() || (marker < 0 ? y < chosenY : y > chosenY)) {
                chosen = piece;
                chosenY = y;
            }
        }
        if (chosen.IsNull())
            return;
        const host::Point3d at = RuleComn_getInsertPos(chosen);
        ends.a = host::Point3d(ends.a.x, at.y, 0.0);
        // Both provisional ends must be set before the middle is taken below, because the middle
        // decides which connection point of the piece is nearest. This end keeps the riser's x
        // even if a then shifts sideways.
        ends.b = host::Point3d(ends.a.x, baseY + (marker < 0 ? kRiserBottom : kRiserTop), 0.0);
        const host::Point3d middle((ends.a.x + ends.b.x) / 2.0, (ends.a.y + ends.b.y) / 2.0, 0.0);
        if (const auto point = tarvo::section::duct::NearestConnectPoint(chosen, middle))
            ends.a = host::Point3d(point->x, point->y, 0.0);
        ends.first = host::Point3d(at.x, at.y, 0.0);
        ends.last = ends.b;
        return;
    }
    // Each end takes the connected piece nearest it; one piece serves only the end it is nearer.
    host::ObjectId taken;
    // End a goes first, so on a tie it gets the piece. When b is handled, the other end is a in
    // its moved position, not the one the heights gave.
    for (bool atA : {true, false}) {
        host::Point3d& end = atA ? ends.a : ends.b;
        const host::Point3d& other = atA ? ends.b : ends.a;
        // If the ends coincide, possibly after a has moved, b is not matched at all.
        if (!atA && ends.a.DistanceTo(ends.b) == 0.0)
            break;
        host::ObjectId nearest;
        double best = std::numeric_limits<double>::max();
        for (const ConnectedPart& c : parts) {
            const host::ObjectId piece = run.result.Find(c.part);
            if (piece.IsNull() || piece == taken)
                continue;
            const host::Point3d at = RuleComn_getInsertPos(piece);
            const double distance = end.DistanceTo(at);
            // The second test stops an end from claiming a piece that lies closer to the opposite
            // end. With ends at 0 and 3000, a piece at 2800 is refused for the end at 0 even when
            // it is the only one.
            if (distance < best && distance <= other.DistanceTo(at)) {
                best = distance;
                nearest = piece;
            }
        }
        if (nearest.IsNull())
            continue;
        taken = nearest;
        const host::Point3d at = RuleComn_getInsertPos(nearest);
        if (flexible) {
            // A piece of kind 0 does not move the end, yet its insertion point is still recorded
            // below as the point met.
            if (KDuctCore_GetPartKindDetail(nearest) != 0)
                if (const auto point = tarvo::section::duct::NearestConnectPoint(nearest, middle))
                    end = host::Point3d(point->x, point->y, 0.0);
        } else if (DuctCore_GetPartKindDetail(nearest) != 0) {
            if (const auto point = tarvo::section::duct::FindConnectPointOnLine(nearest, at, other))
                end = host::Point3d(point->x, point->y, 0.0);
        }
        (atA ? ends.first : ends.last) = host::Point3d(at.x, at.y, 0.0);
    }
}

// The band width a riser shows: round S120; rectangular S121 or S122 by its turn in the view.
double RiserWidth(host::ObjectId riser, int angleDeg)
{
    CAttributeData attributes;
    if (attributes.GetValueAttID(riser, L"S016") == L"MARU")
        return RiserReal(riser, L"S120");
    // The view angle and the riser's own angle are added and folded into 0 to 359. The
    // single-placement flag below swaps the sides: a turn of 90 shows S121 normally and S122 when
    // the flag is set.
    const int turn =
        ((angleDeg + static_cast<int>(KxComn_C4O5I(host::WtoF(RiserParaText(riser, L"複線角度:"))))) %
             360 + 360) % 360;
    const bool single = host::WtoI(RiserParaText(riser, L"単独配置:")) != 0;
    const bool deep = single ? (turn == 90 || turn == 270) : (turn == 0 || turn == 180);
    return RiserReal(riser, deep ? L"S122" : L"S121");
}

// The earlier section piece of the riser: the reference its plan link names when that piece
// names the riser back.
host::ObjectId EarlierRiserPiece(host::ObjectId riser)
{
    // The link has to hold in both directions. A one-way link gives null, which keeps the caller
    // from erasing a block that names a different part.
    const auto plane = hostutil::XDataStrings(riser, L"KX_PLANE");
    host::Database* db = host::WorkingDatabase();
    auto own = host::OpenForRead<host::DbObject>(riser);
    if (!plane || plane->empty() || db == nullptr || !own)
        return {};
    const host::ObjectId id = tarvo::IdOfHandleText(*db, plane->front());
    const auto back = hostutil::XDataStrings(id, L"KX_PLANE");
    if (id == riser || !back || back->empty() || back->front() != own->GetHandle().ToText())
        return {};
    return id;
}

}  // namespace

namespace tarvo::section::duct {

bool DrawRiserSection(host::ObjectId riser, const DuctRunParts& run, const SectionFrame& frame,
                      host::ObjectId& piece)
{
    piece = {};
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const int savedBusDuct = engine.busDuctRoute;
    // The engine flag is shared state, so it is set for this riser only and put back by the guard
    // below on each way out, early returns included.
    engine.busDuctRoute = DuctCore_GetBD1(riser) != 0 ? 1 : 0;
    struct Restore {
        int& flag;
        int saved;
        ~Restore() { flag = saved; }
    } restore{engine.busDuctRoute, savedBusDuct};

    const host::Point3d q = RuleComn_getInsertPos(riser);
    const host::Point3d turned = RotatePointAboutBase(q, frame.planBase, frame.angleDeg);
    // The plan point is turned by the view angle and its x offset is carried over to the section
    // base. With the plan base at 0,0, the section base at x 10000, an angle of 90 and a riser at
    // 0,-500, x becomes 10500.
    const double x = turned.x - frame.planBase.x + frame.sectionBase.x;
    // This has to come before S401 and S304 are read, since finding the parts may rewrite both.
    const std::vector<ConnectedPart> parts = ConnectedParts(riser, run, frame, q);
    if (!frame.HasRange() && !run.sectionWithPlan)
        if (const host::ObjectId earlier = EarlierRiserPiece(riser); !earlier.IsNull())
            (void)RuleComn_eraseAll(earlier);

    CAttributeData attributes;
    const std::wstring s401Text = attributes.GetValueAttID(riser, L"S401");
    const std::wstring s304Text = attributes.GetValueAttID(riser, L"S304");
    const wchar_t lead = s304Text.empty() ? L'\0' : s304Text.front();
    // A leading digit counts as upward just like a plus. Empty text, or text starting with another
    // character, gives 0, meaning no direction.
    const int sign = lead == L'-' ? -1 : (lead == L'+' || (lead >= L'0' && lead <= L'9')) ? 1 : 0;
    const int marker = s304Text.size() == 1 && sign != 0 ? sign : 0;
    const double length = std::fabs(host::WtoF(s304Text));
    // An empty S401 is read as 4000, the same default RiserHeights uses.
    const double s401 = host::WtoF(s401Text.empty() ? std::wstring(L"4000") : s401Text);

    RiserSpan span;
    if (parts.empty() && run.riserRules != nullptr) {
        // A flexible-duct riser spans the range, or from its level by its rise in a range of one
        // value; it is never clamped.
        span = frame.upper == frame.lower
                   ? RiserSpan{s401, s401 + host::WtoF(s304Text)}
                   : RiserSpan{frame.lower, frame.upper};
        // An open limit would put the end ten million units away, so it is replaced by the fixed
        // riser level.
        for (double* end : {&span.bottom, &span.top}) {
            if (*end == kOpenUpper)
                *end = kRiserTop;
            else if (*end == kOpenLower)
                *end = kRiserBottom;
        }
        if (frame.upper == 0.0 && frame.lower == 0.0 && marker != 0)
            span.top = marker < 0 ? kRiserBottom : kRiserTop;
    } else if (parts.empty()) {
        span = RiserHeights(s401Text, s304Text, frame.upper, frame.lower);
    } else {
        // An explicit length is taken literally: S401 3000 with S304 -800 gives 3000 to 2200. The
        // heights of the parts matter only when there is a direction without a length, or no
        // direction.
        if (sign != 0 && length != 0.0)
            span = {s401, s401 + sign * length};
        else
            span = FarHeights(sign, riser, parts, frame);
        // Two parts at the same height would give a band of no length, so the fixed levels are
        // used instead.
        if (sign == 0 && span.bottom == span.top)
            span = {kRiserBottom, kRiserTop};
        for (double* end : {&span.bottom, &span.top}) {
            if (frame.upper == kOpenUpper && frame.lower == kOpenLower) {
                if (*end == kOpenUpper)
                    *end = kRiserTop;
                else if (*end == kOpenLower)
                    *end = kRiserBottom;
            }
            if (frame.upper == 0.0 && frame.lower == 0.0 && marker != 0 && end == &span.top)
                *end = marker < 0 ? kRiserBottom : kRiserTop;
        }
        const bool clamps = run.riserRules == nullptr || run.riserRules->clampToRange;
        // Ordering the ends is part of clamping, so an unclamped span may have its bottom above
        // its top. A section drawn with the plan but without a range is clamped to -1200 and 4000.
        if (clamps && (frame.HasRange() || run.sectionWithPlan)) {
            const double upper = frame.HasRange() ? frame.upper : kRiserTop;
            const double lower = frame.HasRange() ? frame.lower : kRiserBottom;
            if (span.bottom > span.top)
                std::swap(span.bottom, span.top);
            span.bottom = std::clamp(span.bottom, lower, upper);
            span.top = std::clamp(span.top, lower, upper);
        }
    }
    const double baseY = frame.sectionBase.y;
    RiserEnds ends;
    ends.a = host::Point3d(x, baseY + span.bottom, 0.0);
    ends.b = host::Point3d(x, baseY + span.top, 0.0);
    ends.first = ends.a;
    ends.last = ends.b;
    // The ends are moved after clamping, so a connection point may lie outside the clamped span.
    if (!parts.empty())
        MeetConnectedPieces(ends, parts, marker, run, baseY);

    const auto mark =
        UniqueSectionBlockName(run.riserRules != nullptr ? run.riserRules->namePrefix : L"RTM");
    // Both names are obtained before anything is drawn, so running out of names returns with no
    // new block to remove.
    const auto name = mark ? UniqueSectionBlockName(*mark + L"SEC") : std::nullopt;
    if (!name)
        return false;
    PieceRecords records = SourceRecords(riser);
    const bool rectangular = attributes.GetValueAttID(riser, L"S016") != L"MARU";
    const double width = RiserWidth(riser, frame.angleDeg);
    const int material = host::WtoI(RiserParaText(riser, L"材質:"));
    const bool made =
        run.flexiblePieces
            ? tarvo::section::kduct::MakeKDuctBandPiece(ends.a, ends.b, ends.first, ends.last, width,
                                                        rectangular, material, LookOf(riser), piece)
            : MakeBandPiece(ends.a, ends.b, ends.first, ends.last, width, rectangular, material,
                            LookOf(riser), piece);
    if (!made)
        return false;
    if (!run.group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(run.group, piece, groupName);
    }
    // A riser is a single point in plan, so the start and end of the recorded origin are the same
    // untransformed plan point.
    records.origin = {host::Format(L"%lf", q.x), host::Format(L"%lf", q.y),
                      host::Format(L"%lf", q.x), host::Format(L"%lf", q.y)};
    WritePieceRecords(riser, piece, records);
    NameSectionBlock(piece, *name);
    return true;
}

}  // namespace tarvo::section::duct
