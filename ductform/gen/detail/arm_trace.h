// Tracing helpers of the arm builders: runs of vertices and arcs given by coordinates, each vertex
// a fresh point item (so ending a run with a mark never touches a vertex used elsewhere), and the
// dashing and cutting clips that replace a group in place.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/outline_union.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ductform::gen {

// How an arm's top or bottom edge runs from its near end to its far end: towards the arm's centre
// line, level, or away from it.
enum class Edge { Narrowing, Level, Widening };

// The top edge narrows when the far top lies below the near top; the bottom edge when the far
// bottom lies above the near bottom.
inline Edge TopEdge(double nearY, double farY)
{
    return farY < nearY ? Edge::Narrowing : farY > nearY ? Edge::Widening : Edge::Level;
}
inline Edge BottomEdge(double nearY, double farY)
{
    return farY > nearY ? Edge::Narrowing : farY < nearY ? Edge::Widening : Edge::Level;
}

struct ArmXy {
    double x = 0.0, y = 0.0;
};

// Collects the items of one outline: vertices, circles followed as arcs, and chain ends.
class ArmTrace {
public:
    explicit ArmTrace(ItemPool& items) : m_items(items) {}

    ArmTrace& To(ArmXy p)
    {
        Push(NewXY(m_items, p.x, p.y));
        return *this;
    }
    // The circle followed as an arc from the vertex before to the vertex after; nothing when the
    // radius is not positive (the two vertices are then joined straight).
    ArmTrace& Arc(ArmXy centre, double radius, bool clockwise)
    {
        if (radius > 0.0) {
            KXEntity* circle = NewCircleAt(m_items, centre.x, centre.y, radius);
            if (circle != nullptr)
                KXSetArcOptions(circle, clockwise ? L"(CW)" : L"(CCW)");
            Push(circle);
        }
        return *this;
    }
    // A corner fillet from u1 to u2: along its circle, or straight from u1 to u2 when it is
    // traced as its chord (the arc is also left out when the radius is not positive).
    ArmTrace& Fillet(ArmXy u1, ArmXy centre, double radius, bool clockwise, ArmXy u2, bool arc)
    {
        To(u1);
        if (arc)
            Arc(centre, radius, clockwise);
        return To(u2);
    }
    // Ends the chain at the last vertex; the next vertex starts a new one.
    ArmTrace& End()
    {
        if (!m_run.empty() && m_run.back() != nullptr)
            KXMarkEntity(m_run.back());
        return *this;
    }
    // The outline of the run under the current style; null when an item could not be made.
    KXGroup* Make(const wchar_t* name) const
    {
        if (m_failed || m_run.size() >= kMax)
            return nullptr;
        std::array<KXEntity*, kMax> list{};
        std::copy(m_run.begin(), m_run.end(), list.begin());
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return KXMakeOutlineList(name, {list[I]...});
        }
        (std::make_index_sequence<kMax>{});
    }

private:
    static constexpr std::size_t kMax = 40;
    void Push(KXEntity* item)
    {
        if (item == nullptr)
            m_failed = true;
        m_run.push_back(item);
    }
    ItemPool& m_items;
    std::vector<KXEntity*> m_run;
    bool m_failed = false;
};

// The outline through the vertices, in order (a closed run repeats its first vertex).
inline KXGroup* ArmPolyline(ItemPool& items, const wchar_t* name, std::initializer_list<ArmXy> run)
{
    ArmTrace trace(items);
    for (const ArmXy& p : run)
        trace.To(p);
    return trace.Make(name);
}

// Replaces the group by its clip at the outline: pieces inside dashed (rule 0) or dropped (1).
// The clip names only some of its pieces; the group keeps its name, its pieces lettered on from
// "A" again, so that a clipped group stays one group of the result. A dashing clip that gives
// nothing leaves the group as it was; a cutting clip that drops every piece leaves null.
inline void ClipInPlace(KXGroup*& group, const KXGroup* outline, int otherSideRule)
{
    if (group == nullptr || outline == nullptr)
        return;
    KXGroup* clipped = Clip(outline, group, otherSideRule, nullptr);
    if (clipped == nullptr && otherSideRule == 0)
        return;
    const std::wstring_view first(group->head->name);
    const std::wstring base(first.substr(0, first.empty() ? 0 : first.size() - 1));
    KXFreeGroupAll(&group);
    group = clipped;
    if (group == nullptr || base.empty())
        return;
    wchar_t letter = L'A';
    for (KXGroup* node = group->head; node != nullptr; node = node->next)
        ductform::SetNodeName(*node, base + letter++);
}

// Joins the groups that were made, in order, into one list (null when none was).
inline KXGroup* JoinArmGroups(std::initializer_list<KXGroup*> groups)
{
    KXGroup* head = nullptr;
    for (KXGroup* g : groups) {
        if (g == nullptr)
            continue;
        head = head == nullptr ? g : KXJoinGroups(head, g);
    }
    return head;
}

// Stores a builder's result, or frees it when the caller gave no place for it.
inline void StoreArmResult(KXGroup** out, KXGroup* list)
{
    if (out != nullptr)
        *out = list;
    else
        KXFreeGroupAll(&list);
}

}  // namespace ductform::gen
