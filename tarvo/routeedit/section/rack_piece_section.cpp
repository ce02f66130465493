// Section pieces of straight cable-rack pieces.
#include "tarvo/routeedit/section/rack_piece_section.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_slope_state.h"
#include "tarvo/rack/rack_utilities.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/rack_strip_join.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace rack_piece_section {

using tarvo::section::rack::RackRunPairs;
using tarvo::section::rack::RackSections;

constexpr double kSame = 0.0001;
constexpr int kPieceClassFitting = 2;

// The strip in section coordinates. The ends e0 and e1 carry the drawn outline; the length points
// m0 and m1 go into the block as separate points and may lie elsewhere, such as on a neighbour's
// section. A length point still at the origin counts as not set.
struct Strip {
    host::Point3d e0, e1;  // the ends
    host::Point3d m0, m1;  // the length points
};

// How the piece lies to the line of sight: EndOn runs along it, SideOn runs across it, and Oblique
// is what remains.
enum class Course { EndOn, SideOn, Oblique };

// Expects whole degrees from 0 to 359. End-on allows one degree either side of 90 and 270, so 91
// is EndOn while 92 is Oblique; this absorbs the rounding of the plan direction.
Course CourseOf(int hDelta)
{
    if ((hDelta >= 89 && hDelta <= 91) || (hDelta >= 269 && hDelta <= 271))
        return Course::EndOn;
    if (hDelta == 0 || hDelta == 1 || (hDelta >= 179 && hDelta <= 181))
        return Course::SideOn;
    return Course::Oblique;
}

double Attribute(host::ObjectId part, const wchar_t* id)
{
    CAttributeData reader;
    return host::WtoF(reader.GetValueAttID(part, id));
}

// The connect point of section that lies nearest to the given point. Empty when the section has no
// connect points, so callers either keep the end they have or fall back on the section's position.
std::optional<host::Point3d> NearestOf(host::ObjectId section, const host::Point3d& to)
{
    host::ObjectId probe = section;
    host::Point3d point = to;
    host::Point3d result;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return std::nullopt;
    (void)KxComn_GetNearConnectPoint(probe, point, result, nullptr);
    return result;
}

host::Point3d SectionPosition(host::ObjectId section)
{
    return RuleComn_getInsertPos(section);
}

// The neighbours ordered by the length points: the one nearest L0 first.
host::ObjectIdList OrderByLengthPoints(const host::ObjectIdList& neighbours, const host::Point3d& l0)
{
    host::ObjectIdList ordered = neighbours;
    if (ordered.size() < 2)
        return ordered;
    // A neighbour's distance is the smallest from its insertion point or one of its connect points
    // to l0, so a long fitting that touches l0 with one end still counts as near. Only the first
    // two entries are compared and swapped; a tie keeps the order.
    const auto distance = [&](host::ObjectId id) {
        host::ObjectId probe = id;
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr);
        double best = RuleComn_getInsertPos(id).DistanceTo(l0);
        for (const host::Point3d& p : points)
            best = std::min(best, p.DistanceTo(l0));
        return best;
    };
    if (distance(ordered[1]) < distance(ordered[0]))
        std::swap(ordered[0], ordered[1]);
    return ordered;
}

// The direction from a to b in whole degrees. atan2 gives -180 to 180, so the result can be
// negative and has to go through Into0To359 before CourseOf sees it.
int WholeDirection(const host::Point3d& a, const host::Point3d& b)
{
    const double deg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    return static_cast<int>(KxComn_C4O5I(deg));
}

// One step is enough for -360 to 719; anything further out stays outside 0 to 359.
int Into0To359(int deg)
{
    if (deg < 0)
        deg += 360;
    else if (deg >= 360)
        deg -= 360;
    return deg;
}

// The pair states kept from one call to the next: a state of 1 lives on, any other is forgotten.
void ResetPairStates()
{
    // A 1 means that the first piece of a 45-degree pair has been handled and its partner is
    // awaited, so it must survive into the next call. A 2 means the pair is complete and falls
    // back to 0 here.
    auto& state = RackSections();
    state.pairFirst = state.pairFirst == 1 ? 1 : 0;
    state.pairSecond = state.pairSecond == 1 ? 1 : 0;
}

// Cuts a-b at height y; the end on the far side of limit moves there (with its length point).
void CutAt(double y, bool lower, Strip& strip)
{
    const host::Point3d a = strip.e0;
    const host::Point3d b = strip.e1;
    // Both ends on the same side of y leave the strip as it is; a level strip is left out as well,
    // since the division below would be by zero.
    if ((a.y - y) * (b.y - y) > 0.0 || a.y == b.y)
        return;
    // With a = (0, 0), b = (10, 20) and y = 5, t is 0.25 and the cut lies at (2.5, 5). As the
    // lower limit this replaces the first end, because a lies below it; as the upper limit it
    // would replace the second.
    const double t = (y - a.y) / (b.y - a.y);
    const host::Point3d cut(a.x + (b.x - a.x) * t, y, 0.0);
    const bool replacesFirst = lower ? y > a.y : y < a.y;
    if (replacesFirst) {
        strip.e0 = cut;
        strip.m0 = cut;
    } else {
        strip.e1 = cut;
        strip.m1 = cut;
    }
}

// Weight, colour and linetype are left to the block reference, so the properties set on the
// finished piece at the end of DrawRackPieceSection show on these lines.
void ToByBlock(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    (void)entity.SetColorIndex(0);
    (void)entity.SetLinetype(L"ByBlock");
}

void MovePoint(host::ObjectId id, const host::Point3d& to)
{
    if (auto point = host::OpenForWrite<host::PointEntity>(id))
        (void)point->SetPosition(to);
}

// Turns a section point into block coordinates, for a block whose reference is placed at base.
host::Point3d Minus(const host::Point3d& p, const host::Point3d& base)
{
    return {p.x - base.x, p.y - base.y, p.z - base.z};
}

// Frees a generator's group list on every path.
struct Groups {
    KXGroup* head = nullptr;
    ~Groups() { KXFreeGroupAll(&head); }
};

// Links part and piece in both directions and copies the part's own records to the piece; a record
// the part lacks is written as an empty list. It has to run again whenever the piece is replaced
// by a new entity, because the records belong to the entity.
void WriteRecords(host::ObjectId part, host::ObjectId piece)
{
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        (void)hostutil::WriteXDataStrings(
            piece, app, hostutil::XDataStrings(part, app).value_or(host::StringList{}));
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    // The view letter goes with the link from part to piece only. The letter F also needs the base
    // angle text behind it; the link back carries no extras.
    host::StringList extras{RackSections().letter};
    if (RackSections().letter == L"F") {
        std::wstring base;
        DuctCore_GetBaseAngleText(base);
        extras.push_back(base);
    }
    (void)KxceComn_SetPlane(part, piece, &extras, L"KX_PLANE");
    (void)KxceComn_SetPlane(piece, part, nullptr, L"KX_PLANE");
}

}  // namespace rack_piece_section

namespace tarvo::section::rack {

// Refits the block behind a route mark reference to one strip: generator symbols, two edge lines,
// two connect points and two length points. Returns 0 when done and -1 when the reference or its
// block cannot be used; in that case nothing has been changed yet. The caller keeps ownership of
// strip.
int DrawRackPieceStrip(int flag, int mode, const host::Point3d& start, const host::Point3d& end,
                       const host::Point3d& m0, const host::Point3d& m1,
                       host::BlockReference* strip, double size, int angleMark)
{
    if (strip == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(strip->BlockRecordId());
    if (!block)
        return -1;
    host::ObjectIdList lines;
    host::ObjectIdList connects;
    host::ObjectIdList others;
    // The ids are collected before the generator's output is written into the same block, so its
    // lines cannot be mistaken for the block's own edge lines.
    for (host::ObjectId id : block->EntityIds()) {
        if (host::OpenForRead<host::Line>(id)) {
            lines.push_back(id);
        } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            (host::EqualCaseless(point->Layer(), KXCONECT_LAYER) ? connects : others).push_back(id);
        }
    }
    // The indexed accesses below rely on these counts. Three lines are required although only the
    // first two are moved here.
    if (lines.size() < 3 || connects.size() < 2 || others.size() < 2)
        return -1;
    const double length = start.DistanceTo(end);
    // The third value is 0 for an angleMark of 0, otherwise 90 less the mark: a mark of 1 gives
    // 89.
    const std::array<double, 3> record{size, length, angleMark != 0 ? 90.0 - angleMark : 0.0};
    rack_piece_section::Groups groups;
    const auto generator = flag != 0 ? &LRDF1 : &LRDF0;
    // The flag picks the generator and the mode its drawing kind: mode 1 asks for kind 5, other
    // modes for kind 1. If the generator fails or yields nothing, the strip is still drawn, with
    // edges and points but without symbols.
    if (generator(mode == 1 ? 5u : 1u, record.data(), &groups.head) == 0 && groups.head != nullptr) {
        tarvo::rack::RackCore_RotateGroup(groups.head, host::Point3d(),
                                          rack_piece_section::WholeDirection(start, end));
        std::vector<host::Point3d> points;
        (void)tarvo::rack::RackCore_WriteGroupToNewBlock(*block, groups.head, points, false, L"", 0);
    }
    std::wstring layer = L"0";
    if (host::Database* db = host::WorkingDatabase())
        if (auto current = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
            layer = current->Name();
    // The strip's centre line runs from start to end, so a size of 100 puts the edges 50 to either
    // side.
    const double offsets[2] = {size / 2.0, -size / 2.0};
    for (std::size_t i = 0; i < 2; ++i) {
        auto line = host::OpenForWrite<host::Line>(lines[i]);
        if (!line)
            continue;
        host::Point3d s;
        host::Point3d t;
        tarvo::rack::OffsetRackSegment(start, end, offsets[i], 90.0, s, t);
        (void)line->SetStart(s);
        (void)line->SetEnd(t);
        (void)line->SetLayer(layer);
        rack_piece_section::ToByBlock(*line);
    }
    block = {};
    // The reference is placed at start below, so the points are stored relative to it: the first
    // connect point is the block origin and the second is end minus start.
    rack_piece_section::MovePoint(connects[0], host::Point3d());
    rack_piece_section::MovePoint(connects[1], rack_piece_section::Minus(end, start));
    rack_piece_section::MovePoint(others[0], rack_piece_section::Minus(m0, start));
    rack_piece_section::MovePoint(others[1], rack_piece_section::Minus(m1, start));
    (void)strip->SetPosition(start);
    return 0;
}

// Draws the section piece of one straight rack piece: a ready cross-section block where it is seen
// end-on, otherwise a strip fitted to the neighbouring fittings' sections. The neighbours'
// sections are looked up in run, so those fittings must have been drawn before. The new pair is
// not added to run here. Once the piece is in the model space the function no longer returns
// false.
bool DrawRackPieceSection(host::ObjectId part, RackRunPairs& run, const SectionFrame& frame,
                          host::ObjectId& piece)
{
    using namespace rack_piece_section;
    piece = {};
    // Shared by the pieces of a run: the pair states and remembered points carry over from one
    // call to the next, so the order in which pieces are drawn affects the result.
    RackSectionState& state = RackSections();
    // Puts the strip mode back to 0 on every way out, including the early returns, so the mode set
    // below does not outlast this call.
    struct ModeReset {
        int& mode;
        ~ModeReset() { mode = 0; }
    } modeReset{state.stripMode};

    // P1
    ResetPairStates();
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 256;
    (void)RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour);
    host::Point3d e0;
    host::Point3d e1;
    if (RuleComn_rootPoint(part, e0, e1, false) != 0)
        return false;
    host::ObjectId probe = part;
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(probe, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    // Missing length points are replaced by the ends, so l0 and l1 are usable in any case.
    const host::Point3d l0 = lengths.size() > 0 ? lengths[0] : e0;
    const host::Point3d l1 = lengths.size() > 1 ? lengths[1] : e1;
    host::ObjectIdList neighbours;
    (void)RootComn_GetConnectBlock4(run.sources, part, neighbours, kPieceClassFitting,
                                    tarvo::rack::kRackRouteKind);
    // A free end takes its length point; an end at a fitting keeps its root point. With one
    // neighbour nearer to l0, only e1 is moved to l1. With two or more neighbours both ends stay.
    if (neighbours.empty()) {
        e0 = l0;
        e1 = l1;
    } else if (neighbours.size() == 1) {
        const host::Point3d at = RuleComn_getInsertPos(neighbours.front());
        if (l0.DistanceTo(at) < l1.DistanceTo(at))
            e1 = l1;
        else
            e0 = l0;
    }
    // From here on index 0 stands for the neighbour at the l0 end; w, v and sectionOf depend on
    // that order.
    neighbours = OrderByLengthPoints(neighbours, l0);
    double planDirection = 0.0;
    (void)GetPartAngleFromConnectPoints(part, planDirection);
    // Used further down only to tell whether the piece lies at a multiple of 90 degrees in the
    // view.
    const int delta = static_cast<int>(KxComn_C4O5I(KXComn_AngleAptitude(
                          KxComn_C4O5I(planDirection + frame.angleDeg)))) % 360;
    int heightKind = 0;
    double h1 = 0.0;
    double h2 = 0.0;
    RootComn_GetOBlockHeight(part, heightKind, h1, h2);

    // P2
    if (RackRangeLimits(frame.upper, frame.lower) && (h1 < frame.lower || h1 > frame.upper))
        return false;
    // P3
    if (heightKind == 1)
        for (std::size_t i = neighbours.size(); i-- > 0;) {
            // A piece of height kind 1 drops neighbours of kind 3 whose first height differs from
            // its own. The loop counts down so that erasing does not shift entries still to be
            // visited. If the first neighbour goes, the second moves up to index 0, and w is then
            // read from it.
            int kind = 0;
            double first = 0.0;
            double second = 0.0;
            RootComn_GetOBlockHeight(neighbours[i], kind, first, second);
            if (kind == 3 && first != h1)
                neighbours.erase(neighbours.begin() + static_cast<std::ptrdiff_t>(i));
        }
    // The levels of the first two neighbours. An absent neighbour gives 0, which looks the same as
    // a real level of 0, so the code below checks the neighbour count too.
    const double w = neighbours.size() > 0 ? Attribute(neighbours[0], L"S401") : 0.0;
    const double v = neighbours.size() > 1 ? Attribute(neighbours[1], L"S401") : 0.0;
    const double level = Attribute(part, L"S401");
    CAttributeData reader;
    const std::wstring slopeText = reader.GetValueAttID(part, L"S402");
    const double slope = host::WtoF(slopeText);
    const bool sloped = slope != 0.0 || !std::isfinite(slope);
    const double width = Attribute(part, L"S121");
    const double height = Attribute(part, L"S122");

    // P4
    const host::Point3d t0 = tarvo::section::duct::RotatePointAboutBase(e0, frame.planBase, frame.angleDeg);
    // After the turn by the view angle, x runs across the section and y is the depth along the
    // line of sight.
    const host::Point3d t1 = tarvo::section::duct::RotatePointAboutBase(e1, frame.planBase, frame.angleDeg);
    // For example, a view angle of 270 and a plan direction of 180 add up to 450, which becomes
    // 90: the piece is seen end-on.
    const int hDelta = Into0To359(frame.angleDeg + WholeDirection(e0, e1));
    const Course course = CourseOf(Into0To359(hDelta % 360));

    // P5
    bool crossSection = false;
    bool rising = false;
    // Two neighbours at different levels mean that the strip must climb between them, which is
    // accepted only if a fitting bridges the rise. At equal levels the piece shows its cross
    // section. With any other number of neighbours a sloped piece sets neither flag and is drawn
    // as a strip.
    if (course == Course::EndOn) {
        if (neighbours.size() == 2) {
            if (w != v) {
                if (!tarvo::section::duct::IsRiseBridgedByFitting(neighbours, w, v))
                    return false;
                rising = true;
            } else {
                crossSection = true;
            }
        } else {
            crossSection = !sloped;
        }
    }
    // P6
    if (frame.upper != frame.lower && course == Course::SideOn &&
        (level < frame.lower || level > frame.upper))
        return false;
    // P7
    int pairMode = 0;
    // Handles straight pieces next to a 45-degree fitting in a view without limits. P5 never sets
    // both flags, but this step can add rising to crossSection; that combination means a pair
    // riser from here on. A piece that does not get in here leaves a waiting pair state untouched
    // for a later one.
    if (frame.upper == 0.0 && frame.lower == 0.0 && !neighbours.empty() &&
        tarvo::rack::GetRackPartType(neighbours[0]) == tarvo::rack::kFortyFiveType) {
        int s1 = 0;
        int s2 = 0;
        tarvo::rack::GetRackSlopeState(s1, s2);
        const bool stepped = s2 == 1 || s2 == 2;
        // In this slope state the first end-on piece keeps its cross section and sets pairFirst to
        // 1; the next one finds the 1, becomes the riser and sets it to 2.
        if (s1 == 2 && stepped) {
            pairMode = 1;
            if (crossSection && !rising) {
                if (state.pairFirst == 1) {
                    rising = true;
                    state.pairFirst = 2;
                } else {
                    state.pairFirst = 1;
                }
            } else if (crossSection) {
                state.pairFirst = state.pairFirst == 1 ? 2 : 0;
            } else {
                state.pairFirst = 0;
            }
            state.pairSecond = 0;
        } else if (s1 == 1 && stepped) {
            // The mirrored order: the first end-on piece becomes the riser and sets pairSecond to
            // 1, the next one keeps its cross section and sets it to 2.
            pairMode = 2;
            state.pairFirst = 0;
            if (crossSection && !rising) {
                if (state.pairSecond == 1) {
                    state.pairSecond = 2;
                } else {
                    rising = true;
                    state.pairSecond = 1;
                }
            } else if (crossSection) {
                state.pairSecond = state.pairSecond == 1 ? 2 : 0;
            } else {
                state.pairSecond = 0;
            }
        } else {
            state.pairFirst = 0;
            state.pairSecond = 0;
        }
    }
    // P8
    const std::optional<std::wstring> name =
        crossSection ? [] {
            const auto first = tarvo::section::duct::UniqueSectionBlockName(L"RBS");
            return first ? tarvo::section::duct::UniqueSectionBlockName(*first + L"SEC")
                         : std::optional<std::wstring>();
        }()
                     : tarvo::section::duct::UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    // The name is settled before anything is drawn, so a failure here leaves nothing to undo. It
    // is given to the block only at the very end.
    if (!name)
        return false;
    state.stripMode = 1;
    double size = height;
    // Looking along a sloped piece shows its width rather than its height, hence the other size
    // and strip mode.
    if (course == Course::EndOn && sloped) {
        size = width;
        state.stripMode = 3;
    }

    // P9
    const double x0 = t0.x - frame.planBase.x + frame.sectionBase.x;
    const double x1 = t1.x - frame.planBase.x + frame.sectionBase.x;
    // The level is the underside, so the centre line lies half a size higher: level 2500, base 0
    // and size 100 give 2550.
    const double centre = level + frame.sectionBase.y + size / 2.0;
    // Null for an index past the list as well as for a neighbour without a section in run, so
    // callers need only the one test.
    const auto sectionOf = [&](std::size_t i) {
        return i < neighbours.size() ? run.Find(neighbours[i]) : host::ObjectId();
    };
    Strip strip;
    if (rising && !crossSection) {
        const host::ObjectId s0 = sectionOf(0);
        const host::ObjectId s1 = sectionOf(1);
        if (s0.IsNull() || s1.IsNull())
            return false;
        const host::Point3d p0 = SectionPosition(s0);
        const host::Point3d p1 = SectionPosition(s1);
        // A point at mid-height between the two sections. The connect points nearest to it are the
        // ones that face each other: for heights 0 and 1000 it lies at 500, so the lower section
        // offers its upper point and the upper section its lower one.
        const host::Point3d r(p0.x, (p0.y + p1.y) / 2.0, 0.0);
        strip.e0 = NearestOf(s0, r).value_or(p0);
        strip.e1 = NearestOf(s1, r).value_or(p1);
        strip.m0 = p0;
        strip.m1 = p1;
    } else if (rising) {
        // A pair riser covers half the climb from the neighbour's level to its own: w = 1000,
        // level = 1200 and size = 100 run from 1050 to 1150.
        strip.e0 = host::Point3d(x0, w + size / 2.0, 0.0);
        strip.e1 = host::Point3d(x1, w + size / 2.0 + (level - w) / 2.0, 0.0);
    } else if (crossSection) {
        const double d = sloped ? std::fabs(t0.y - t1.y) * slope / 2.0 : 0.0;
        strip.e0 = host::Point3d(x0, centre - d, 0.0);
        strip.e1 = host::Point3d(x1, centre + d, 0.0);
    } else {
        // The slope is spread evenly about the centre: a run of 3000 at slope 0.02 gives d = 30,
        // so the ends differ by 60. When both ends share one x, the depth serves as the run.
        double run0 = std::fabs(x0 - x1);
        if (run0 == 0.0)
            run0 = std::fabs(t0.y - t1.y);
        const double d = sloped ? run0 * slope / 2.0 : 0.0;
        strip.e0 = host::Point3d(x0, centre - d, 0.0);
        strip.e1 = host::Point3d(x1, centre + d, 0.0);
    }

    // P10: the strip's ends on the neighbours' sections.
    if (!rising && !crossSection) {
        for (std::size_t i = 0; i < neighbours.size() && i < 2; ++i) {
            const host::ObjectId section = sectionOf(i);
            if (section.IsNull())
                continue;
            const host::Point3d o = SectionPosition(section);
            // The end nearer to the neighbour's section is the one to be fixed to it. The other
            // end is copied before the change, as the searches below aim at it.
            const bool holdsFirst = o.DistanceTo(strip.e0) < o.DistanceTo(strip.e1);
            host::Point3d& held = holdsFirst ? strip.e0 : strip.e1;
            const host::Point3d other = holdsFirst ? strip.e1 : strip.e0;
            std::optional<host::Point3d> snapped;
            if (sloped) {
                const int type = tarvo::rack::GetRackPartType(neighbours[i]);
                const host::ObjectId otherSection = sectionOf(1 - i);
                const int otherType = otherSection.IsNull() || i + 1 > 2
                                          ? -1
                                          : tarvo::rack::GetRackPartType(neighbours[1 - i]);
                // Part types 10 and 11 on either side rule out the slope-aware snap, and the
                // second neighbour gets it only if the strip's ends differ in height. Without it,
                // or if it finds nothing, the connect point nearest the far end is taken.
                const bool slopeSymbols = type == 10 || type == 11 || otherType == 10 || otherType == 11;
                if (!slopeSymbols && (i != 0 || strip.e0.y != strip.e1.y))
                    snapped = tarvo::section::duct::SnapToFittingConnectPoint(section, slope, held, other);
                if (!snapped)
                    snapped = NearestOf(section, other);
            } else if (tarvo::rack::GetRackPartType(neighbours[i]) == tarvo::rack::kTeeType) {
                const bool onAxis = frame.angleDeg % 90 == 0;
                snapped = NearestOf(section, onAxis ? held : host::Point3d());
            } else {
                snapped = NearestOf(section, other);
            }
            if (snapped)
                held = *snapped;
            // Only the first neighbour adjusts the free end; the second may still snap that end to
            // its own section in the next pass.
            if (i != 0)
                continue;
            host::Point3d& free = holdsFirst ? strip.e1 : strip.e0;
            const bool heightsDiffer = strip.e0.y != strip.e1.y;
            // In pair mode 1 the free end is set at twice the level difference: w = 1000 and level
            // = 1200 put it 400 above the neighbour's section. The held end is remembered, and a
            // strip in pair mode 2 ends there; a remembered point at the origin counts as none.
            if (pairMode == 1 && heightsDiffer) {
                free.y = o.y + 2.0 * (level - w);
                state.rememberedJoint = held;
            } else if (pairMode == 2 && heightsDiffer) {
                if (state.rememberedJoint.DistanceTo(host::Point3d()) != 0.0)
                    free = state.rememberedJoint;
            } else if (sloped && neighbours.size() == 1) {
                // With a single neighbour the free height follows from the slope over the run
                // measured from the fitting's position: slope 0.05 with ends 50 and 2000 away
                // gives a rise of 100. If both ends are equally far, the height of the vertically
                // farther end is kept.
                const double far0 = std::fabs(o.x - strip.e0.x);
                const double far1 = std::fabs(o.x - strip.e1.x);
                double rise = slope * std::max(far0, far1);
                if (far0 == far1) {
                    const host::Point3d& farther =
                        std::fabs(strip.e0.y - o.y) >= std::fabs(strip.e1.y - o.y) ? strip.e0 : strip.e1;
                    rise = farther.y - o.y;
                }
                free.y = o.y + rise;
            }
        }
    }
    // P11
    host::Point3d crossAt;
    // A strip shrunk to a point goes back to the unsnapped centre. crossAt then gives the place
    // for the cross-section block; while it is at the origin, e0 is used instead.
    if (strip.e0.DistanceTo(strip.e1) <= kSame) {
        strip.e0 = host::Point3d(x0, centre, 0.0);
        crossAt = strip.e0;
    }
    // P12
    if (frame.upper != frame.lower) {
        const double low = frame.sectionBase.y + frame.lower;
        const double high = frame.sectionBase.y + frame.upper;
        // End-on and side-on pieces were already tested by height or level; an oblique one is
        // dropped only if it lies wholly below or wholly above the range. What is left of it is
        // cut at the limits.
        if (course == Course::Oblique &&
            ((strip.e0.y < low && strip.e1.y < low) || (strip.e0.y > high && strip.e1.y > high)))
            return false;
        // Length points not yet set start at the ends, so that the cuts move both together.
        strip.m0 = strip.m0.DistanceTo(host::Point3d()) == 0.0 ? strip.e0 : strip.m0;
        strip.m1 = strip.m1.DistanceTo(host::Point3d()) == 0.0 ? strip.e1 : strip.m1;
        CutAt(low, true, strip);
        CutAt(high, false, strip);
    }

    // P13
    if (crossSection && !rising) {
        // The cross section comes from the rack palette, so without its window such a piece is not
        // drawn.
        CCRackView* palette = tarvo::rack::RackPaletteWindow();
        host::BlockReference* made = nullptr;
        if (palette == nullptr || !tarvo::rack::MakeRackSectionInsert(*palette, made) || made == nullptr)
            return false;
        if (!tarvo::section::duct::AddToModelSpace(std::unique_ptr<host::BlockReference>(made), piece))
            return false;
        if (auto placed = host::OpenForWrite<host::BlockReference>(piece))
            (void)placed->SetPosition(crossAt.DistanceTo(host::Point3d()) != 0.0 ? crossAt : strip.e0);
    } else {
        host::BlockReference* mark = nullptr;
        if (tarvo::rack::MakeRouteMarkBlock(mark) != 0 || mark == nullptr)
            return false;
        // Holds the reference until AddToModelSpace takes it over, so the early returns below free
        // it.
        std::unique_ptr<host::BlockReference> owned(mark);
        if (rising && !crossSection) {
            // set in P9
        } else if (rising && state.pairFirst != 0) {
            // The length points keep the ends as they were before e0 is snapped to the neighbour's
            // section. The unsnapped and the snapped start are both stored for the riser of the
            // other pair mode.
            strip.m0 = strip.e0;
            strip.m1 = strip.e1;
            if (const host::ObjectId s0 = sectionOf(0); !s0.IsNull())
                strip.e0 = NearestOf(s0, strip.e1).value_or(strip.e0);
            state.rememberedStart = strip.m0;
            state.rememberedEnd = strip.e0;
        } else if (rising && state.pairSecond != 0) {
            // The riser of the second pair mode snaps its far end and takes its start from the
            // values stored by the branch above, so it relies on that riser having been drawn
            // earlier.
            strip.m1 = strip.e1;
            if (const host::ObjectId s0 = sectionOf(0); !s0.IsNull())
                strip.e1 = NearestOf(s0, strip.e0).value_or(strip.e1);
            strip.e0 = state.rememberedEnd;
            strip.m0 = state.rememberedStart;
        } else {
            strip.m0 = strip.e0;
            strip.m1 = strip.e1;
            for (std::size_t i = 0; i < neighbours.size() && i < 2; ++i) {
                // The length points move onto the sections of the neighbours, leaving out those
                // whose level is outside the view's range. Which point moves is decided in plan,
                // by the end nearer to the neighbour.
                const double nh = i == 0 ? w : v;
                const host::ObjectId section = sectionOf(i);
                if (section.IsNull() || (frame.HasRange() && !frame.InRange(nh)))
                    continue;
                const host::Point3d at = RuleComn_getInsertPos(neighbours[i]);
                (at.DistanceTo(e0) <= at.DistanceTo(e1) ? strip.m0 : strip.m1) = SectionPosition(section);
            }
        }
        const int angleMark = delta % 90 == 0 ? 0 : 1;
        // A pair riser uses mode 1 even if it is sloped, where stripMode would be 3.
        const int mode = rising && crossSection ? 1 : state.stripMode;
        if (DrawRackPieceStrip(GetRackLinkFlag(part), mode, strip.e0, strip.e1, strip.m0, strip.m1,
                               owned.get(), size, angleMark) != 0)
            return false;
        if (!tarvo::section::duct::AddToModelSpace(std::move(owned), piece))
            return false;
    }
    // P14
    {
        std::wstring unused;
        (void)RootComn_AddGroupMember(state.group, piece, unused);
    }
    WriteRecords(part, piece);
    DuctCore_SetEntityLayer(piece, layer, linetype, lineWeight, colour);
    // P15: the strip re-made to reach the sections of its neighbours in range.
    if (!crossSection) {
        const int angleMark = delta % 90 == 0 ? 0 : 1;
        for (std::size_t i = 0; i < neighbours.size() && i < 2; ++i) {
            const double nh = i == 0 ? w : v;
            // Joining may replace the strip by a new entity, which becomes piece and has to join
            // the group and receive the records again. The second pass then works on the piece
            // made by the first.
            const host::ObjectId section = sectionOf(i);
            if ((frame.upper != frame.lower && !frame.InRange(nh)) || section.IsNull() ||
                IsEquipmentOnVerticalPiece(neighbours[i], piece))
                continue;
            host::ObjectIdList made;
            if (JoinRackStripToSection(piece, section, made, size, angleMark) != 0 || made.empty())
                continue;
            piece = made.front();
            std::wstring unused;
            (void)RootComn_AddGroupMember(state.group, piece, unused);
            WriteRecords(part, piece);
        }
    }
    // P16
    (void)hostutil::WriteXDataStrings(
        piece, L"KX_PORIGIN",
        {host::Format(L"%lf", e0.x), host::Format(L"%lf", e0.y), host::Format(L"%lf", e1.x),
         host::Format(L"%lf", e1.y)});
    // Runs after the joining loop so that it acts on the final piece; an earlier strip may have
    // been replaced there.
    if (host::Database* db = host::WorkingDatabase())
        (void)KxceComn_HideUnderPart(piece, state.letter.c_str(), *db);
    // The block name is read back from the final piece, since joining can change the block, and
    // only then replaced by the name settled in P8.
    std::wstring blockName;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        blockName = reference->BlockName();
    if (!blockName.empty())
        (void)KxComn_RenBlockName(blockName.c_str(), name->c_str());
    return true;
}

}  // namespace tarvo::section::rack
