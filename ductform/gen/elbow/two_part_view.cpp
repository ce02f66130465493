// The traced outlines and the two-part view assembler of the rectangular elbows with a free bend
// angle.
#include "ductform/gen/elbow/detail/two_part_view.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace ductform::gen::elbow {
namespace {

constexpr std::size_t kMaxPathItems = 40;

template <std::size_t... I>
KXGroup* OutlineOf(const wchar_t* name, const std::array<KXEntity*, kMaxPathItems + 1>& list,
                   std::index_sequence<I...>)
{
    return KXMakeOutline(name, list[I]...);
}

// One part of a view while it is built: its drawing and its closed outline.
struct Part {
    KXGroup* drawing = nullptr;
    KXGroup* outline = nullptr;
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part()
    {
        KXFreeGroupAll(&drawing);
        KXFreeGroupAll(&outline);
    }
};

void CallBuilder(const PartCall& c, Part& p)
{
    const std::array<double, 8>& a = c.args;
    KXGroup** o1 = &p.drawing;
    KXGroup** o2 = &p.outline;
    switch (c.builder) {
        case PartBuilder::EndLines:
            KXMakeEndLines(a[0], a[1], a[2], o1, o2);
            break;
        case PartBuilder::EndFace:
            KXMakeEndFace(a[0], a[1], a[2], a[3], o1, o2);
            break;
        case PartBuilder::Bend:
            KXMakeArmSection(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case PartBuilder::Bend2:
            KXMakeArmSection2(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case PartBuilder::BendMitred:
            KXMakeArmSectionMitred(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Bend2Mitred:
            KXMakeArmSection2Mitred(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Clipped:
            KXMakeArmSectionClipped(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::Clipped2:
            KXMakeArmSectionClipped2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::ClippedMitred:
            KXMakeArmSectionClippedMitred(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::Clipped2Mitred:
            KXMakeArmSectionClipped2Mitred(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                           o2);
            break;
        case PartBuilder::Square:
            KXMakeArmSectionStraight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Square2:
            KXMakeArmSection2Straight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::ClippedSquare:
            KXMakeArmSectionClippedStraight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                            o2);
            break;
        case PartBuilder::ClippedSquare2:
            KXMakeArmSectionClipped2Straight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                             o2);
            break;
        case PartBuilder::Kink:
            KXMakeArmSectionStraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
        case PartBuilder::Kink2:
            KXMakeArmSection2StraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
    }
}

// Builds the part, moves both its lists and, when the call says so, mirrors them in the y axis.
bool BuildPart(const PartCall& c, ItemPool& items, Part& p)
{
    CallBuilder(c, p);
    if (p.drawing == nullptr || p.outline == nullptr)
        return false;
    for (KXGroup* g : {p.drawing, p.outline})
        KXMoveGroup(1, g, c.dx, c.dy);
    if (c.mirror) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis == nullptr)
            return false;
        for (KXGroup* g : {p.drawing, p.outline})
            KXMirrorGroup(g, axis);
    }
    return true;
}

// The pieces of target cut at the outline by the rule; null, with count 0, when none.
KXGroup* Cut(double offset, int rule, const KXGroup* outline, const KXGroup* target, int& count)
{
    KXGroup* out = nullptr;
    count = 0;
    (void)KXCLPC(offset, rule, 0, 0, outline, target, &out, &count);
    if (out == nullptr)
        count = 0;
    return out;
}

}  // namespace

bool PieceEnds(const KXEntity* e, Xy& first, Xy& second)
{
    if (e == nullptr)
        return false;
    if (e->kind == kKindLine) {
        first = {e->value[0], e->value[1]};
        second = {e->value[3], e->value[4]};
        return true;
    }
    if (e->kind == kKindArc) {
        const double a = e->value[4] * std::numbers::pi / 180.0;
        const double b = (e->value[4] + e->value[5]) * std::numbers::pi / 180.0;
        first = {e->value[0] + e->value[3] * std::cos(a), e->value[1] + e->value[3] * std::sin(a)};
        second = {e->value[0] + e->value[3] * std::cos(b), e->value[1] + e->value[3] * std::sin(b)};
        return true;
    }
    return false;
}

// The distance is never below either leg, so a leg at or past the tolerance decides without it.
bool ChainNear(Xy p, Xy q, double tolerance, double* distance)
{
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    if (std::fabs(dx) >= tolerance || std::fabs(dy) >= tolerance)
        return false;
    const double d = std::hypot(dx, dy);
    if (distance != nullptr)
        *distance = d;
    return d < tolerance;
}

namespace {

struct ChainPiece {
    const KXGroup* node;
    Xy a, b;
};

// The search for the silhouette's loop: from the first piece, every next piece with an end within
// the tolerance of the end reached, nearest first; the closed run through most pieces wins, else
// the longest run. Where the two outlines share an edge, both cut copies of it are found, and
// only the way round that leaves them out closes.
struct LoopSearch {
    // A candidate next piece: its distance from the end reached, its index, whether it is run
    // from its second end.
    using Candidate = std::pair<double, std::pair<std::size_t, bool>>;

    const std::vector<ChainPiece>& pieces;
    double tolerance;
    std::vector<bool> used{};
    std::vector<std::size_t> path{}, best{};
    bool bestClosed = false;
    int budget = 4000;
    std::vector<Xy> corners{};  // the corners passed, the start's excluded
    // The pieces within reach of each piece end (2 i for a piece's first end, 2 i + 1 for its
    // second), nearest first, found the first time the search reaches that end: where several
    // ends crowd within the tolerance the search comes back to the same few ends thousands of
    // times, and rescanning every piece each time is most of its cost. Used pieces are skipped
    // as the list is walked.
    std::vector<std::vector<Candidate>> within{};
    std::vector<bool> withinFound{};

    Xy End(std::size_t end) const { return end % 2 == 0 ? pieces[end / 2].a : pieces[end / 2].b; }

    const std::vector<Candidate>& Within(std::size_t end)
    {
        std::vector<Candidate>& next = within[end];
        if (withinFound[end])
            return next;
        withinFound[end] = true;
        const Xy at = End(end);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            double da = 0.0, db = 0.0;
            if (Near(pieces[i].a, at, &da))
                next.push_back({da, {i, false}});
            if (Near(pieces[i].b, at, &db))
                next.push_back({db, {i, true}});
        }
        std::sort(next.begin(), next.end());
        return next;
    }

    bool Near(Xy p, Xy q, double* distance = nullptr) const
    {
        return ChainNear(p, q, tolerance, distance);
    }

    bool Visited(Xy p) const
    {
        for (const Xy& c : corners) {
            if (Near(c, p))
                return true;
        }
        return false;
    }

    // From the piece end numbered atEnd (see within).
    void From(std::size_t atEnd)
    {
        if (--budget < 0)
            return;
        const Xy at = End(atEnd);
        const Xy start = pieces[path.front()].a;
        const bool closed = path.size() > 2 && Near(at, start);
        if (closed) {
            if (!bestClosed || path.size() > best.size()) {
                best = path;
                bestClosed = true;
            }
            if (path.size() == pieces.size())
                budget = -1;
            return;
        }
        if (!bestClosed && path.size() > best.size())
            best = path;
        for (const auto& [distance, choice] : Within(atEnd)) {
            const auto [i, reversed] = choice;
            if (used[i])
                continue;
            // A loop passes each corner once: both cut copies of a shared edge would take it
            // round the shared part twice.
            const std::size_t farEnd = 2 * i + (reversed ? 0 : 1);
            const Xy far = End(farEnd);
            const bool moves = std::hypot(far.x - at.x, far.y - at.y) >= tolerance;
            if (moves && Visited(far))
                continue;
            used[i] = true;
            path.push_back(i);
            if (moves)
                corners.push_back(far);
            From(farEnd);
            if (moves)
                corners.pop_back();
            path.pop_back();
            used[i] = false;
            if (budget < 0)
                return;
        }
    }
};

}  // namespace

// The pieces in the order of one closed run from the first piece (see LoopSearch). Unlike the
// library's chaining it keeps pieces shorter than the chain tolerance (a flange standing 5 past a
// duct edge, cut 0.02 shorter). Returns a new list of copies; null when there is no piece.
KXGroup* ChainPieces(const KXGroup* list, bool& closed)
{
    return ChainPieces(list, closed, State().chainTolerance);
}

KXGroup* ChainPieces(const KXGroup* list, bool& closed, double tolerance)
{
    closed = false;
    std::vector<ChainPiece> pieces;
    for (const KXGroup* node = list; node != nullptr; node = node->next) {
        Xy a, b;
        if (PieceEnds(node->item, a, b))
            pieces.push_back({node, a, b});
    }
    if (pieces.empty())
        return nullptr;
    LoopSearch search{pieces, tolerance};
    search.used.assign(pieces.size(), false);
    search.within.resize(2 * pieces.size());
    search.withinFound.assign(2 * pieces.size(), false);
    search.used[0] = true;
    search.path.push_back(0);
    if (std::hypot(pieces[0].b.x - pieces[0].a.x, pieces[0].b.y - pieces[0].a.y) >=
        search.tolerance)
        search.corners.push_back(pieces[0].b);
    search.From(1);
    closed = search.bestClosed;
    KXGroup* chain = nullptr;
    KXGroup* last = nullptr;
    for (std::size_t i : search.best) {
        KXGroup* node = AppendAfterLast(last, *pieces[i].node->item);
        if (node == nullptr) {
            KXFreeGroupAll(&chain);
            return nullptr;
        }
        node->lineType = pieces[i].node->lineType;
        node->widthClass = pieces[i].node->widthClass;
        if (chain == nullptr)
            chain = node;
        last = node;
    }
    return chain;
}

// The cuts at outlines grown and shrunk by the margin leave the chained silhouette's pieces that
// small distance apart where the two outlines cross: every line end within the chain tolerance of
// another piece's end is moved onto it, so the silhouette is one closed loop.
void CloseGaps(KXGroup* chain)
{
    struct End {
        KXEntity* item;
        int index;  // value offset of a line's end; -1 for an arc's
        Xy at;
    };
    std::vector<End> ends;
    for (KXGroup* node = chain; node != nullptr; node = node->next) {
        Xy a, b;
        if (!PieceEnds(node->item, a, b))
            continue;
        const bool line = node->item->kind == kKindLine;
        ends.push_back({node->item, line ? 0 : -1, a});
        ends.push_back({node->item, line ? 3 : -1, b});
    }
    const double tolerance = State().chainTolerance;
    for (End& end : ends) {
        if (end.index < 0)
            continue;
        const End* nearest = nullptr;
        double best = tolerance;
        for (const End& other : ends) {
            const double d = std::hypot(other.at.x - end.at.x, other.at.y - end.at.y);
            if (other.item != end.item && d < best) {
                best = d;
                nearest = &other;
            }
        }
        if (nearest != nullptr && best > 0.0) {
            end.at = nearest->at;
            end.item->value[end.index] = end.at.x;
            end.item->value[end.index + 1] = end.at.y;
        }
    }
}

KXGroup* TracePath(ItemPool& items, GroupPool& groups, const wchar_t* name,
                   std::initializer_list<PathRun> runs)
{
    std::array<KXEntity*, kMaxPathItems + 1> list{};
    std::size_t n = 0;
    for (const PathRun& run : runs) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const PathStep& s = run[i];
            if (n + 2 > kMaxPathItems)
                return nullptr;
            KXEntity* p = NewXY(items, s.at.x, s.at.y);
            if (p == nullptr)
                return nullptr;
            // The last vertex of a run ends its chain; the next run starts a new one.
            if (i + 1 == run.size())
                KXMarkEntity(p);
            list[n++] = p;
            if (s.arc) {
                KXEntity* c = NewCircleAt(items, s.centre.x, s.centre.y, s.radius);
                if (c == nullptr)
                    return nullptr;
                KXSetArcOptions(c, s.clockwise ? L"(CW)" : L"(CCW)");
                list[n++] = c;
            }
        }
    }
    return groups.Keep(OutlineOf(name, list, std::make_index_sequence<kMaxPathItems + 1>{}));
}

bool BuildPlacedPart(const PartCall& call, KXGroup** drawing, KXGroup** outline)
{
    ItemPool items;
    Part part;
    if (!BuildPart(call, items, part))
        return false;
    *drawing = std::exchange(part.drawing, nullptr);
    *outline = std::exchange(part.outline, nullptr);
    return true;
}

bool PlanElbowView(std::string_view code, std::uint32_t type, const double* record,
                   TwoPartView& view)
{
    if (code == "LJD121" || code == "LJD121K")
        return PlanBendElbowView(code == "LJD121K", type, record, view);
    if (code == "LJD127" || code == "LJD127K")
        return PlanJointedElbowView(type, record, view);
    if (code == "LJD126")
        return PlanDiagonalElbowView(type, record, view);
    return false;
}

KXGroup* AssembleTwoPartView(const TwoPartView& view)
{
    ItemPool items;
    GroupPool groups;
    KXGroup* visible = nullptr;
    {
        Part end, body;
        if (!BuildPart(view.end, items, end) || !BuildPart(view.body, items, body))
            return nullptr;
        Part& front = view.front == Front::Body ? body : end;
        Part& back = view.front == Front::Body ? end : body;
        int count = 0;
        KXGroup* behind = groups.Keep(Cut(0.0, 0, front.outline, back.drawing, count));
        KXGroup* inFront = groups.Keep(std::exchange(front.drawing, nullptr));
        visible = groups.Keep(JoinPresent(groups, {inFront, behind}));
        if (visible == nullptr)
            return nullptr;
        KXSetMean(visible, kMeanOutline);
    }
    KXGroup* hiding = nullptr;
    {
        // The parts are built again: the visible pass has cut and handed out its lists.
        Part end, body;
        if (!BuildPart(view.end, items, end) || !BuildPart(view.body, items, body))
            return nullptr;
        // Where the two outlines share an edge (an end without flange on the body's end), both
        // cuts can drop it; the other way round (the body's outline shrunk, the end's grown)
        // keeps it once, and is taken when the first loop does not close.
        const double margin = 0.02 * ProjectFactor();
        for (const double sign : {1.0, -1.0}) {
            int bodyCount = 0, endCount = 0;
            KXGroup* bodyOutside =
                groups.Keep(Cut(sign * margin, 1, end.outline, body.outline, bodyCount));
            KXGroup* endOutside =
                groups.Keep(Cut(-sign * margin, 1, body.outline, end.outline, endCount));
            KXGroup* joined = nullptr;
            if (bodyCount == 0)
                joined = endOutside;
            else if (endCount == 0)
                joined = bodyOutside;
            else
                joined = groups.Keep(JoinPresent(groups, {bodyOutside, endOutside}));
            if (joined == nullptr)
                break;
            bool closed = false;
            KXGroup* chain = ChainPieces(joined, closed);
            if (chain == nullptr)
                break;
            if (hiding != nullptr && !closed) {
                KXFreeGroupAll(&chain);
                break;
            }
            if (hiding != nullptr)
                KXFreeGroupAll(&hiding);
            hiding = chain;
            if (closed)
                break;
        }
        groups.Keep(hiding);
        if (hiding != nullptr) {
            CloseGaps(hiding->head);
            KXSetMean(hiding, kMeanHiding);
        }
    }
    // Both cuts found nothing (a bend of a billionth of a degree puts the parts thousands of
    // kilometres apart along a cut): a list without silhouette is not handed out.
    if (hiding == nullptr)
        return nullptr;
    KXGroup* points = JoinedConnections(groups, items, view.first.x, view.first.y,
                                        view.second.x, view.second.y);
    if (points == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, hiding, points});
}

}  // namespace ductform::gen::elbow
