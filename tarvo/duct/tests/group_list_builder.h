// Small group lists of the shape library built in code for the fitting-group tests: nodes of
// any kind with their meaning code, width class, line type and mark, freed when the builder goes.
#pragma once

#include "ductform/model/entity_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace tarvo::testing {

inline constexpr std::int32_t kConnectMarkerKind = 99;

class GroupList {
public:
    GroupList() = default;
    ~GroupList() { KXFreeGroupAll(&m_head); }
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;

    // Appends a node of the kind with the values; the node is returned for further settings.
    KXGroup& Add(std::int32_t kind, std::initializer_list<double> values,
                 std::int32_t meaning = ductform::kMeanOutline)
    {
        KXEntity item{};
        item.kind = kind;
        int i = 0;
        for (double v : values)
            item.value[i++] = v;
        KXGroup* node = KXGrpAppendEntity(m_head, &item);
        EXPECT_NE(node, nullptr);
        if (m_head == nullptr)
            m_head = node;
        node->meaning = meaning;
        node->widthClass = 0;
        node->lineType = 0;
        return *node;
    }
    KXGroup& Point(double x, double y, std::int32_t meaning = ductform::kMeanOutline)
    {
        return Add(ductform::kKindPoint, {x, y, 0.0}, meaning);
    }
    KXGroup& Line(double x1, double y1, double x2, double y2,
                  std::int32_t meaning = ductform::kMeanOutline)
    {
        return Add(ductform::kKindLine, {x1, y1, 0.0, x2, y2, 0.0}, meaning);
    }
    KXGroup& Arc(double startDeg, double sweepDeg, std::int32_t meaning = ductform::kMeanOutline)
    {
        return Add(ductform::kKindArc, {0.0, 0.0, 0.0, 100.0, startDeg, sweepDeg}, meaning);
    }
    KXGroup& Circle(double x, double y, double radius,
                    std::int32_t meaning = ductform::kMeanOutline)
    {
        return Add(ductform::kKindCircle, {x, y, 0.0, radius}, meaning);
    }
    KXGroup& Ellipse(double x, double y, double major, double minor,
                     std::int32_t meaning = ductform::kMeanOutline)
    {
        return Add(ductform::kKindEllipse, {x, y, 0.0, major, minor, 0.0, 0.0, 360.0}, meaning);
    }

    const KXGroup* Head() const { return m_head; }
    KXGroup* Head() { return m_head; }

private:
    KXGroup* m_head = nullptr;
};

}  // namespace tarvo::testing

namespace tarvo::testing {

// A group arc from its start and signed sweep and the span the drawing gives it (degrees as the
// host keeps them, 0 to below 360).
struct GroupArcCase {
    const char* name;
    double startDeg, sweepDeg;
    double drawnStartDeg, drawnEndDeg;
};
inline constexpr GroupArcCase kGroupArcCases[] = {
    {"a clockwise arc ending above zero runs from its far end", 350, -20, 330, 350},
    {"a clockwise arc through zero starts below 360", 10, -20, 350, 10},
    {"a counter-clockwise arc through zero ends past 360", 330, 60, 330, 30},
    {"a wide clockwise arc through zero", 30, -60, 330, 30},
};

}  // namespace tarvo::testing
