// The passes of the three-part view: visible pieces, masking candidates, connection points.
#include "ductform/gen/tee/detail/three_part_view.h"

#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/gen/tee/detail/tee_kit.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace ductform::gen::tee {
namespace {

using elbow::ChainPieces;

// The nodes of the list from node on: the tables of its pieces' ends are sized once.
std::size_t NodeCount(const KXGroup* node)
{
    std::size_t count = 0;
    for (; node != nullptr; node = node->next)
        ++count;
    return count;
}

// The candidates meet where the offsets of their clippings parted the shared edges: every end of
// a line within the chain tolerance of another piece's end is moved onto the nearest such end,
// so that the chained silhouette closes.
void JoinNearEnds(KXGroup* chain)
{
    struct End {
        KXEntity* item;
        int index;  // 0 a line's start, 3 its end; -1 an arc's end (arcs are not moved)
        double x, y;
    };
    std::vector<End> ends;
    ends.reserve(2 * NodeCount(chain->head));
    for (KXGroup* node = chain->head; node != nullptr; node = node->next) {
        KXEntity* e = node->item;
        if (e == nullptr)
            continue;
        if (e->kind == kKindLine) {
            ends.push_back({e, 0, e->value[0], e->value[1]});
            ends.push_back({e, 3, e->value[3], e->value[4]});
        } else if (e->kind == kKindArc) {
            for (double deg : {e->value[4], e->value[4] + e->value[5]}) {
                const double a = deg * std::numbers::pi / 180.0;
                ends.push_back({e, -1, e->value[0] + e->value[3] * std::cos(a),
                                e->value[1] + e->value[3] * std::sin(a)});
            }
        }
    }
    const double tolerance = State().chainTolerance;
    for (End& end : ends) {
        if (end.index < 0)
            continue;
        const End* nearest = nullptr;
        double best = tolerance;
        for (const End& other : ends) {
            if (other.item == end.item)
                continue;
            // The distance is never below either leg: a leg at or past the best cannot give a
            // nearer end, and the distance is worked out only for the few that can.
            const double dx = other.x - end.x;
            const double dy = other.y - end.y;
            if (std::fabs(dx) >= best || std::fabs(dy) >= best)
                continue;
            const double d = std::hypot(dx, dy);
            if (d < best) {
                best = d;
                nearest = &other;
            }
        }
        if (nearest != nullptr && best > 0.0) {
            end.x = nearest->x;
            end.y = nearest->y;
            end.item->value[end.index] = end.x;
            end.item->value[end.index + 1] = end.y;
        }
    }
}

// The midpoint of a line or arc piece and the unit normal there; false for other kinds and for
// pieces of no length.
bool PieceMiddle(const KXEntity* e, double& x, double& y, double& nx, double& ny)
{
    if (e == nullptr)
        return false;
    if (e->kind == kKindLine) {
        const double dx = e->value[3] - e->value[0];
        const double dy = e->value[4] - e->value[1];
        const double length = std::hypot(dx, dy);
        if (length < 1e-7)
            return false;
        x = (e->value[0] + e->value[3]) / 2.0;
        y = (e->value[1] + e->value[4]) / 2.0;
        nx = -dy / length;
        ny = dx / length;
        return true;
    }
    if (e->kind == kKindArc) {
        if (e->value[3] <= 0.0 || std::fabs(e->value[5]) < 1e-9)
            return false;
        const double a = (e->value[4] + e->value[5] / 2.0) * std::numbers::pi / 180.0;
        x = e->value[0] + e->value[3] * std::cos(a);
        y = e->value[1] + e->value[3] * std::sin(a);
        nx = std::cos(a);
        ny = std::sin(a);
        return true;
    }
    return false;
}

// The line and arc pieces of the list that have a length.
int PieceCount(const KXGroup* list)
{
    int count = 0;
    for (const KXGroup* node = list; node != nullptr; node = node->next) {
        double x = 0, y = 0, nx = 0, ny = 0;
        if (PieceMiddle(node->item, x, y, nx, ny))
            ++count;
    }
    return count;
}

// The ends of the list's line and arc pieces, and whether the count takes each piece.
struct PieceEndPair {
    bool counted;
    elbow::Xy a, b;
};

std::vector<PieceEndPair> PieceEndPairs(const KXGroup* list)
{
    std::vector<PieceEndPair> pieces;
    pieces.reserve(NodeCount(list));
    for (const KXGroup* node = list; node != nullptr; node = node->next) {
        elbow::Xy a, b;
        if (!elbow::PieceEnds(node->item, a, b))
            continue;
        double x = 0, y = 0, nx = 0, ny = 0;
        pieces.push_back({PieceMiddle(node->item, x, y, nx, ny), a, b});
    }
    return pieces;
}

// Whether an end of a piece other than the one at index lies within the chain tolerance of the
// end, as the loop search measures it.
bool EndMetByAnother(std::span<const PieceEndPair> pieces, std::size_t index, elbow::Xy end,
                     double tolerance)
{
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        if (j != index && (elbow::ChainNear(pieces[j].a, end, tolerance) ||
                           elbow::ChainNear(pieces[j].b, end, tolerance)))
            return true;
    }
    return false;
}

// Whether every piece the count takes has both ends within the chain tolerance of an end of
// another line or arc piece, as the loop search measures it: a run closing through all of them
// enters each piece at an end the piece before it left and leaves it where the next one starts.
bool EveryEndMeetsAnother(const KXGroup* list, double tolerance)
{
    const std::vector<PieceEndPair> pieces = PieceEndPairs(list);
    const auto met = [&](std::size_t i, elbow::Xy end) {
        return EndMetByAnother(pieces, i, end, tolerance);
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].counted && (!met(i, pieces[i].a) || !met(i, pieces[i].b)))
            return false;
    }
    return true;
}

// Whether every point of the outline's lines, arcs and circles that a cut of it can leave as a
// piece's end lies farther than reach from the point. A cut leaves its pieces' ends on the lines
// of the items it cut (the crossings it accepts lie within the on-segment tolerance of them, a
// trim only moves an end along its line) and on the circles of the arcs and circles (their
// centres and radii are kept), so each line is taken whole and each arc as its full circle; other
// kinds leave no piece that has two ends. False where a value is too large or not finite for
// rounding to stay far below the unit.
bool OutlineStaysAway(const KXGroup* outline, elbow::Xy point, double reach)
{
    constexpr double kPlainReach = 1e9;
    const auto plain = [](double v) { return std::fabs(v) < kPlainReach; };
    if (!plain(point.x) || !plain(point.y))
        return false;
    for (const KXGroup* node = outline; node != nullptr; node = node->next) {
        const KXEntity* e = node->item;
        if (e == nullptr)
            continue;
        const double* v = e->value;
        if (e->kind == kKindLine) {
            if (!plain(v[0]) || !plain(v[1]) || !plain(v[3]) || !plain(v[4]))
                return false;
            const double dx = v[3] - v[0];
            const double dy = v[4] - v[1];
            const double length = std::hypot(dx, dy);
            const double fromStart = std::hypot(point.x - v[0], point.y - v[1]);
            // A short line's pieces stay within its length of its start.
            const double away =
                length < 1.0 ? fromStart - length
                             : std::fabs(dx * (point.y - v[1]) - dy * (point.x - v[0])) / length;
            if (!(away > reach))
                return false;
        } else if (e->kind == kKindArc || e->kind == kKindCircle) {
            if (!plain(v[0]) || !plain(v[1]) || !plain(v[3]) || !(v[3] > 0.0))
                return false;
            const double away = std::fabs(std::hypot(point.x - v[0], point.y - v[1]) - v[3]);
            if (!(away > reach))
                return false;
        }
    }
    return true;
}

// Whether the joined candidates hold a piece that the loop search counts with an end that meets
// no other of their pieces and that no piece of the later candidates can meet: those are cut from
// the later kept outlines, whose lines and circles stay farther than the chain tolerance and a unit
// from that end. The silhouette's pieces then cannot all meet end to end, whatever the later cuts
// leave.
bool EndLeftOpen(const KXGroup* mask, std::span<const KXGroup* const> later, double tolerance)
{
    const std::vector<PieceEndPair> pieces = PieceEndPairs(mask);
    const double reach = tolerance + ProjectFactor();
    const auto open = [&](std::size_t i, elbow::Xy end) {
        if (EndMetByAnother(pieces, i, end, tolerance))
            return false;
        return std::all_of(later.begin(), later.end(), [&](const KXGroup* outline) {
            return OutlineStaysAway(outline, end, reach);
        });
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].counted && (open(i, pieces[i].a) || open(i, pieces[i].b)))
            return true;
    }
    return false;
}

// The kept outlines of the rule's candidates after the one at index, that a cut could add
// pieces from.
std::vector<const KXGroup*> LaterKeptOutlines(const PlacedParts& placed, const MaskRule& rule,
                                              std::size_t index)
{
    std::vector<const KXGroup*> later;
    for (std::size_t k = index + 1; k < rule.candidates.size(); ++k) {
        const ViewPart kept = rule.candidates[k].kept;
        if (kept != ViewPart::None && placed.outline[static_cast<std::size_t>(kept)] != nullptr)
            later.push_back(placed.outline[static_cast<std::size_t>(kept)]);
    }
    return later;
}

// Whether a rule's candidate after the one at index is still to be cut.
bool CandidatesFollow(const MaskRule& rule, std::size_t index)
{
    for (std::size_t k = index + 1; k < rule.candidates.size(); ++k) {
        if (rule.candidates[k].kept != ViewPart::None)
            return true;
    }
    return false;
}

}  // namespace

namespace {

// The outlines of the parts a view placed.
std::span<const KXGroup* const> PlacedOutlines(const PlacedParts& placed)
{
    return std::span<const KXGroup* const>(placed.outline)
        .first(static_cast<std::size_t>(placed.count));
}

// Whether the chained pieces meet end to end within a thousandth of the project unit, each
// piece sharing an end with the next and the last with the first.
bool MeetsEndToEnd(const KXGroup* chain)
{
    std::vector<std::array<std::array<double, 2>, 2>> ends;
    ends.reserve(NodeCount(chain));
    for (const KXGroup* node = chain; node != nullptr; node = node->next) {
        const KXEntity* e = node->item;
        if (e == nullptr)
            continue;
        if (e->kind == kKindLine) {
            ends.push_back({{{e->value[0], e->value[1]}, {e->value[3], e->value[4]}}});
        } else if (e->kind == kKindArc) {
            const double a = e->value[4] * std::numbers::pi / 180.0;
            const double b = (e->value[4] + e->value[5]) * std::numbers::pi / 180.0;
            ends.push_back({{{e->value[0] + e->value[3] * std::cos(a),
                              e->value[1] + e->value[3] * std::sin(a)},
                             {e->value[0] + e->value[3] * std::cos(b),
                              e->value[1] + e->value[3] * std::sin(b)}}});
        }
    }
    const double tolerance = 1e-3 * ProjectFactor();
    const auto meet = [&](const auto& p, const auto& q) {
        for (const auto& a : p) {
            for (const auto& b : q) {
                if (std::hypot(a[0] - b[0], a[1] - b[1]) <= tolerance)
                    return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!meet(ends[i], ends[(i + 1) % ends.size()]))
            return false;
    }
    return ends.size() >= 2;
}

}  // namespace

KXGroup* VisiblePass(const PlacedParts& placed, const ClipOrder& order, GroupPool& groups)
{
    KXGroup* visible = nullptr;
    for (const ClipStep& step : order.steps) {
        if (step.part == ViewPart::None)
            continue;
        const auto part = static_cast<std::size_t>(step.part);
        KXGroup* pieces = placed.drawn[part] != nullptr ? KXCopyGroup(placed.drawn[part]) : nullptr;
        for (int front = 0; front < kMaxViewParts && pieces != nullptr; ++front) {
            const auto f = static_cast<std::size_t>(front);
            if ((step.against & Bit(static_cast<ViewPart>(front))) == 0 ||
                placed.outline[f] == nullptr)
                continue;
            KXGroup* cut = nullptr;
            int count = 0;
            geom::ClipPieces(0.0, 0, 0, 0, placed.outline[f], pieces, &cut, &count);
            if (cut != nullptr) {
                KXFreeGroupAll(&pieces);
                pieces = cut;
            }
        }
        if (pieces == nullptr)
            continue;
        if (visible == nullptr)
            visible = groups.Keep(pieces);
        else
            KXJoinGroups(visible, pieces);
    }
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    return visible;
}

KXGroup* MaskPass(const PlacedParts& placed, const MaskRule& rule, bool chain, GroupPool& groups)
{
    // Four outlines: the union's boundary comes straight from exact cuts. Twelve cuts at grown
    // and shrunk outlines would cost several times as much (each grows its outline anew), still
    // need the boundary where a sliver of one outline runs along another's edge, and where the
    // boundary does not close (outlines of sizes far apart) the loop search over their pieces
    // takes too long for a drawing call: the view then has no mask.
    if (placed.count > kViewParts) {
        KXGroup* united = UnionBoundary(PlacedOutlines(placed), groups);
        if (united == nullptr)
            return nullptr;
        KXSetMean(united, kMeanHiding);
        return united;
    }
    const double f = ProjectFactor();
    // The candidates cut at the same outlines grown by the same amounts more than once.
    const geom::GrownOutlineReuse reuse;
    KXGroup* mask = nullptr;
    // Set when the union's boundary was drawn before the last candidate and did not close.
    bool unionFailed = false;
    for (std::size_t index = 0; index < rule.candidates.size(); ++index) {
        const MaskCandidate& c = rule.candidates[index];
        if (c.kept == ViewPart::None)
            continue;
        const KXGroup* kept = placed.outline[static_cast<std::size_t>(c.kept)];
        const KXGroup* first = placed.outline[static_cast<std::size_t>(c.first)];
        const KXGroup* second = placed.outline[static_cast<std::size_t>(c.second)];
        const bool hasThird = c.third != ViewPart::None;
        const KXGroup* third =
            hasThird ? placed.outline[static_cast<std::size_t>(c.third)] : nullptr;
        if (kept == nullptr || first == nullptr || second == nullptr ||
            (hasThird && third == nullptr)) {
            if (rule.cascade)
                break;
            continue;
        }
        KXGroup* outside = nullptr;
        int count = 0;
        geom::ClipPieces(c.firstOffset * f, 1, 0, 0, first, kept, &outside, &count);
        if (outside == nullptr) {
            if (rule.cascade)
                break;
            continue;
        }
        KXGroup* candidate = nullptr;
        count = 0;
        geom::ClipPieces(c.secondOffset * f, 1, 0, 0, second, outside, &candidate, &count);
        KXFreeGroupAll(&outside);
        if (hasThird && candidate != nullptr) {
            outside = candidate;
            candidate = nullptr;
            count = 0;
            geom::ClipPieces(c.thirdOffset * f, 1, 0, 0, third, outside, &candidate, &count);
            KXFreeGroupAll(&outside);
        }
        if (count < 1 || candidate == nullptr) {
            KXFreeGroupAll(&candidate);
            if (rule.cascade)
                break;
            continue;
        }
        if (mask == nullptr)
            mask = groups.Keep(candidate);
        else
            KXJoinGroups(mask, candidate);
        // A silhouette that can no longer close is the union's boundary below: where that
        // boundary closes, the later candidates would be cut only to be thrown away.
        if (!unionFailed && CandidatesFollow(rule, index) &&
            EndLeftOpen(mask, LaterKeptOutlines(placed, rule, index), State().chainTolerance)) {
            KXGroup* united = UnionBoundary(PlacedOutlines(placed), groups);
            if (united != nullptr) {
                KXSetMean(united, kMeanHiding);
                return united;
            }
            unionFailed = true;
        }
    }
    if (mask == nullptr)
        return nullptr;
    // The library's chaining drops pieces shorter than its tolerance; the loop search keeps
    // them and passes each corner once, so both cut copies of a shared edge are left out. Where
    // a piece's end meets no other, no run closes through every piece, and the search, which
    // would spend its whole budget looking, is left until the union's boundary fails.
    bool closed = false;
    KXGroup* chained = nullptr;
    bool searched = false;
    bool whole = false;
    if (EveryEndMeetsAnother(mask, State().chainTolerance)) {
        chained = groups.Keep(ChainPieces(mask, closed));
        searched = true;
        whole = chained != nullptr && closed && PieceCount(chained) == PieceCount(mask);
    }
    if (whole) {
        JoinNearEnds(chained);
        whole = MeetsEndToEnd(chained);
    }
    if (!whole) {
        // Where more than two outlines share an edge or a corner, or the grown outline of an arc
        // cannot be built (the cut then opens a gap instead), the candidates leave the
        // silhouette open, close it round part of the view only, keep pieces that run inside
        // another part beside a loop that closes, or leave a gap at an arc's end that no line
        // end can be moved across: the silhouette is then the union's boundary, in the views
        // whose candidates are not chained too (the stray pieces would hide drawn lines).
        KXGroup* united = unionFailed ? nullptr : UnionBoundary(PlacedOutlines(placed), groups);
        if (united != nullptr) {
            KXSetMean(united, kMeanHiding);
            return united;
        }
        if (!searched)
            chained = groups.Keep(ChainPieces(mask, closed));
    }
    if (chained != nullptr && (chain || !closed))
        mask = chained;
    JoinNearEnds(mask);
    KXSetMean(mask, kMeanHiding);
    return mask;
}

KXGroup* PointGroups(std::span<const std::array<double, 2>> points, ItemPool& items,
                     GroupPool& groups)
{
    KXGroup* first = nullptr;
    for (const auto& p : points) {
        KXGroup* node = KXNewGroup(NewXY(items, p[0], p[1]));
        if (node == nullptr)
            return nullptr;
        if (first == nullptr)
            first = groups.Keep(node);
        else
            KXJoinGroups(first, node);
    }
    if (first != nullptr)
        KXSetMean(first, kMeanConnection);
    return first;
}

}  // namespace ductform::gen::tee
