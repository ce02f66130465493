// Section pieces of vertical cable-rack pieces.
#include "tarvo/routeedit/section/rack_riser_section.h"

#include "tarvo/common/routines/route_services.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

namespace rack_riser_section {

using tarvo::section::kSectionNoLower;
using tarvo::section::kSectionNoUpper;

// Turns one vertical rack part into a strip in the section view and links the two.
// DrawRackRiserSection collects the connected parts within the height range, takes two heights
// from RackRiserFreeSpan, the part's own rise or FarHeights, and sends them through
// ClampRackRiserSpan. EndOf then finds the points on existing sections where the strip ends, so
// neighbours must be drawn and paired in the run first. Heights travel as a directed pair whose
// first value, the start, may be the higher one. The group and letter come from the shared
// RackSections state, which must be set beforehand.
constexpr double kBottom = -1200.0;
constexpr double kTop = 4000.0;
// The distance from kBottom to kTop, 1200 + 4000.
constexpr double kFreeRise = 5200.0;
constexpr int kAnyClass = 0;
constexpr int kRackEquipmentClass = 5;

double S401Of(host::ObjectId part)
{
    CAttributeData reader;
    return host::WtoF(reader.GetValueAttID(part, L"S401"));
}

// Judges by the first character alone: "-500" and "-" give -1, while "+", "0" and "1500" give 1.
// An empty text, or one that starts with a blank or a letter, gives 0 for no direction.
int DirectionSign(const std::wstring& s304)
{
    if (s304.empty())
        return 0;
    if (s304.front() == L'-')
        return -1;
    if (s304.front() == L'+' || std::iswdigit(s304.front()))
        return 1;
    return 0;
}

// Matches a bare sign, so "-500" gives 0 here although DirectionSign gives -1 for it.
int SignOnlyMarker(const std::wstring& s304)
{
    return s304 == L"-" ? -1 : s304 == L"+" ? 1 : 0;
}

// Whether a neighbour's S401 lies in the range; noLimit tells which bounds mean no limit.
bool InRange(double s401, double upper, double lower, bool wideNoLimit)
{
    // One bound of exactly 0 is enough to switch the test off: with upper 3000 and lower 0, a
    // neighbour at 5000 passes. Without wideNoLimit the no-limit values are compared like ordinary
    // heights.
    const bool unlimited = upper == 0.0 || lower == 0.0 ||
                           (wideNoLimit && (upper == kSectionNoUpper || lower == kSectionNoLower));
    return unlimited || (s401 >= lower && s401 <= upper);
}

// The far heights from the bounding neighbours.
tarvo::section::rack::RackRiserSpan FarHeights(int sigma, double own, const host::ObjectIdList& bounds,
                                               double upper, double lower)
{
    tarvo::section::rack::RackRiserSpan span;
    // bounds must not be empty; the caller uses RackRiserFreeSpan in that case.
    span.first = S401Of(bounds.front());
    if (bounds.size() > 1) {
        if (sigma == 0) {
            span.second = S401Of(bounds[1]);
        } else if (sigma < 0) {
            // Going down, the far end is the highest neighbour below the riser: own height 3000
            // with neighbours at 500, 2500 and 3500 gives 2500. The lower bound stays when none
            // lies below. found lets the first match replace that bound even if the match is the
            // lower of the two.
            span.first = own;
            span.second = lower;
            bool found = false;
            for (host::ObjectId id : bounds) {
                const double h = S401Of(id);
                if (h < own && (!found || h > span.second)) {
                    span.second = h;
                    found = true;
                }
            }
        } else {
            span.first = own;
            span.second = upper;
            bool found = false;
            for (host::ObjectId id : bounds) {
                const double h = S401Of(id);
                if (h > own && (!found || h < span.second)) {
                    span.second = h;
                    found = true;
                }
            }
        }
        return span;
    }
    // With a branch tee as the sole neighbour its S401 is dropped, and the strip runs from the
    // upper to the lower bound.
    if (IsDuctBranchTeePart(bounds.front())) {
        span.first = upper;
        span.second = lower;
        return span;
    }
    const int n = GetPartVsNo(bounds.front(), tarvo::rack::kRackRouteKind);
    // A height of zero counts as not given in the signed cases below, where the opposite bound
    // takes its place.
    const bool nearZero = std::fabs(span.first) < 0.00000001;
    // Without a direction the neighbour's height is not used; the strip runs from the lower to the
    // upper bound, or the other way round when n is 3 or 6.
    if (sigma == 0) {
        span.first = lower;
        span.second = upper;
        if (n == 3 || n == 6)
            std::swap(span.first, span.second);
    } else if (sigma < 0) {
        span.second = lower;
        if (nearZero)
            span.first = upper;
    } else {
        span.second = upper;
        if (nearZero)
            span.first = lower;
    }
    return span;
}

// The point a section gives an end: its nearest connection point to middle when the run lists
// it, else its connection point in the direction of a-b (its position when none is).
struct SectionEnd {
    host::Point3d point;  // decides which end it takes
    host::Point3d end;    // where that end goes
    bool inRun = false;
};

// Tries the run's own pairs first, then FindRackSectionOf with the earlier result lists as well.
// In the first case point and end may differ; in the second they are the same. When no section
// exists found is false and the points are mere defaults, so callers must test it.
SectionEnd EndOf(host::ObjectId bound, const tarvo::section::rack::RackRunPairs& run,
                 const tarvo::section::rack::RackResultLists& result, const host::Point3d& middle,
                 const host::Point3d& a, const host::Point3d& b, bool& found)
{
    SectionEnd end;
    found = false;
    host::ObjectId section = run.Find(bound);
    if (!section.IsNull()) {
        end.inRun = true;
        end.point = RuleComn_getInsertPos(section);
        host::Point3d near = middle;
        host::Point3d result0 = end.point;
        (void)KxComn_GetNearConnectPoint(section, near, result0, nullptr);
        end.end = result0;
        found = true;
        return end;
    }
    section = tarvo::section::rack::FindRackSectionOf(bound, run, result.sources, result.sections);
    if (section.IsNull())
        return end;
    end.point = tarvo::section::duct::FindConnectPointOnLine(section, a, b)
                    .value_or(RuleComn_getInsertPos(section));
    end.end = end.point;
    found = true;
    return end;
}

}  // namespace rack_riser_section

namespace tarvo::section::rack {

RackRiserSpan RackRiserFreeSpan(const std::wstring& s401Text, const std::wstring& s304Text,
                                double upper, double lower)
{
    const double s401 = host::WtoF(s401Text.empty() ? std::wstring(L"4000") : s401Text);
    const double s304 = host::WtoF(s304Text);
    const int sigma = rack_riser_section::DirectionSign(s304Text);
    RackRiserSpan span{lower, upper};
    // A stated rise beats the range: S401 "4000" with S304 "-1500" gives 4000 to 2500. Equal
    // bounds lead here too, and a bare sign then gives a span without length, which
    // ClampRackRiserSpan opens when both bounds are 0.
    if (upper == lower || s304 != 0.0) {
        span = {s401, s401 + s304};
    } else if (sigma < 0) {
        if (!(s401 <= rack_riser_section::kBottom))
            span = {s401, rack_riser_section::kBottom};
    } else if (sigma > 0) {
        // The start is the top here: a bare "+" at 1000 gives 4000 to 1000. At or above 4000 the
        // range stays as the span.
        if (!(s401 >= rack_riser_section::kTop))
            span = {rack_riser_section::kTop, s401};
    }
    return span;
}

void ClampRackRiserSpan(RackRiserSpan& span, const std::wstring& s304Text, double upper,
                        double lower, bool sectionWithPlan, int connected)
{
    using namespace rack_riser_section;
    double& f = span.first;
    double& g = span.second;
    if (upper == kSectionNoUpper && lower == kSectionNoLower)
        for (double* h : {&f, &g}) {
            if (*h == kSectionNoUpper)
                *h = kTop;
            else if (*h == kSectionNoLower)
                *h = kBottom;
        }
    // Must come before the range clamp, which may still shorten the new end. In the range (0, 0),
    // "-" with a start of 3000 ends at -1200.
    const int marker = SignOnlyMarker(s304Text);
    if (upper == 0.0 && lower == 0.0 && marker != 0)
        g = marker < 0 ? kBottom : kTop;
    // Equal bounds, or a no-limit value on either side, switch this clamp off, except in
    // section-with-plan mode.
    const bool limits = upper != lower && upper != kSectionNoUpper && lower != kSectionNoLower;
    if (limits || sectionWithPlan) {
        double hi = upper;
        double lo = lower;
        if (hi == 0.0 && lo == 0.0) {
            hi = kTop;
            lo = kBottom;
        }
        // Both references are bound before a height changes, so the direction is kept: in the
        // range 500 to 3000, a span of 4000 to -1200 becomes 3000 to 500, and -1200 to 4000
        // becomes 500 to 3000.
        double& higher = f >= g ? f : g;
        double& lowerEnd = f >= g ? g : f;
        if (higher > hi)
            higher = hi;
        if (lowerEnd < lo)
            lowerEnd = lo;
    }
    // Handles a no-limit value left by a range that is open on one side. With the other end at
    // 5000 an open top becomes 10200, because 4000 would turn the strip upside down.
    if (connected == 1) {
        if (f == kSectionNoUpper)
            f = g > kTop ? g + kFreeRise : kTop;
        else if (f == kSectionNoLower)
            f = g < kBottom ? g - kFreeRise : kBottom;
        if (g == kSectionNoUpper)
            g = f > kTop ? f + kFreeRise : kTop;
        else if (g == kSectionNoLower)
            g = f < kBottom ? f - kFreeRise : kBottom;
    } else if (connected == 0 && ((f == kSectionNoUpper && g == kSectionNoLower) ||
                                  (f == kSectionNoLower && g == kSectionNoUpper))) {
        f = kBottom;
        g = kTop;
    }
}

bool DrawRackRiserSection(host::ObjectId part, RackRunPairs& run, const RackResultLists& result,
                          const host::ObjectIdList& equipment, const SectionFrame& frame,
                          host::ObjectId& piece)
{
    using namespace rack_riser_section;
    piece = {};
    // V1
    const host::Point3d q = RuleComn_getInsertPos(part);
    // Turns the position into the view and carries its x from the plan base to the section base.
    // With plan base x 100, section base x 5000 and angle 0, a riser at x 350 lands at 5250.
    const double x = tarvo::section::duct::RotatePointAboutBase(q, frame.planBase, frame.angleDeg).x -
                     frame.planBase.x + frame.sectionBase.x;
    host::ObjectIdList c1;
    host::ObjectIdList c2;
    (void)RootComn_GetConnectBlock4(run.sources, part, c1, kAnyClass, tarvo::rack::kRackRouteKind);
    (void)RootComn_GetConnectBlock4(equipment, part, c2, kRackEquipmentClass, 0);
    // Counted before the range test, so a neighbour outside the height range still counts as
    // connected in the clamp.
    const int connected = static_cast<int>(c1.size() + c2.size());
    // V2
    host::ObjectIdList bounds;
    for (host::ObjectId id : c1) {
        const bool isEquipment = tarvo::rack::GetRackPartType(id) == tarvo::rack::kEquipmentType;
        if (isEquipment && FindRackSectionOf(id, run, result.sources, result.sections).IsNull())
            continue;
        if (InRange(S401Of(id), frame.upper, frame.lower, true))
            bounds.push_back(id);
    }
    // Sectioned equipment is listed in the run too and can turn up in both lookups; the search
    // through bounds keeps it from taking both ends.
    for (host::ObjectId id : c2)
        if (!FindRackSectionOf(id, run, result.sources, result.sections).IsNull() &&
            InRange(S401Of(id), frame.upper, frame.lower, false) &&
            std::find(bounds.begin(), bounds.end(), id) == bounds.end())
            bounds.push_back(id);
    // V3
    host::ObjectId layerSource = part;
    for (host::ObjectId id : c1)
        if (tarvo::rack::GetRackPartType(id) != tarvo::rack::kEquipmentType) {
            layerSource = id;
            break;
        }
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 256;
    (void)RootComn_GetRootLineInfo(layerSource, nullptr, layer, linetype, lineWeight, colour);
    const int flag = GetRackLinkFlag(part);
    CAttributeData reader;
    const double w = host::WtoF(reader.GetValueAttID(part, L"S121"));
    const double h = host::WtoF(reader.GetValueAttID(part, L"S122"));
    if (flag < 0 || w <= 0.0 || h <= 0.0)
        return false;
    // V4
    int d = 0;
    if (!GetViewedRackRotation(part, frame.angleDeg, d))
        return false;
    double size = 0.0;
    int mode = 0;
    int linkValue = 0;
    // The strip is as wide as S121 at 0 or 180 and as S122 at 90 or 270. linkValue repeats the
    // view kind DrawRackPieceStrip uses for the mode, so mode and linkValue must change together.
    if (d == 0 || d == 180) {
        size = w;
        mode = 2;
        linkValue = 1;
    } else if (d == 90 || d == 270) {
        size = h;
        mode = 1;
        linkValue = 5;
    } else {
        return false;
    }
    // V5
    const auto first = tarvo::section::duct::UniqueSectionBlockName(L"RTM");
    const auto name = first ? tarvo::section::duct::UniqueSectionBlockName(*first + L"SEC")
                            : std::optional<std::wstring>();
    if (!name)
        return false;
    // V6
    const std::wstring s401Text = reader.GetValueAttID(part, L"S401");
    const std::wstring s304Text = reader.GetValueAttID(part, L"S304");
    const double s401 = host::WtoF(s401Text.empty() ? std::wstring(L"4000") : s401Text);
    const double s304 = host::WtoF(s304Text);
    const int sigma = DirectionSign(s304Text);
    RackRiserSpan span;
    if (bounds.empty()) {
        span = RackRiserFreeSpan(s401Text, s304Text, frame.upper, frame.lower);
    } else if (sigma != 0 && s304 != 0.0) {
        span = {s401, sigma < 0 ? s401 - std::fabs(s304) : s401 + std::fabs(s304)};
    } else {
        span = FarHeights(sigma, s401, bounds, frame.upper, frame.lower);
        // Two neighbours at the same height would give a strip without length, so the default
        // heights are used.
        if (sigma == 0 && span.first == span.second)
            span = {kBottom, kTop};
    }
    // The clamps compare plain heights, so they must run before the section base is added.
    ClampRackRiserSpan(span, s304Text, frame.upper, frame.lower,
                       tarvo::section::PipeSections().sectionWithRun, connected);
    host::Point3d a(x, frame.sectionBase.y + span.first, 0.0);
    host::Point3d b(x, frame.sectionBase.y + span.second, 0.0);
    // V7
    const host::Point3d middle(x, frame.sectionBase.y + (span.first + span.second) / 2.0, 0.0);
    host::Point3d m0 = a;
    host::Point3d m1 = b;
    // The first two bounds take the ends, and both sections must be found or the computed ends
    // stay. The one nearer to a becomes the start: with a at y 4000, b at 0 and sections at 3900
    // and 100, that is the one at 3900.
    if (bounds.size() > 1) {
        bool found0 = false;
        bool found1 = false;
        const SectionEnd s0 = EndOf(bounds[0], run, result, middle, a, b, found0);
        const SectionEnd s1 = EndOf(bounds[1], run, result, middle, a, b, found1);
        if (found0 && found1) {
            if (s0.point.DistanceTo(a) < s1.point.DistanceTo(a)) {
                a = s0.end;
                b = s1.end;
                m0 = s0.point;
                m1 = s1.point;
            } else {
                a = s1.end;
                b = s0.end;
                m0 = s1.point;
                m1 = s0.point;
            }
        }
    } else if (bounds.size() == 1) {
        bool found = false;
        const SectionEnd s = EndOf(bounds[0], run, result, middle, a, b, found);
        // A section paired in the run gives the strip its connection point and the length point
        // its position, while the other end keeps its computed height. Equal distances go to b.
        if (found && s.inRun) {
            if (s.point.DistanceTo(a) < s.point.DistanceTo(b)) {
                a = s.end;
                m0 = s.point;
                m1 = b;
            } else {
                b = s.end;
                m1 = s.point;
                m0 = a;
            }
        } else if (found) {
            if (s.point.DistanceTo(a) < s.point.DistanceTo(b)) {
                a = s.point;
                m0 = a;
                m1 = b;
            } else {
                b = s.point;
                m1 = b;
                m0 = a;
            }
        }
    }
    // V8
    host::BlockReference* mark = nullptr;
    if (tarvo::rack::MakeRouteMarkBlock(mark) != 0 || mark == nullptr)
        return false;
    // Takes over the raw pointer, so the reference is released if the strip fails; on success
    // ownership moves to AddToModelSpace.
    std::unique_ptr<host::BlockReference> owned(mark);
    if (DrawRackPieceStrip(flag, mode, a, b, m0, m1, owned.get(), size, 0) != 0)
        return false;
    // Read before the move, since owned is empty afterwards and the rename needs this name.
    const std::wstring madeName = owned->BlockName();
    if (!tarvo::section::duct::AddToModelSpace(std::move(owned), piece))
        return false;
    (void)KxComn_RenBlockName(madeName.c_str(), name->c_str());
    {
        std::wstring unused;
        (void)RootComn_AddGroupMember(RackSections().group, piece, unused);
    }
    // V9
    const host::StringList link =
        hostutil::XDataStrings(part, L"KX_LINK").value_or(host::StringList{});
    host::StringList fields;
    if (!link.empty())
        fields = host::Split(link.front(), L"|");
    // Padding to four fields keeps the indexing below valid for a short or absent link.
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    host::StringList pieceLink = link.empty() ? host::StringList{L""} : link;
    // Replaces the third field and drops those after the fourth: "A|B|2|C" becomes "A|B|5|C|" for
    // a part seen at 90. The list's further strings stay as they are, and an absent link gives
    // "||5||".
    pieceLink.front() = host::Format(L"%s|%s|%d|%s|", fields[0].c_str(), fields[1].c_str(),
                                     linkValue, fields[3].c_str());
    (void)hostutil::WriteXDataStrings(piece, L"KX_LINK", pieceLink);
    (void)hostutil::WriteXDataStrings(
        piece, L"KX_ATTR", hostutil::XDataStrings(part, L"KX_ATTR").value_or(host::StringList{}));
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    KxComn_ExChangeProperties(piece, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 0);
    (void)hostutil::WriteXDataStrings(part, L"KX_PLANE", {KxceComn_GetHandleStringById(piece)});
    (void)hostutil::WriteXDataStrings(piece, L"KX_PLANE",
                                      SectionPlaneRecord(part, RackSections().letter));
    return true;
}

}  // namespace tarvo::section::rack
