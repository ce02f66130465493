// The automatic hidden-line decision: for each part a part crosses, which of the two covers the
// other, by the equipment rules, the laying places of wiring, the crossing angle or the height.
#include "tarvo/common/hide/auto_hide.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/plugin_lists.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tarvo::autohide {
namespace {

constexpr int kEquipment = 0;
constexpr int kRoutePiece = 1;
constexpr int kPlaneBlock = 7;
constexpr int kNoHideKind = 9;
constexpr int kNozzleFitting = 8;

bool Contains(const host::ObjectIdList* ids, host::ObjectId id)
{
    return ids != nullptr && std::find(ids->begin(), ids->end(), id) != ids->end();
}

host::StringList LinkOf(host::ObjectId id)
{
    auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return {};
    return host::Split(link->front(), L"|");
}

std::wstring Attribute(host::ObjectId id, const wchar_t* name)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, name);
}

// What the decision reads of each part of a pair.
struct PartFacts {
    host::ObjectId id;
    int kind = -1;       // part kind by the block name
    int routeKind = -1;  // first field of KX_LINK (a flexible duct counting as a pipe)
    host::StringList link;
    std::wstring levelText;
    int level = 0;
};

PartFacts FactsOf(host::ObjectId id, int defaultRouteKind)
{
    PartFacts facts;
    facts.id = id;
    facts.kind = PipeComn_PgetPartsType(id);
    facts.link = LinkOf(id);
    facts.routeKind = defaultRouteKind;
    if (facts.kind != kEquipment && !facts.link.empty()) {
        facts.routeKind = host::WtoI(facts.link.front());
        if (facts.routeKind == 2 && !Attribute(id, L"$P0K").empty())
            facts.routeKind = 1;
    }
    facts.levelText = Attribute(id, L"S401");
    facts.level = HideLevel(facts.levelText);
    return facts;
}

std::vector<host::Point3d> ConnectPoints(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    // A route piece without connection marks gives its length points instead.
    (void)KxComn_GetConnectPoint(id, points, L"_KX_CONNECT", nullptr);
    return points;
}

// Whether second has a connection point at one of first's (the connection tolerance).
bool IsJoinedAtPoint(host::ObjectId first, host::ObjectId second, int routeKind)
{
    host::ObjectIdList touching;
    return RootComn_GetConnectBlock4({second}, first, touching, 0, routeKind) == 0 &&
           !touching.empty();
}

// The parts joined to the part in its route group of routeKind; without a group, those among the
// candidates (which hold every part touching it, since they cover its extents).
host::ObjectIdList JoinedParts(host::ObjectId part, const host::ObjectIdList& candidates,
                               int classFilter, int routeKind)
{
    host::ObjectIdList joined;
    const host::ObjectId group = RuleComn_getGroupID(part, routeKind);
    if (!group.IsNull()) {
        int count = 0;
        (void)RootComn_GetConnectBlock3(group, part, joined, &count, classFilter, routeKind);
        return joined;
    }
    (void)RootComn_GetConnectBlock4(candidates, part, joined, classFilter, routeKind);
    return joined;
}

constexpr int kClassRoutePiece = 1;
constexpr int kClassEquipment = 5;

// J of the decision: the parts whose joint to S decides the equipment rules.
host::ObjectIdList JoinedList(const PartFacts& s, const host::ObjectIdList& candidates)
{
    if (!s.link.empty() && s.link.front() == L"3")
        return JoinedParts(s.id, candidates, 0, 3);
    if (s.routeKind == 1 && s.kind == kRoutePiece) {
        host::ObjectIdList equipment = JoinedParts(s.id, candidates, kClassEquipment, 1);
        std::erase_if(equipment,
                      [](host::ObjectId id) { return Attribute(id, L"SM01").empty(); });
        return equipment;
    }
    if (s.kind == kEquipment) {
        host::ObjectIdList joined = JoinedParts(s.id, candidates, 0, 3);
        if (joined.empty() && !Attribute(s.id, L"SM01").empty())
            joined = JoinedParts(s.id, candidates, kClassRoutePiece, 1);
        return joined;
    }
    return {};
}

// The program parts whose box meets the box, through the drawing's box selection.
host::ObjectIdList SelectInBox(const host::Extents3d& box)
{
    const host::CodedList filter{
        {-3, {}}, {1001, host::Format(L"%s,%s", L"KX_LINK", L"KX_ATTR")}};
    // From the right corner to the left one: a crossing box.
    const double p1[3] = {box.Max().x, box.Max().y, box.Max().z};
    const double p2[3] = {box.Min().x, box.Min().y, box.Min().z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_B", p1, p2, &filter, &name, 0) != 5100)
        return {};
    return host::SelectionSet(name).Ids();
}

host::Extents3d ExtentsOf(host::ObjectId id)
{
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(id, extents, host::Matrix3d::Identity(), 0);
    return extents;
}

// The conduit mark of S: "3" while a conduit is being drawn; else a pipe's $P02. Only with
// [ｵﾌﾟｼｮﾝ] DENRO_KIKI do conduits go under equipment.
std::wstring ConduitMark(const PartFacts& s)
{
    std::wstring mark;
    const std::wstring command = GetCurrentCmdName();
    if (command == L"KX_MAKE_DENRO" || command == L"KX_ROOT_DENRO")
        mark = L"3";
    else if (s.routeKind == 1)
        mark = Attribute(s.id, L"$P02");
    if (mark == L"3" && ReadOption(L"DENRO_KIKI").find(L"ON") == std::wstring::npos)
        mark.clear();
    return mark;
}

// A nozzle or port fitting of the current fitting versions is never paired.
bool IsSkippedFitting(const PartFacts& o)
{
    if (o.kind != kNozzleFitting)
        return false;
    const std::wstring nozzle = Attribute(o.id, L"SNZ1");
    if (nozzle.empty() || nozzle == L"-" || Attribute(o.id, L"SPP1").empty())
        return false;
    const int version = GetPartVsNo(o.id, 1);
    return version == 1 || version == 2;
}

// Sides of a symbol's first two connection points against the line through a route piece's
// first two; a side that cannot be taken counts as off the line.
bool BothOffTheLine(host::ObjectId piece, host::ObjectId symbol)
{
    const auto p = ConnectPoints(piece);
    const auto q = ConnectPoints(symbol);
    if (p.size() < 2 || q.size() < 2)
        return true;
    return RuleComn_isSide1(p[0], p[1], q[0]) != 0 && RuleComn_isSide1(p[0], p[1], q[1]) != 0;
}

// The caseless place of a laying place in 配線隠線.csv; -1 when it is not listed.
int LayingPlaceOf(const PartFacts& part)
{
    if (part.link.size() < 3)
        return -1;
    return KxceComn_FindString(Settings().wiringHideTable, part.link[2].c_str(), true);
}

// Folds a whole-degree direction as the crossing-angle mode compares it.
int Folded(int degrees, HideMode mode)
{
    if (mode == HideMode::HideVertical)
        return degrees >= 180 ? degrees - 180 : degrees;
    if (degrees >= 91 && degrees <= 270)
        return degrees - 180;
    if (degrees >= 271)
        return degrees - 360;
    return degrees;
}

int Magnitude(int folded, HideMode mode)
{
    return mode == HideMode::HideVertical ? std::abs(folded - 90) : std::abs(folded);
}

double GapOfPiece(host::ObjectId piece)
{
    const std::wstring name = HidePartName(piece);
    if (host::StartsWithCaseless(name, L"RTM"))
        return HideGap(true);
    if (host::StartsWithCaseless(name, L"RT"))
        return HideGap(false);
    return 0.0;
}

// At equal levels under the equal-height rules two pieces cross only where their axes meet in
// one point at least the lower piece's gap from both of its ends; nearer, they meet at a joint.
bool CrossesAwayFromEnds(host::ObjectId upper, host::ObjectId lower)
{
    const auto u = ConnectPoints(upper);
    const auto l = ConnectPoints(lower);
    if (u.size() < 2 || l.size() < 2)
        return false;
    const auto crossing = host::IntersectLines2d(u[0], u[1], l[0], l[1], true);
    if (!crossing)
        return false;
    const host::Point3d at{crossing->x, crossing->y, 0.0};
    const double gap = GapOfPiece(lower);
    auto flat = [](const host::Point3d& p) { return host::Point3d{p.x, p.y, 0.0}; };
    return at.DistanceTo(flat(l[0])) >= gap && at.DistanceTo(flat(l[1])) >= gap;
}

class Decision {
public:
    Decision(const PartFacts& s, bool keepLower, host::ObjectIdList* paired,
             host::ObjectIdList joined, std::wstring conduitMark, int defaultRouteKind)
        : m_s(s),
          m_keepLower(keepLower),
          m_paired(paired),
          m_joined(std::move(joined)),
          m_conduitMark(std::move(conduitMark)),
          m_defaultRouteKind(defaultRouteKind)
    {
    }
    void Run(const host::ObjectIdList& candidates, const host::ObjectIdList* exclusions);

private:
    void Cut(host::ObjectId upper, host::ObjectId lower) { KxceComn_HidePair(upper, lower, nullptr); }
    void Record(host::ObjectId id)
    {
        if (m_paired != nullptr)
            m_paired->push_back(id);
    }
    bool WiringSymbolRule(const PartFacts& o);
    bool EquipmentRules(const PartFacts& o, bool related);
    bool LayingPlaceRule(const PartFacts& o, HideMode& wiringMode);
    bool CrossingAngleRule(const PartFacts& o, HideMode mode);
    void HeightRule(const PartFacts& o);

    const PartFacts& m_s;
    bool m_keepLower;
    host::ObjectIdList* m_paired;
    host::ObjectIdList m_joined;
    std::wstring m_conduitMark;
    int m_defaultRouteKind = -1;
};

// A wiring route piece and a wiring symbol: the symbol covers the piece unless it is joined to it
// at the same level, or it sits on the piece's line and takes the wire through ($PAW "1").
bool Decision::WiringSymbolRule(const PartFacts& o)
{
    if (gblLumpMove || m_s.routeKind != 3 || o.routeKind != 3)
        return false;
    const bool sIsPiece = m_s.kind == kRoutePiece && o.kind > kRoutePiece;
    const bool oIsPiece = o.kind == kRoutePiece && m_s.kind > kRoutePiece;
    if (!sIsPiece && !oIsPiece)
        return false;
    if (KxceComn_CheckLevelJoint(m_s.id, o.id, 3) != 0) {
        const host::ObjectId piece = sIsPiece ? m_s.id : o.id;
        const host::ObjectId symbol = sIsPiece ? o.id : m_s.id;
        if (host::CompareCaseless(Attribute(symbol, L"$PAW"), L"1") != 0 ||
            BothOffTheLine(piece, symbol)) {
            Cut(symbol, piece);
            Record(o.id);
        }
    }
    return true;
}

bool Decision::EquipmentRules(const PartFacts& o, bool related)
{
    const bool sEquipment = m_s.kind == kEquipment;
    const bool oEquipment = o.kind == kEquipment;
    if (related && ((sEquipment && o.kind == kRoutePiece) || (oEquipment && m_s.kind == kRoutePiece))) {
        Cut(sEquipment ? m_s.id : o.id, sEquipment ? o.id : m_s.id);
        Record(o.id);
        return true;
    }
    if (m_s.routeKind == 3 && oEquipment) {
        Cut(o.id, m_s.id);
        Record(o.id);
        return true;
    }
    if (Settings().hideEquipment && (sEquipment || oEquipment)) {
        if (oEquipment)
            Cut(o.id, m_s.id);
        else
            Cut(m_s.id, o.id);
        Record(o.id);
        return true;
    }
    if (m_conduitMark == L"3" && oEquipment) {
        Cut(o.id, m_s.id);
        Record(o.id);
        return true;
    }
    return false;
}

// Wiring pieces by 配線隠線.csv: the place listed first covers. Pairs the list cannot order go on
// by the crossing angle of the sixth value of 隠線条件.
bool Decision::LayingPlaceRule(const PartFacts& o, HideMode& wiringMode)
{
    if (m_s.routeKind != 3 || o.routeKind != 3 || wiringMode != HideMode::LayingPlace ||
        Settings().wiringHideTable.empty())
        return false;
    const int sPlace = LayingPlaceOf(m_s);
    const int oPlace = LayingPlaceOf(o);
    if (sPlace < 0 || oPlace < 0 || sPlace == oPlace) {
        wiringMode = WiringFallbackMode();
        return false;
    }
    const bool sCovers = sPlace < oPlace;
    Cut(sCovers ? m_s.id : o.id, sCovers ? o.id : m_s.id);
    Record(sCovers ? m_s.id : o.id);
    return true;
}

bool Decision::CrossingAngleRule(const PartFacts& o, HideMode mode)
{
    if (mode != HideMode::HideVertical && mode != HideMode::HideHorizontal)
        return false;
    const auto sPoints = ConnectPoints(m_s.id);
    const auto oPoints = ConnectPoints(o.id);
    if (sPoints.size() + oPoints.size() <= 3 || sPoints.size() < 2 || oPoints.size() < 2)
        return true;
    // U is the cover, L the lower piece.
    host::ObjectId upper = m_s.id;
    host::ObjectId lower = o.id;
    const int sFolded = Folded(RuleComn_getIntAngle(sPoints[0], sPoints[1]), mode);
    const int oFolded = Folded(RuleComn_getIntAngle(oPoints[0], oPoints[1]), mode);
    const int sMagnitude = Magnitude(sFolded, mode);
    const int oMagnitude = Magnitude(oFolded, mode);
    if (sMagnitude < oMagnitude)
        std::swap(upper, lower);
    if (sMagnitude != oMagnitude) {
        const bool jointCheck =
            Settings().hideAction && m_s.routeKind != 3 && m_s.level == o.level;
        if (!jointCheck || CrossesAwayFromEnds(upper, lower))
            Cut(upper, lower);
    }
    Record(upper);
    return true;
}

void Decision::HeightRule(const PartFacts& o)
{
    bool sameLevel = m_s.level == o.level;
    if (!sameLevel && CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        sameLevel = IsJoinedAtPoint(m_s.id, o.id, m_s.routeKind);
    if (!sameLevel) {
        if (o.level > m_s.level) {
            Cut(o.id, m_s.id);
            Record(o.id);
        } else if (!m_keepLower) {
            Cut(m_s.id, o.id);
            Record(o.id);
        }
        return;
    }
    // A pipe or duct piece joined to equipment at the same level runs into it.
    if (m_s.kind == kRoutePiece && (m_s.routeKind == 1 || m_s.routeKind == 2) &&
        o.kind == kEquipment) {
        if (IsJoinedAtPoint(m_s.id, o.id, m_s.routeKind))
            Cut(o.id, m_s.id);
    } else if (m_s.kind == kEquipment && o.kind == kRoutePiece) {
        const int routeKind = o.link.empty() ? -1 : host::WtoI(o.link.front());
        if ((routeKind == 1 || routeKind == 2) && IsJoinedAtPoint(o.id, m_s.id, routeKind))
            Cut(m_s.id, o.id);
    }
}

void Decision::Run(const host::ObjectIdList& candidates, const host::ObjectIdList* exclusions)
{
    for (const host::ObjectId candidate : candidates) {
        if (candidate == m_s.id || Contains(exclusions, candidate) || IsSetAside(candidate))
            continue;
        KxceComn_CheckInterference(m_s.id, candidate);
        const PartFacts o = FactsOf(candidate, m_defaultRouteKind);
        if (m_s.kind == kPlaneBlock || o.kind == -1 || o.kind == kPlaneBlock ||
            o.kind == kNoHideKind)
            continue;
        if (IsSkippedFitting(o) || o.levelText.empty())
            continue;
        const bool related =
            Contains(&m_joined, o.id) ||
            (m_s.routeKind == 1 && m_s.kind == kRoutePiece && o.kind == kEquipment &&
             !Attribute(o.id, L"SM01").empty());
        if (WiringSymbolRule(o) || EquipmentRules(o, related))
            continue;
        if (m_s.routeKind == 3 && m_s.kind != kRoutePiece)
            continue;
        HideMode wiringMode = HideModeFor(3, false);
        if (LayingPlaceRule(o, wiringMode))
            continue;
        if (m_s.kind == kRoutePiece && o.kind == kRoutePiece) {
            HideMode mode = HideMode::Height;
            if (m_s.routeKind == 1 || m_s.routeKind == 2)
                mode = HideModeFor(m_s.routeKind, m_s.level == o.level);
            else if (m_s.routeKind == 3)
                mode = wiringMode;
            if (CrossingAngleRule(o, mode))
                continue;
        }
        HeightRule(o);
    }
}

// The window of KxceComn_SelectOverlapping: a horizontal or vertical single-line piece reaches
// its own length sideways from its end, so that parallel neighbours within that reach are found.
host::Extents3d OverlapWindow(host::ObjectId part, bool enlarge)
{
    host::Extents3d window;
    const std::wstring name = HidePartName(part);
    const bool routePiece = PipeComn_PgetPartsType(part) == kRoutePiece;
    const auto points = ConnectPoints(part);
    if (routePiece && points.size() >= 2) {
        int direction = RuleComn_getIntAngle(points[0], points[1]);
        if (direction >= 180)
            direction -= 180;
        const bool square = direction == 0 || direction == 90;
        if (!square) {
            window = ExtentsOf(part);
        } else if (host::StartsWithCaseless(name, L"RTM")) {
            if (auto reference = host::OpenForRead<host::BlockReference>(part))
                if (auto box = host::GeomExtentsBestFit(*reference))
                    window = *box;
        } else {
            const double length = points[0].DistanceTo(points[1]);
            host::Point3d far;
            RootComn_PointRotation2(points[1], length, direction + 90.0, far);
            window.AddPoint(points[0]);
            window.AddPoint(far);
        }
    } else {
        window = ExtentsOf(part);
    }
    if (enlarge && window.IsValid())
        window.Expand(10.0 * std::max(Settings().hideWidth1, Settings().hideWidth2));
    return window;
}

// KX_PORIGIN of a section part: one or two points; empty when it has neither two nor four reals.
std::vector<host::Point3d> OriginPoints(host::ObjectId id)
{
    std::vector<double> reals;
    if (auto object = host::OpenForRead<host::DbObject>(id))
        if (auto values = hostutil::XDataValues(*object, L"KX_PORIGIN"))
            for (const host::CodedValue& value : *values)
                if (auto real = host::RealOf(value.value); real && value.code == 1040)
                    reals.push_back(*real);
    if (reals.size() == 2)
        return {{reals[0], reals[1], 0.0}};
    if (reals.size() == 4)
        return {{reals[0], reals[1], 0.0}, {reals[2], reals[3], 0.0}};
    return {};
}

// The point of two that the view direction looks at: "A" the smaller y, "B" the larger x, "C"
// the larger y, any other the smaller x; on a tie the second.
host::Point3d ViewPoint(const std::vector<host::Point3d>& points, wchar_t view)
{
    if (points.size() < 2)
        return points.front();
    const host::Point3d& a = points[0];
    const host::Point3d& b = points[1];
    switch (view) {
        case L'A': return a.y < b.y ? a : b;
        case L'B': return a.x > b.x ? a : b;
        case L'C': return a.y > b.y ? a : b;
        default: return a.x < b.x ? a : b;
    }
}

double Depth(const host::Point3d& point, wchar_t view)
{
    return view == L'A' || view == L'C' ? point.y : point.x;
}

// Symbols whose name begins "RB45" count as a kind of their own in section drawings.
bool IsRb45(host::ObjectId id)
{
    return host::StartsWithCaseless(HidePartName(id), L"RB45") &&
           PipeComn_PgetPartsType(id) != kRoutePiece;
}

}  // namespace
}  // namespace tarvo::autohide

int KxceComn_AutoHideEntity(host::ObjectId part, const wchar_t* level, bool keepLower,
                            const std::vector<host::ObjectId>* exclusions,
                            std::vector<host::ObjectId>* paired, int defaultRouteKind,
                            const std::vector<host::ObjectId>* candidates)
{
    using namespace tarvo::autohide;
    if (!tarvo::IsHideSwitchOn())
        return 0;
    PartFacts s = FactsOf(part, defaultRouteKind);
    if (s.kind == -1 || s.kind == kNoHideKind)
        return 0;
    host::ObjectIdList found;
    if (candidates != nullptr && !candidates->empty()) {
        found = *candidates;
    } else {
        const host::Extents3d box = ExtentsOf(part);
        if (!box.IsValid())
            return -1;
        found = SelectInBox(box);
    }
    if (found.empty())
        return -1;
    if (level != nullptr) {
        s.levelText = level;
        s.level = tarvo::HideLevel(s.levelText);
    }
    if (s.levelText.empty())
        return 0;
    Decision decision(s, keepLower, paired, JoinedList(s, found), ConduitMark(s),
                      defaultRouteKind);
    decision.Run(found, exclusions);
    return 0;
}

int KxceComn_SelectOverlapping(host::ObjectId part, std::vector<host::ObjectId>& result,
                               const std::vector<host::ObjectId>* exclusions, const bool* enlarge)
{
    using namespace tarvo::autohide;
    if (!tarvo::IsHideSwitchOn() || PipeComn_PgetPartsType(part) == kPlaneBlock)
        return 0;
    const host::Extents3d window = OverlapWindow(part, enlarge != nullptr && *enlarge);
    if (!window.IsValid())
        return -1;
    const host::ObjectIdList selected = SelectInBox(window);
    if (selected.empty())
        return -1;
    std::vector<std::unique_ptr<host::Entity>> own;
    (void)KxceComn_GetOutlinePoints(part, own);
    for (const host::ObjectId id : selected) {
        if (id == part || Contains(exclusions, id))
            continue;
        std::vector<std::unique_ptr<host::Entity>> other;
        (void)KxceComn_GetOutlinePoints(id, other);
        if (KxceComn_OutlinesMeet(own, other))
            result.push_back(id);
    }
    return 0;
}

void KxceComn_RehideRoutes(host::ObjectId part, const std::vector<host::ObjectId>* exclusions)
{
    host::ObjectIdList overlapping;
    if (KxceComn_SelectOverlapping(part, overlapping, exclusions) != 0)
        return;
    const host::ObjectIdList only{part};
    for (const host::ObjectId id : overlapping) {
        (void)KxceComn_UndoHide(id);
        (void)KxceComn_AutoHideEntity(id, nullptr, false, &only, nullptr, -1, nullptr);
        PipeComn_UpdateDisplay();
    }
}

int KxceComn_HideUnderPart(host::ObjectId part, const wchar_t* viewDirection,
                           host::Database& database)
{
    using namespace tarvo::autohide;
    if (!tarvo::IsHideSwitchOn())
        return 0;
    const wchar_t view = viewDirection != nullptr && *viewDirection != 0 ? *viewDirection : L'D';
    if (LinkOf(part).empty())
        return -1;
    const auto own = OriginPoints(part);
    if (own.empty())
        return -1;
    const host::Extents3d box = ExtentsOf(part);
    if (!box.IsValid())
        return -1;
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_PORIGIN")}};
    const double p1[3] = {box.Max().x, box.Max().y, box.Max().z};
    const double p2[3] = {box.Min().x, box.Min().y, box.Min().z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_B", p1, p2, &filter, &name, 0) != 5100)
        return -1;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    if (selected.empty())
        return -1;
    const double depth = Depth(ViewPoint(own, view), view);
    const bool partIsRb45 = IsRb45(part);
    const bool partIsPiece = PipeComn_PgetPartsType(part) == kRoutePiece;
    for (const host::ObjectId other : selected) {
        if (other == part || LinkOf(other).empty())
            continue;
        const bool otherIsPiece = PipeComn_PgetPartsType(other) == kRoutePiece;
        if ((partIsPiece && IsRb45(other)) || (partIsRb45 && otherIsPiece))
            continue;
        host::Point3d point;
        const auto points = OriginPoints(other);
        if (!points.empty())
            point = ViewPoint(points, view);
        else if (!KxceComn_GetPlaneOrigin(database, other, point))
            continue;
        const double otherDepth = Depth(point, view);
        if (std::abs(otherDepth - depth) <= 1.0)
            continue;
        const bool smallerCovers = view != L'B' && view != L'C';
        const bool partCovers = smallerCovers ? depth < otherDepth : depth > otherDepth;
        (void)KxceComn_HideUnderObject(partCovers ? part : other, partCovers ? other : part,
                                       nullptr, false);
    }
    return 0;
}

int KxceComn_CheckLevelJoint(host::ObjectId first, host::ObjectId second, int routeKind)
{
    using namespace tarvo::autohide;
    const double a = host::WtoF(Attribute(first, L"S401"));
    const double b = host::WtoF(Attribute(second, L"S401"));
    if (std::abs(a - b) > 1e-9)
        return -1;
    return IsJoinedAtPoint(first, second, routeKind) ? 0 : -2;
}

void KxceComn_CheckInterference(host::ObjectId first, host::ObjectId second)
{
    const std::wstring command = GetCurrentCmdName();
    if (command != L"KX_MAKE_PIPE" && command != L"KX_MAKE_DUCT")
        return;
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    if (!tarvo::ReadOption(L"CHECK_INTERFERENCE").starts_with(L"ON"))
        return;
    // The check answers whether it marked a clash; the route commands go on either way.
    using Interfere = int (*)(host::ObjectId, host::ObjectId);
    // Looked up on each call: the add-in may be loaded or unloaded between two calls.
    const auto check =
        host::FindLoadedExportAs<Interfere>(L"KXTA.arx", "KXAddinInterfere_KeiroAndKeiro");
    if (check != nullptr)
        (void)check(first, second);
}

int KxceComn_FindString(const std::vector<std::wstring>& strings, const wchar_t* text,
                        bool ignoreCase)
{
    if (text == nullptr)
        return -1;
    for (std::size_t i = 0; i < strings.size(); ++i)
        if (ignoreCase ? host::CompareCaseless(strings[i], text) == 0 : strings[i] == text)
            return static_cast<int>(i);
    return -1;
}

bool KxceComn_GetPlaneOrigin(host::Database& database, host::ObjectId part, host::Point3d& origin)
{
    const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
    if (!plane || plane->empty())
        return false;
    const auto handle = host::Handle::FromText(plane->front());
    if (!handle)
        return false;
    const auto id = database.IdFromHandle(*handle);
    if (!id || PipeComn_PgetPartsType(*id) != tarvo::autohide::kPlaneBlock)
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(*id);
    if (!reference)
        return false;
    origin = reference->Position();
    return true;
}
