// The construction kernel's outlines and group operations: outlines strung from constructed
// items, hatch boundaries, ellipse groups, mirroring, turning and moving finished groups in place,
// and chaining a group's pieces into one connected run. New nodes take the current drawing style
// (line type and width class) unless a comment says otherwise. None of these frees its input
// items. Not exported.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <initializer_list>

// Walks the items in order up to the first null and emits the segments and arcs between
// consecutive junctions: points give vertices; lines and circles give junctions where they meet
// (a side letter on the second item chooses between two crossings); a circle carrying an arc
// sense ("(CW)" or "(CCW)") is followed as an arc, and loses its sense; a marked item ends a run
// (and loses its mark) and the next run starts after it. Each piece is named name + "A", "B", ...
// (the name cut to 28 characters) when name is given. A single item is copied unchanged and
// unnamed. Stops at the first step it cannot take and returns what was emitted (its first node),
// null when nothing was.
KXGroup* KXMakeOutlineList(const wchar_t* name, std::initializer_list<KXEntity*> items) noexcept;
// KXMakeOutline(name, item, item, ..., nullptr): the argument form of KXMakeOutlineList.
template <class... Items>
KXGroup* KXMakeOutline(const wchar_t* name, Items... items) noexcept
{
    return KXMakeOutlineList(name, {static_cast<KXEntity*>(items)...});
}

// Copies of the boundary's nodes as outer hatch boundaries (role 1, name "ha", each with the
// hatch record {count, spacing1, angle1, spacing2, angle2}) followed by copies of the islands'
// nodes (role 2, name "ho"); meaning, line type and width class 0. The head of the new list;
// null for a null boundary or when memory is short (nothing is left).
KXGroup* KXMakeHatchList(std::int32_t familyCount, double spacing1, double angle1Deg,
                         double spacing2, double angle2Deg, const KXGroup* boundary,
                         std::initializer_list<const KXGroup*> islands) noexcept;
// KXMakeHatch(count, s1, a1, s2, a2, boundary, island, ..., nullptr).
template <class... Islands>
KXGroup* KXMakeHatch(std::int32_t familyCount, double spacing1, double angle1Deg, double spacing2,
                     double angle2Deg, const KXGroup* boundary, Islands... islands) noexcept
{
    return KXMakeHatchList(familyCount, spacing1, angle1Deg, spacing2, angle2Deg, boundary,
                           {static_cast<const KXGroup*>(islands)...});
}

// A one-node group holding the ellipse at the point with full axes a and b (the larger becomes
// the major axis: when a < b they swap and the rotation turns by 90), from start to end; null for
// a null point or when memory is short.
KXGroup* KXNewEllipseGroup(const KXEntity* center, double a, double b, double rotationDeg,
                           double startDeg, double endDeg) noexcept;
// Every item of the group mirrored in place in the line item's infinite line; returns group.
KXGroup* KXMirrorGroup(KXGroup* group, const KXEntity* line) noexcept;
// Every item turned in place count times by the angle about the point item; returns group.
KXGroup* KXRotateGroup(std::int32_t count, KXGroup* group, const KXEntity* center,
                       double angleDeg) noexcept;
// Every item moved in place by count x (dx, dy); returns group.
KXGroup* KXMoveGroup(std::int32_t count, KXGroup* group, double dx, double dy) noexcept;
// A new list of copies of the group's lines and arcs in the order of one connected run from the
// first piece, ends joined within the chain tolerance; returns its last node. When no second
// piece connects, a full copy of the group and its first node. Null for a null group or when
// memory is short.
KXGroup* KXChainGroup(const KXGroup* group) noexcept;
