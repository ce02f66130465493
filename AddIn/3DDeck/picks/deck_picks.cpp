/*
 * Recovers deck corners from drawn solids and prepares them for the stairs and handrails. A solid
 * is exploded into faces and each face into edges; two level faces bounded by four lines identify
 * a deck, and the upper one's lines are chained into a ring of corners. From then on decks are
 * held as a flat vector with four corners each, deck d starting at d * 4. The turning step relies
 * on the counter-clockwise order that the outline orientation gives, because the inset moves
 * corners inward only in that order.
 */
#include "AddIn/3DDeck/picks/deck_picks.h"

#include "AddIn/3DDeck/picks/deck_outline.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/solid/region_entity.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace deck {

namespace picks_detail {

// Line k fills entries 2k and 2k + 1, in the order in which the explode returned the edges, which
// need not follow the ring.
struct LevelFace {
    std::array<host::Point3d, 8> ends;  // start and end of each of its four lines
};

// A region of exactly four edges whose lines are all level (within 0.5 in z).
bool ReadLevelFace(const host::Entity& face, LevelFace& out)
{
    if (host::Cast<host::Region>(&face) == nullptr) {
        return false;
    }
    std::vector<std::unique_ptr<host::Entity>> edges;
    if (host::ExplodeEntity(face, edges) != host::Status::Ok || edges.size() != 4) {
        return false;
    }
    int lines = 0;
    for (const auto& edge : edges) {
        const auto* line = host::Cast<host::Line>(edge.get());
        if (line == nullptr) {
            continue;
        }
        const auto start = line->StartPoint();
        const auto end = line->EndPoint();
        // One sloping or vertical line rejects the face, which rules out the side faces of a deck.
        if (!start || !end || std::abs(start->z - end->z) > 0.5) {
            return false;
        }
        out.ends[static_cast<std::size_t>(lines * 2)] = *start;
        out.ends[static_cast<std::size_t>(lines * 2 + 1)] = *end;
        ++lines;
    }
    // Edges that are not lines were skipped above, so a face with a curved edge ends with fewer
    // than four and fails here.
    return lines == 4;
}

// z is left out because the points compared belong to one level face.
bool Near(const host::Point3d& a, const host::Point3d& b)
{
    return std::abs(a.x - b.x) <= 0.5 && std::abs(a.y - b.y) <= 0.5;
}

}  // namespace picks_detail

bool GetDeckTopCorners(host::Entity* entity, std::array<host::Point3d, 4>& corners,
                       double& thickness)
{
    const auto* solid = host::Cast<host::Solid3d>(IsSolid3d(entity));
    if (solid == nullptr) {
        return false;
    }
    std::vector<std::unique_ptr<host::Entity>> faces;
    if (host::ExplodeSolid(*solid, faces) != host::Status::Ok) {
        return false;
    }
    std::vector<picks_detail::LevelFace> level;
    for (const auto& face : faces) {
        picks_detail::LevelFace read;
        if (picks_detail::ReadLevelFace(*face, read)) {
            level.push_back(read);
            if (level.size() == 2) {
                break;
            }
        }
    }
    if (level.size() != 2) {
        return false;
    }
    // The thickness is already written when the chaining below fails, whereas the corners change
    // only on success.
    thickness = std::abs(level[1].ends[0].z - level[0].ends[0].z);
    const auto& top = level[1].ends[0].z > level[0].ends[0].z ? level[1].ends : level[0].ends;
    std::array<host::Point3d, 4> found{top[0], top[1]};
    std::array<bool, 8> taken{true, true};
    int count = 2;
    // The first line gives two corners; each step then looks for an unused entry at the last
    // corner found and adds the entry after it. For lines AB, CD, BC, DA the first pass matches B
    // at entry 4 and adds C, and the second pass goes back to entry 2 and adds D. The repeated
    // passes are what let the lines come in such an order.
    for (int pass = 0; pass < 5 && count < 4; ++pass) {
        for (std::size_t i = 0; i < 8 && count < 4; ++i) {
            if (taken[i] || !picks_detail::Near(top[i], found[static_cast<std::size_t>(count - 1)])) {
                continue;
            }
            const std::size_t next = (i + 1) % 8;
            found[static_cast<std::size_t>(count++)] = top[next];
            taken[i] = taken[next] = true;
        }
    }
    if (count < 4) {
        return false;
    }
    corners = found;
    return true;
}

bool IsPickableDeck(std::span<const host::Point3d, 4> c)
{
    const auto side = [](const host::Point3d& a, const host::Point3d& b) {
        // The added 0.1 absorbs small drawing errors: 999.95 counts as 1000, while 999.8 counts as
        // 999.
        return std::floor(std::hypot(b.x - a.x, b.y - a.y) + 0.1);
    };
    return side(c[0], c[1]) >= 1000 || side(c[1], c[2]) >= 1000;
}

void InsetRailOutline(std::span<host::Point3d, 5> outline, double inset)
{
    kxcomn::esg::Point from{outline[0].x, outline[0].y};
    kxcomn::esg::Point to{outline[1].x, outline[1].y};
    double angle = 0;
    Esg_get_angle(&from, &to, &angle);
    std::array<kxcomn::esg::Point, 5> plan{};
    for (std::size_t i = 0; i < 5; ++i) {
        plan[i] = {outline[i].x, outline[i].y};
    }
    // Turning the outline about point 0 lays its first side along +x, so the inset becomes plain x
    // and y moves. The outline must be a counter-clockwise rectangle: at 4000 x 2000 with an inset
    // of 50, the corners move to (50,50), (3950,50), (3950,1950) and (50,1950). In clockwise order
    // the y moves would point outward.
    Esg_rotate(-angle, &from, 5, plan.data(), plan.data());
    constexpr std::array<std::array<double, 2>, 4> kMoves = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        plan[i].x += kMoves[i][0] * inset;
        plan[i].y += kMoves[i][1] * inset;
    }
    plan[4] = plan[0];
    // The pivot is the saved original point 0, as plan[0] has moved by now; turning about the
    // moved point would shift the outline.
    Esg_rotate(angle, &from, 5, plan.data(), plan.data());
    for (std::size_t i = 0; i < 5; ++i) {
        outline[i].x = plan[i].x;
        outline[i].y = plan[i].y;
    }
}

bool TurnDeckCorners(const host::Point3d& pick, std::vector<host::Point3d>& corners, bool inset,
                     double railInset)
{
    if (corners.size() < 4 || corners.size() % 4 != 0) {
        return false;
    }
    const std::array<host::Point3d, 5> outline = {corners[0], corners[1], corners[2], corners[3],
                                                  corners[0]};
    std::array<host::Point3d, 4> turned{};
    // Nothing has been written to corners yet, so a failed orientation leaves all decks as they
    // were.
    if (OrientOutlineFromPick(pick, outline, turned) != 0) {
        return false;
    }
    if (inset) {
        std::array<host::Point3d, 5> rail = {turned[0], turned[1], turned[2], turned[3], turned[0]};
        InsetRailOutline(rail, railInset);
        std::copy_n(rail.begin(), 4, turned.begin());
    }
    for (std::size_t d = 0; d < corners.size() / 4; ++d) {
        // The z is taken before the loop because k = 0 overwrites the corner it comes from.
        const double z = corners[d * 4].z;
        for (std::size_t k = 0; k < 4; ++k) {
            corners[d * 4 + k] = {turned[k].x, turned[k].y, z};
        }
    }
    return true;
}

void OrderDecksByLevel(std::vector<host::Point3d>& corners, std::vector<host::ObjectId>& ids)
{
    // The smaller of the two counts bounds the sort, so neither vector is read past its end.
    const std::size_t decks = std::min(corners.size() / 4, ids.size());
    for (std::size_t k = 0; k < decks; ++k) {
        for (std::size_t later = k + 1; later < decks; ++later) {
            // Levels 3000, 1000, 2000 become 1000, 3000, 2000 after the first round and 1000,
            // 2000, 3000 after the second. Whole blocks of four corners are swapped, which keeps
            // every deck's ring intact.
            if (corners[later * 4].z < corners[k * 4].z) {
                std::swap_ranges(corners.begin() + long(k * 4), corners.begin() + long(k * 4 + 4),
                                 corners.begin() + long(later * 4));
                std::swap(ids[k], ids[later]);
            }
        }
    }
}

}  // namespace deck
