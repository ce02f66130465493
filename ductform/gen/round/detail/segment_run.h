// A named run of line and arc pieces made from coordinates, lettered as an outline through
// points names its pieces: the run's name followed by "A", "B", ... in order. The nodes take the
// current draw style.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/model/groups.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ductform::gen::round {

class SegmentRun {
public:
    SegmentRun(GroupPool& groups, std::wstring name) : m_groups(groups), m_name(std::move(name)) {}

    void Line(double x1, double y1, double x2, double y2)
    {
        KXEntity item{};
        item.kind = kKindLine;
        item.value[0] = x1;
        item.value[1] = y1;
        item.value[3] = x2;
        item.value[4] = y2;
        Append(item);
    }
    // One piece between each pair of neighbouring points.
    void Polyline(std::initializer_list<std::pair<double, double>> points)
    {
        const std::pair<double, double>* previous = nullptr;
        for (const auto& p : points) {
            if (previous != nullptr)
                Line(previous->first, previous->second, p.first, p.second);
            previous = &p;
        }
    }
    // The arc about (cx, cy) from startDeg through sweepDeg (negative: clockwise).
    void Arc(double cx, double cy, double radius, double startDeg, double sweepDeg)
    {
        KXEntity item{};
        item.kind = kKindArc;
        item.value[0] = cx;
        item.value[1] = cy;
        item.value[3] = radius;
        item.value[4] = startDeg;
        item.value[5] = sweepDeg;
        Append(item);
    }
    // The run, owned by the pool; null when it is empty or a piece could not be made.
    KXGroup* Group() const { return m_failed ? nullptr : m_head; }

private:
    void Append(const KXEntity& item)
    {
        if (m_failed)
            return;
        KXGroup* node = AppendAfterLast(m_last, item);
        if (node == nullptr) {
            m_failed = true;
            return;
        }
        if (m_head == nullptr)
            m_head = m_groups.Keep(node);
        SetNodeName(*node, RunningName(m_name, m_count++));
        m_last = node;
    }

    GroupPool& m_groups;
    std::wstring m_name;
    KXGroup* m_head = nullptr;
    KXGroup* m_last = nullptr;
    int m_count = 0;
    bool m_failed = false;
};

// Connection points, one per one-node group, joined in order and stamped 4; kept by the pool. Null when
// a point could not be made.
inline KXGroup* PointList(GroupPool& groups, ItemPool& items,
                     std::initializer_list<std::pair<double, double>> points)
{
    std::vector<KXGroup*> ones;
    for (const auto& [x, y] : points) {
        ones.push_back(groups.Keep(KXNewGroup(NewXY(items, x, y))));
        if (ones.back() == nullptr)
            return nullptr;
    }
    KXGroup* list = ones.front();
    for (std::size_t i = 1; i < ones.size(); ++i)
        KXJoinGroups(list, ones[i]);
    groups.Release(std::span<KXGroup* const>(ones));
    groups.Keep(list);
    KXSetMean(list, kMeanConnection);
    return list;
}

}  // namespace ductform::gen::round
