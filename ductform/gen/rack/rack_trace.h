// Tracing helpers of the cable-rack bends, reducer and tee: construction lines parallel to the
// axes, circles that carry an arc sense, outlines strung through corner points, joins that stop
// at the first missing list as the library's join does, and the finishing turns of a view.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace ductform::gen::rack {

// The construction line y = y or x = x, owned by the pool; null when memory is short.
KXEntity* HorizontalAt(ItemPool& items, double y) noexcept;
KXEntity* VerticalAt(ItemPool& items, double x) noexcept;

// The circle about (x, y) of the radius carrying the arc sense "(CW)" or "(CCW)", owned by the
// pool; null when memory is short.
KXEntity* SensedCircle(ItemPool& items, double x, double y, double radius,
                       const wchar_t* sense) noexcept;

struct Corner {
    double x = 0.0;
    double y = 0.0;
};

// The outline through the corners in order, its pieces named name + "A", "B", ...; repeat the
// first corner last to close it. Null when memory is short. The group is the caller's.
template <class... Corners>
KXGroup* Through(ItemPool& items, const wchar_t* name, Corners... corners) noexcept
{
    const std::array<KXEntity*, sizeof...(Corners)> points{NewXY(items, corners.x, corners.y)...};
    for (KXEntity* point : points) {
        if (point == nullptr)
            return nullptr;
    }
    return std::apply([name](auto*... p) { return KXMakeOutline(name, p..., nullptr); }, points);
}

// The closed rectangle from (x0, y0) to (x1, y1), traced (x0, y0), (x1, y0), (x1, y1), (x0, y1)
// and back: four pieces named name + "A" to "D". The group is the caller's.
KXGroup* Rectangle(ItemPool& items, const wchar_t* name, double x0, double y0, double x1,
                   double y1) noexcept;

// Joins the lists in order as the library's join does: null when the first is null, and the
// join stops at the first null list. The joined lists leave the pool; the rest stay there.
KXGroup* JoinUpToNull(GroupPool& groups, std::initializer_list<KXGroup*> parts) noexcept;

// JoinUpToNull with the meaning stamped on what was joined.
KXGroup* JoinStamped(GroupPool& groups, std::initializer_list<KXGroup*> parts,
                     std::int32_t meaning) noexcept;

// The connection points as one-node groups joined in order, meaning 4; null when memory is
// short. The list is the caller's.
KXGroup* ConnectionList(ItemPool& items, std::initializer_list<Corner> points) noexcept;

// The end of a view: the outline stamped as the hiding outline, the visible lines and the outline
// mirrored by the relation when one is given, then the connection points as ConnectionList makes
// them (where the caller puts them: they are not mirrored), the three joined in that order into
// the list the pool lets go of. Null when the lines, the outline or the points are missing.
KXGroup* CloseView(ItemPool& items, GroupPool& groups, KXGroup* visible, KXGroup* outline,
                   std::initializer_list<Corner> points,
                   std::optional<TypeRelation> mirror = std::nullopt) noexcept;

// The same end for a view with two connection points, made as one-node groups joined
// (JoinedConnections): with a relation, the lines, the outline and the second point (x2, y2)
// are mirrored by it; the first point stands as given.
KXGroup* CloseTwoPointView(ItemPool& items, GroupPool& groups, KXGroup* visible, KXGroup* outline,
                           std::array<double, 4> points,
                           std::optional<TypeRelation> mirror = std::nullopt) noexcept;

// Mirrors each list (whole, from its head) by the relation; null lists are skipped.
void FinishAll(TypeRelation relation, std::initializer_list<KXGroup*> lists) noexcept;

// Turns each list about the origin by the angle; null lists are skipped.
void TurnAll(double angleDeg, std::initializer_list<KXGroup*> lists) noexcept;

}  // namespace ductform::gen::rack
