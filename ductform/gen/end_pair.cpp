// The two ends of a rectangular fitting seen along its axis.
#include "ductform/gen/detail/end_pair.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/outline_union.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"

namespace ductform::gen {

// Both builders take the same sizes and hand back two lists, the lines and the outline, and either
// may be null, so each is moved to its offset s2, z2 only if it was made. The caller owns both
// lists and has to release them whatever the type.
void EndTwoLines(const EndPair& e, std::uint32_t type, double flange, KXGroup** lines,
                 KXGroup** outline)
{
    if (type == 3)
        KXMakeArmFlange(e.h2, e.h1, e.z2, 0.0, e.w1, e.w2, e.s2, flange, lines, outline);
    else
        KXMakeArmFlangeLap(e.h2, e.h1, e.z2, 0.0, e.w1, e.w2, e.s2, flange, lines, outline);
    if (*lines != nullptr)
        KXMoveGroup(1, *lines, e.s2, e.z2);
    if (*outline != nullptr)
        KXMoveGroup(1, *outline, e.s2, e.z2);
}

// Fills all three outlines or none. When one cannot be made, the others are released before false
// is returned, so the caller has nothing to free.
bool MakeEndOutlines(const EndPair& e, std::uint32_t type, double endOneFlange, EndOutlines& out)
{
    out = EndOutlines{};
    KXGroup* endOneLines = nullptr;
    KXMakeEndLines(e.w1, e.h1, endOneFlange, &endOneLines, &out.endOne);
    KXFreeGroupAll(&endOneLines);
    KXGroup* endTwoLines = nullptr;
    // The flange is passed as zero because its rim is built separately below, as flangeEdge.
    EndTwoLines(e, type, 0.0, &endTwoLines, &out.endTwo);
    KXFreeGroupAll(&endTwoLines);
    {
        ItemPool items;
        const double hx = e.w2 / 2.0 + e.f2;
        const double hy = e.h2 / 2.0 + e.f2;
        KXEntity* start = NewXY(items, hx, hy);
        // The start point is passed again at the end to close the rectangle. With w2 400, h2 200
        // and f2 30 its corners lie 230 and 130 from the centre.
        out.flangeEdge = KXMakeOutline(L"N1", start, NewXY(items, -hx, hy), NewXY(items, -hx, -hy),
                                       NewXY(items, hx, -hy), start, nullptr);
        if (out.flangeEdge != nullptr)
            KXMoveGroup(1, out.flangeEdge, e.s2, e.z2);
    }
    if (out.flangeEdge == nullptr || out.endTwo == nullptr || out.endOne == nullptr) {
        KXFreeGroupAll(&out.flangeEdge);
        KXFreeGroupAll(&out.endTwo);
        KXFreeGroupAll(&out.endOne);
        return false;
    }
    return true;
}

KXGroup* UniteEndOutlines(EndOutlines outlines)
{
    KXGroup* ends = Union(outlines.flangeEdge, outlines.endTwo, true);
    // After a failed first union endOne has not been used yet, so it is freed here. The other two
    // are not, as Union is relied on to consume its inputs.
    if (ends == nullptr) {
        KXFreeGroupAll(&outlines.endOne);
        return nullptr;
    }
    return Union(outlines.endOne, ends, false);
}

// Type 3 draws end two whole and clips end one behind it. The other types draw end one whole, clip
// end two and mirror the result.
KXGroup* EndPairSection(const EndPair& e, std::uint32_t type, double silhouetteFlange)
{
    ItemPool items;
    GroupPool groups;
    KXGroup* endOne = nullptr;
    KXGroup* nc = nullptr;
    KXMakeEndLines(e.w1, e.h1, e.f1, &endOne, &nc);
    // Lists go into the pool before the null test, so an early return leaves none of them behind.
    groups.Keep(endOne);
    groups.Keep(nc);
    KXGroup* endTwo = nullptr;
    KXGroup* endTwoOutline = nullptr;
    EndTwoLines(e, type, e.f2, &endTwo, &endTwoOutline);
    groups.Keep(endTwo);
    groups.Keep(endTwoOutline);
    if (endOne == nullptr || nc == nullptr || endTwo == nullptr || endTwoOutline == nullptr)
        return nullptr;
    KXGroup* body = nullptr;
    if (type == 3) {
        KXGroup* behind = groups.Keep(Clip(endTwoOutline, endOne, 0, nullptr));
        body = JoinMade(groups, {endTwo, behind}, kMeanOutline);
    } else {
        KXGroup* behind = groups.Keep(Clip(nc, endTwo, 0, nullptr));
        body = JoinMade(groups, {endOne, behind}, kMeanOutline);
        const KXEntity* axis = NewAxis(items, false);
        if (body == nullptr || axis == nullptr)
            return nullptr;
        KXMirrorGroup(body, axis);
    }
    EndOutlines outlines;
    KXGroup* silhouette =
        MakeEndOutlines(e, type, silhouetteFlange, outlines) ? UniteEndOutlines(outlines) : nullptr;
    KXGroup* hiding = JoinMade(groups, {silhouette}, kMeanHiding);
    if (hiding != nullptr && type == 4) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis == nullptr)
            return nullptr;
        KXMirrorGroup(hiding, axis);
    }
    // The mirrored body has its offset on the other side, so the second connection point changes
    // sign with it: an s2 of 50 puts it at -50.
    KXGroup* connections =
        JoinedConnections(groups, items, 0.0, 0.0, type == 3 ? e.s2 : -e.s2, e.z2);
    // Sizes far beyond any duct leave no outline to hide behind; such a fitting is not drawn.
    if (body == nullptr || hiding == nullptr || connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

}  // namespace ductform::gen
