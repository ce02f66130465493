// The construction kernel's outlines and group operations (group_operations.h).
#include "ductform/kernel/group_operations.h"

#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/geometry_services.h"
#include "ductform/geom/kernel.h"
#include "ductform/kernel/detail/item_access.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ductform::kernel {
namespace {

using kxcomn::esg::Line;
using kxcomn::esg::Point;

// The options word as KXSetArcOptions writes it: the side code 0 to 4 in the low four bits, the
// arc sense in the two bits above.
constexpr std::uint16_t kSideBits = 0xF;
constexpr std::uint16_t kClockwise = 0x10;
constexpr std::uint16_t kCounterClockwise = 0x20;

bool HasSense(const KXEntity& item)
{
    return (item.options & (kClockwise | kCounterClockwise)) != 0;
}

// The junction of two items by the table of outlines; false when they do not meet or the pairing
// has none.
bool Junction(const KXEntity& first, const KXEntity& second, Point& junction)
{
    // The side code is read from the second item of the pair, even when the circle is the first.
    // So a side option belongs on the later item in the list. Two lines have one crossing and
    // ignore it.
    const int code = second.options & kSideBits;
    if (first.kind == kKindLine && second.kind == kKindLine)
        return KXInterLineLine(&first, &second, &junction) != 0;
    if (first.kind == kKindLine && second.kind == kKindCircle)
        return KXPickLineCircle(&first, &second, code, &junction) != 0;
    if (first.kind == kKindCircle && second.kind == kKindLine)
        return KXPickLineCircle(&second, &first, code, &junction) != 0;
    if (first.kind == kKindCircle && second.kind == kKindCircle)
        return KXPickCircleCircle(&first, &second, code, &junction) != 0;
    return false;
}

// The item starts zeroed, so z, options and mark are 0. It lives on the stack until OutlineOut
// puts a copy in the list.
KXEntity Segment(Point from, Point to)
{
    KXEntity item{};
    item.kind = kKindLine;
    item.value[0] = from.x;
    item.value[1] = from.y;
    item.value[3] = to.x;
    item.value[4] = to.y;
    return item;
}

// The arc on the circle from S to E in the circle's sense; the circle loses its sense.
KXEntity ArcOn(KXEntity& circle, Point from, Point to)
{
    Point center = PointOf(circle);
    double a1 = 0.0, a2 = 0.0;
    Esg_get_angle(&center, &from, &a1);
    Esg_get_angle(&center, &to, &a2);
    double start = a1;
    double sweep = 0.0;
    if ((circle.options & kClockwise) != 0) {
        // Clockwise from 30 to 90 goes the long way through 0, a sweep of -300; from 90 to 30 it
        // is -60. A start within 0.1 of 0 is set to exactly 0 and the sweep is taken from there,
        // so the arc still stops at a2.
        if (a2 > a1) {
            sweep = -(360.0 - (a2 - a1));
            if (a1 > -0.1 && a1 < 0.1) {
                start = 0.0;
                sweep = -(360.0 - a2);
            }
        } else {
            sweep = -(a1 - a2);
        }
    } else {
        // Counterclockwise past 0 the turn is completed first: from 350 to 10 gives 20. Equal
        // angles give a full 360.
        sweep = a2 > a1 ? a2 - a1 : 360.0 - a1 + a2;
    }
    // Must come after the sense has been read above. The side bits stay, because Junction may
    // still need them. The caller's circle is changed, so using the same item for a second arc
    // needs its sense set again.
    circle.options = static_cast<std::uint16_t>(circle.options & kSideBits);
    if (start < 0.0)
        start += 360.0;
    KXEntity arc{};
    arc.kind = kKindArc;
    arc.value[0] = circle.value[0];
    arc.value[1] = circle.value[1];
    arc.value[2] = circle.value[2];
    arc.value[3] = circle.value[3];
    arc.value[4] = start;
    arc.value[5] = sweep;
    return arc;
}

// The outline being made: its nodes and the running names.
class OutlineOut {
public:
    // Only the pointer is kept, so the name must outlive this object.
    explicit OutlineOut(const wchar_t* name) : m_name(name) {}
    // False when memory is short. A piece is snapped and named; the lone item of a one-item call
    // is copied unchanged and unnamed.
    bool Emit(KXEntity item, bool piece = true)
    {
        if (piece)
            KXSnapItem(&item);
        KXGroup* node = AppendAfterLast(m_last, item);
        if (node == nullptr)
            return false;
        if (m_first == nullptr)
            m_first = node;
        m_last = node;
        // The index starts at 0 and moves on only with a named piece, so the names run without
        // gaps.
        if (piece && m_name != nullptr) {
            SetRunningName(*node, m_name, m_index);
            ++m_index;
        }
        return true;
    }
    KXGroup* first() const { return m_first; }

private:
    const wchar_t* m_name;
    int m_index = 0;
    KXGroup* m_first = nullptr;
    KXGroup* m_last = nullptr;
};

// The references point straight into an item's values; the local point serves as both input and
// output of the turn.
void RotatePoint(Point& center, double angleDeg, double& x, double& y)
{
    Point p{x, y};
    Esg_rotate(angleDeg, &center, 1, &p, &p);
    x = p.x;
    y = p.y;
}

// One step of 360 toward the range: above 360 down, below 0 up.
double OneStep(double angle)
{
    // Exactly 360 is left alone here, while OneStepBelowTurn turns it into 0.
    if (angle > 360.0)
        return angle - 360.0;
    if (angle < 0.0)
        return angle + 360.0;
    return angle;
}

// One step toward [0, 360).
double OneStepBelowTurn(double angle)
{
    if (angle < 0.0)
        return angle + 360.0;
    if (angle >= 360.0)
        return angle - 360.0;
    return angle;
}

// The point a piece is left from: a line's end (start), an arc's point at the larger (smaller) of
// start and start + sweep.
bool LeavingPoint(const KXGroup& node, bool fromEnd, Point& point)
{
    const KXEntity* item = node.item;
    if (Is(item, kKindLine)) {
        point = fromEnd ? Point{item->value[3], item->value[4]}
                        : Point{item->value[0], item->value[1]};
        return true;
    }
    if (Is(item, kKindArc)) {
        const double start = item->value[4];
        const double stop = start + item->value[5];
        // The choice goes by angle, not by the sense of the arc: start 90 with sweep -60 has its
        // "end" at 90 and its "start" at 30. A smaller angle below 0 is brought up a turn, as -50
        // to 310.
        double angle = fromEnd ? std::fmax(start, stop) : std::fmin(start, stop);
        if (!fromEnd && angle < 0.0)
            angle += 360.0;
        point = geom::OnCircle(PointOf(*item), item->value[3], angle);
        return true;
    }
    return false;
}

}  // namespace
}  // namespace ductform::kernel

using namespace ductform;
using namespace ductform::kernel;

KXGroup* KXMakeOutlineList(const wchar_t* name, std::initializer_list<KXEntity*> items) noexcept
{
    // The arguments up to the first null.
    KXEntity* const* begin = items.begin();
    // A maker that failed leaves a null in the list, which cuts the outline short there; items
    // after it are not read.
    std::size_t count = 0;
    while (count < items.size() && begin[count] != nullptr)
        ++count;
    std::size_t next = 0;
    // Past the end this keeps returning null, so the loop may read ahead freely.
    const auto read = [&]() -> KXEntity* { return next < count ? begin[next++] : nullptr; };

    OutlineOut out(name);
    KXEntity* cur = read();
    KXEntity* nxt = read();
    bool first = true;
    // A window of two or three items slides along the list. Any break ends the outline, and the
    // pieces made so far are still returned. The input items are not freed here.
    while (cur != nullptr) {
        // The copy is made only when the list held a single item; an item left over after earlier
        // pieces ends the loop without one.
        if (nxt == nullptr) {
            if (first)
                out.Emit(*cur, false);
            break;
        }
        first = false;
        // Points A, B, C give the segments AB and BC, each end serving as the next start. Closing
        // a polygon takes the first point again at the end.
        if (nxt->kind == kKindPoint) {
            // Vertex mode.
            if (cur->kind != kKindPoint || !out.Emit(Segment(PointOf(*cur), PointOf(*nxt))))
                break;
            // The mark ends the run, so no segment joins this point to the next item. It is
            // cleared so that the item can be used in another list.
            if (nxt->mark != 0) {
                nxt->mark = 0;
                cur = read();
                nxt = read();
            } else {
                cur = nxt;
                nxt = read();
            }
            continue;
        }
        // Junction mode.
        KXEntity* aft = read();
        // Each piece lies on the middle item of three and is cut off by its neighbours. A closed
        // outline of four lines is therefore listed as 1, 2, 3, 4, 1, 2, giving pieces on 2, 3, 4
        // and 1.
        if (aft == nullptr)
            break;
        if (cur->kind == kKindPoint) {
            if (nxt->kind == kKindCircle && aft->kind == kKindPoint) {
                // The sense must be tested before ArcOn, which clears it.
                if (!HasSense(*nxt) || !out.Emit(ArcOn(*nxt, PointOf(*cur), PointOf(*aft))))
                    break;
            } else {
                Point junction{};
                if (!Junction(*nxt, *aft, junction))
                    break;
                const bool arcFollows =
                    nxt->kind == kKindCircle && aft->kind == kKindCircle && HasSense(*nxt);
                if (!arcFollows && !out.Emit(Segment(PointOf(*cur), junction)))
                    break;
            }
        } else if (cur->kind == kKindLine || cur->kind == kKindCircle) {
            // j1 and j2 are where the middle item is entered and left. The next pass works out the
            // same junction again as its j1, so neighbouring pieces meet.
            Point j1{}, j2{};
            if (!Junction(*cur, *nxt, j1))
                break;
            // A point after the middle item is itself the end of the piece; no crossing is sought.
            if (aft->kind == kKindPoint)
                j2 = PointOf(*aft);
            else if (!Junction(*nxt, *aft, j2))
                break;
            if (nxt->kind == kKindLine) {
                if (!out.Emit(Segment(j1, j2)))
                    break;
            } else if (nxt->kind == kKindCircle && HasSense(*nxt)) {
                if (!out.Emit(ArcOn(*nxt, j1, j2)))
                    break;
            }
        } else {
            break;
        }
        if (aft->mark != 0) {
            aft->mark = 0;
            cur = read();
            nxt = read();
        } else if (aft->kind == kKindPoint) {
            // A point that ended a piece starts the next one; otherwise the window moves on by a
            // single item.
            cur = aft;
            nxt = read();
        } else {
            cur = nxt;
            nxt = aft;
        }
    }
    return out.first();
}

KXGroup* KXMakeHatchList(std::int32_t familyCount, double spacing1, double angle1Deg,
                         double spacing2, double angle2Deg, const KXGroup* boundary,
                         std::initializer_list<const KXGroup*> islands) noexcept
{
    if (boundary == nullptr || boundary->head == nullptr)
        return nullptr;
    KXGroup* last = nullptr;
    // Boundary and islands are appended to one list through the shared last. Role 1 marks the
    // boundary nodes, which also get a hatch record each; role 2 marks the islands, which get
    // none.
    const auto copyList = [&](const KXGroup* list, std::int16_t role) {
        for (const KXGroup* node = list->head; node != nullptr; node = node->next) {
            if (node->item == nullptr)
                continue;
            KXGroup* copy = AppendAfterLast(last, *node->item);
            if (copy == nullptr)
                return false;
            // Advanced before the hatch record is allocated, so that a failure there still leaves
            // the new node within the list that is freed below.
            last = copy;
            copy->meaning = 0;
            copy->lineType = 0;
            copy->widthClass = 0;
            copy->hatchRole = role;
            SetNodeName(*copy, role == 1 ? L"ha" : L"ho");
            if (role == 1) {
                // The record comes from calloc, so it has to be released with free.
                auto* hatch = static_cast<KXHatchRecord*>(std::calloc(1, sizeof(KXHatchRecord)));
                if (hatch == nullptr)
                    return false;
                *hatch = {familyCount, spacing1, angle1Deg, spacing2, angle2Deg};
                copy->hatch = hatch;
            }
        }
        return true;
    };
    bool made = copyList(boundary, 1);
    for (const KXGroup* island : islands) {
        // The first null island ends the list of islands, and an empty one is passed over.
        if (!made || island == nullptr)
            break;
        if (island->head != nullptr)
            made = copyList(island, 2);
    }
    if (!made) {
        KXFreeGroupAll(&last);
        return nullptr;
    }
    // last is the tail, so the start is fetched through its head. It is null when no node held an
    // item.
    return last != nullptr ? last->head : nullptr;
}

KXGroup* KXNewEllipseGroup(const KXEntity* center, double a, double b, double rotationDeg,
                           double startDeg, double endDeg) noexcept
{
    if (center == nullptr)
        return nullptr;
    // The larger axis is stored first. Axes 4 and 10 at rotation 300 become 10 and 4 at 390,
    // reduced to 30, and are stored as the half lengths 5 and 2.
    if (a < b) {
        std::swap(a, b);
        rotationDeg += 90.0;
        if (rotationDeg >= 360.0)
            rotationDeg -= 360.0;
    }
    KXEntity ellipse{};
    ellipse.kind = kKindEllipse;
    ellipse.value[0] = center->value[0];
    ellipse.value[1] = center->value[1];
    ellipse.value[2] = center->value[2];
    ellipse.value[3] = a / 2.0;
    ellipse.value[4] = b / 2.0;
    ellipse.value[5] = rotationDeg;
    ellipse.value[6] = startDeg;
    ellipse.value[7] = endDeg;
    return KXNewGroup(&ellipse);
}

KXGroup* KXMirrorGroup(KXGroup* group, const KXEntity* line) noexcept
{
    // Without a line the group comes back unchanged; otherwise its own items are altered and the
    // same pointer returned.
    if (group == nullptr || line == nullptr)
        return group;
    Line axis{{line->value[0], line->value[1]}, {line->value[3], line->value[4]}};
    double theta = 0.0;
    Esg_get_angle(&axis.start, &axis.end, &theta);
    // The axis's direction once for the group, as Esg_mirror works it out for each call.
    const kxcomn::esg::MirrorAcross mirror(axis);
    const auto reflect = [&](double* x) {
        const Point p = mirror({x[0], x[1]});
        x[0] = p.x;
        x[1] = p.y;
    };
    for (KXGroup* node = group->head; node != nullptr; node = node->next) {
        KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        double* v = item->value;
        switch (item->kind) {
            case kKindPoint:
            case kKindCircle:
                reflect(v);
                break;
            case kKindLine:
                reflect(v);
                reflect(v + 3);
                break;
            case kKindArc:
                reflect(v);
                // Mirroring reverses the sense, so the new arc starts at the image of the old stop
                // and can keep its sweep. In the x axis, start 30 with sweep 60 gives -90, stepped
                // to 270, and covers 270 to 330.
                v[4] = OneStep(2.0 * theta - (v[4] + v[5]));
                break;
            case kKindEllipse:
                reflect(v);
                v[5] = 2.0 * theta - v[5];
                // The limits change places for the same reason: 0 to 90 becomes 270 to 0. Equal
                // limits are left as they are.
                if (v[6] != v[7]) {
                    const double start = OneStepBelowTurn(360.0 - v[7]);
                    const double end = OneStepBelowTurn(360.0 - v[6]);
                    v[6] = start;
                    v[7] = end;
                }
                break;
            default:
                break;
        }
    }
    return group;
}

KXGroup* KXRotateGroup(std::int32_t count, KXGroup* group, const KXEntity* center,
                       double angleDeg) noexcept
{
    if (group == nullptr || center == nullptr)
        return group;
    // The pivot is copied first, so it stays put even if the centre item belongs to the group.
    Point pivot = PointOf(*center);
    for (KXGroup* node = group->head; node != nullptr; node = node->next) {
        KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        double* v = item->value;
        // The turn is applied count times in a row; a count of 0 or less changes nothing.
        for (std::int32_t i = 0; i < count; ++i) {
            switch (item->kind) {
                case kKindPoint:
                case kKindCircle:
                    RotatePoint(pivot, angleDeg, v[0], v[1]);
                    break;
                case kKindLine:
                    RotatePoint(pivot, angleDeg, v[0], v[1]);
                    RotatePoint(pivot, angleDeg, v[3], v[4]);
                    break;
                case kKindArc:
                case kKindEllipse: {
                    RotatePoint(pivot, angleDeg, v[0], v[1]);
                    // The arc's start, the ellipse's rotation.
                    double& angle = item->kind == kKindArc ? v[4] : v[5];
                    angle += angleDeg;
                    // One correction after each turn is enough while the angle starts in [0, 360)
                    // and a turn is less than 360: 350 + 20 gives 370, then 10.
                    if (angle < 0.0)
                        angle += 360.0;
                    else if (angle >= 360.0)
                        angle -= 360.0;
                    break;
                }
                default:
                    break;
            }
        }
    }
    return group;
}

KXGroup* KXMoveGroup(std::int32_t count, KXGroup* group, double dx, double dy) noexcept
{
    if (group == nullptr)
        return group;
    // The whole shift is worked out once and applied in a single step, so a negative count moves
    // the group back.
    const double mx = count * dx;
    const double my = count * dy;
    for (KXGroup* node = group->head; node != nullptr; node = node->next) {
        KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        double* v = item->value;
        switch (item->kind) {
            // A line moves its second end here and falls through to move its first end like the
            // other kinds.
            case kKindLine:
                v[3] += mx;
                v[4] += my;
                [[fallthrough]];
            case kKindPoint:
            case kKindCircle:
            case kKindArc:
            case kKindEllipse:
                v[0] += mx;
                v[1] += my;
                break;
            default:
                break;
        }
    }
    return group;
}

KXGroup* KXChainGroup(const KXGroup* group) noexcept
{
    if (group == nullptr || group->head == nullptr)
        return nullptr;
    // The search marks ends as used, so it runs on a copy and the caller's group stays untouched.
    KXGroup* work = KXCopyGroup(group);
    if (work == nullptr)
        return nullptr;
    KXGroup* firstNode = work->head;
    firstNode->startUsed = 1;
    KXGroup* result = nullptr;
    bool failed = false;
    Point point{};
    // A first item with no ends, such as a circle, skips the search and leads to the plain copy at
    // the bottom.
    if (firstNode->item != nullptr && LeavingPoint(*firstNode, true, point)) {
        if (Is(firstNode->item, kKindArc))
            firstNode->endUsed = 1;
        KXGroup* current = firstNode;
        int index = 0;
        for (;;) {
            KXGroup* cursor = current;
            int endFlag = 0;
            int found = 0;
            if (KXFindChainNext(point, index, &cursor, &endFlag, &found) == 0)
                break;
            // The result is begun only once a second piece has been found, so a null result
            // without failure means that nothing joined on.
            if (result == nullptr) {
                result = KXNewGroup(firstNode->item);
                if (result == nullptr) {
                    failed = true;
                    break;
                }
            }
            KXGroup* appended = AppendAfterLast(result, *cursor->item);
            if (appended == nullptr) {
                failed = true;
                break;
            }
            // result moves along with the newest node, so the caller gets the last node of the
            // chain and reaches its start through head.
            result = appended;
            // Entered at its start: left from its end, and the other way round.
            const bool leaveFromEnd = endFlag == 0;
            std::int16_t& leavingUsed = leaveFromEnd ? cursor->endUsed : cursor->startUsed;
            // An end that is already marked stops the walk, which keeps it from leaving an arc
            // twice by the same end.
            if (leavingUsed != 0 || !LeavingPoint(*cursor, leaveFromEnd, point))
                break;
            if (Is(cursor->item, kKindArc))
                leavingUsed = 1;
            current = cursor;
            index = found;
        }
    }
    // The working copy can go now, because the result was built with nodes of its own.
    KXFreeGroupAll(&work);
    if (failed) {
        KXFreeGroupAll(&result);
        return nullptr;
    }
    if (result != nullptr)
        return result;
    return KXCopyGroup(group);
}
