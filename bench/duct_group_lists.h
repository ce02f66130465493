// Generated fitting group lists for the benchmarks that draw them: a fixed mix of kinds and
// styles at random positions (fixed seed), freed by the caller with KXFreeGroupAll.
#pragma once

#include "ductform/model/entity_model.h"

#include <cmath>
#include <random>

namespace kx_bench {

// A list of count nodes: 60 % lines, 15 % arcs, 5 % circles, 5 % ellipses, 10 % connection
// points, 5 % outline points; a tenth of the lines hidden, a tenth fine.
inline KXGroup* MakeGroupList(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
    std::uniform_real_distribution<double> angle(0.0, 360.0);
    std::uniform_int_distribution<int> pick(0, 99);
    KXGroup* head = nullptr;
    KXGroup* last = nullptr;
    for (int i = 0; i < count; ++i) {
        KXEntity item{};
        int meaning = ductform::kMeanOutline;
        const int p = pick(random);
        for (double& v : item.value)
            v = coordinate(random);
        item.value[2] = item.value[5] = 0.0;
        if (p < 60) {
            item.kind = ductform::kKindLine;
        } else if (p < 75) {
            item.kind = ductform::kKindArc;
            item.value[3] = 50.0 + std::abs(item.value[3]) / 10.0;
            item.value[4] = angle(random);
            item.value[5] = angle(random) - 180.0;
        } else if (p < 80) {
            item.kind = ductform::kKindCircle;
            item.value[3] = 50.0 + std::abs(item.value[3]) / 10.0;
        } else if (p < 85) {
            item.kind = ductform::kKindEllipse;
            item.value[3] = 200.0;
            item.value[4] = 100.0;
            item.value[5] = angle(random);
            item.value[6] = 0.0;
            item.value[7] = 180.0;
        } else {
            item.kind = ductform::kKindPoint;
            meaning = p < 95 ? ductform::kMeanConnection : ductform::kMeanOutline;
        }
        KXGroup* node = KXGrpAppendEntity(last, &item);
        if (node == nullptr) {
            KXFreeGroupAll(&head);
            return nullptr;
        }
        if (head == nullptr)
            head = node;
        last = node;
        node->meaning =
            item.kind == ductform::kKindLine && p % 10 == 0 ? ductform::kMeanHiding : meaning;
        node->widthClass = item.kind == ductform::kKindLine && p % 10 == 1 ? 3 : 1;
    }
    return head;
}

}  // namespace kx_bench
