// The fake elbow generator of the program part tests.
#include "prog_part_fixture.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

// Adds one entity to the end of the list. With a null head the new node becomes the head; later
// calls leave the head alone. The values must fit into the entity's value array.
void Append(KXGroup*& head, std::int32_t kind, std::initializer_list<double> values,
            std::int32_t meaning)
{
    // Zeroed first, because a point fills only three values and the rest must not be left
    // undefined.
    KXEntity item{};
    item.kind = kind;
    int i = 0;
    for (const double v : values)
        item.value[i++] = v;
    KXGroup* node = KXGrpAppendEntity(head, &item);
    if (head == nullptr)
        head = node;
    node->meaning = meaning;
}

}  // namespace

FakeGeneratorLog& FakeLog()
{
    static FakeGeneratorLog log;
    return log;
}

std::int32_t FakeElbow(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    // The call is logged before the fail check, so a failing call is counted too, and it leaves
    // the result pointer untouched. The record must hold at least eight numbers.
    FakeGeneratorLog& log = FakeLog();
    ++log.calls;
    log.view = type;
    std::copy(record, record + log.record.size(), log.record.begin());
    if (log.fail)
        return -1;
    KXGroup* head = nullptr;
    Append(head, ductform::kKindArc, {0, 0, 0, 100, 0, 90}, ductform::kMeanOutline);
    Append(head, ductform::kKindLine, {150, 10, 0, 150, 60, 0}, ductform::kMeanOutline);
    Append(head, ductform::kKindLine, {10, 150, 0, 60, 150, 0}, ductform::kMeanOutline);
    Append(head, ductform::kKindPoint, {100, 0, 0}, ductform::kMeanConnection);
    Append(head, ductform::kKindPoint, {0, 100, 0}, ductform::kMeanConnection);
    *result = head;
    return 0;
}

}  // namespace tarvo::testing
