// LJD440 and LJD440x: the round tee of nine values. A right-angled branch is drawn by the
// right-angled tee (the plain one, or for the X variant the one with its branch turned out of
// the plane) from a rearranged record, and the result turned into this tee's frame with its
// connection points reordered to end 1, branch, end 2; a 45-degree branch is drawn here.
#include "ductform/gen/round/detail/tee.h"

#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/round/detail/tee_parts.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <vector>

namespace {
namespace tee_through {

using namespace ductform::gen::round;
using namespace ductform::gen::round::tee;

// The right-angled tee's list turned by the angle, its connection points taken in the order
// second, first, third. Null when the list has fewer than three points or nothing was made.
KXGroup* Turned(const KXGroup* list, double turnDeg)
{
    std::vector<Xy> points;
    for (const KXGroup* node = list; node != nullptr; node = node->next) {
        if (node->meaning == ductform::kMeanConnection && node->item != nullptr &&
            node->item->kind == ductform::kKindPoint)
            points.push_back(TurnedPoint({node->item->value[0], node->item->value[1]}, turnDeg));
    }
    if (points.size() < 3)
        return nullptr;
    KXGroup* drawing = KXCopyGroupByMean(list, ductform::kMeanOutline);
    KXGroup* hiding = KXCopyGroupByMean(list, ductform::kMeanHiding);
    Turn(drawing, turnDeg);
    Turn(hiding, turnDeg);
    KXGroup* connections = ConnectionList({points[1], points[0], points[2]});
    return ductform::gen::JoinOwned({drawing, hiding, connections});
}

}  // namespace tee_through
}  // namespace

namespace ductform::gen::round {

RightTeeRecord RightRecordOf(const double* tee, double l1) noexcept
{
    return RightTeeRecord{
        {tee[1], tee[0], tee[6], l1, tee[3], tee[2], tee[4], tee[8], 0.0, 90.0, 90.0}};
}

std::int32_t DrawTee(const TeeVariant& variant, std::uint32_t type, const double* record,
                     KXGroup** out) noexcept
{
    const FrameRow* row = FindFrameRow(variant.code);
    std::array<double, kMaxRecordLength> f{};
    if (row == nullptr || !EnterFrame(*row, type, record, out, f))
        return -1;
    const double l1 = f[5] == -99999.0 ? f[6] : f[5];
    if (f[0] <= 0.0 || f[1] <= 0.0 || f[2] < 0.0 || f[4] < 0.0 || f[3] < 0.0 || l1 <= 0.0 ||
        f[6] <= 0.0 || f[8] != f[0] || (f[7] != 45.0 && f[7] != 90.0) || f[1] > f[0])
        return -1;
    if (f[7] == 45.0 && !variant.fortyFive)
        return -1;
    const bool customer = State().rvmFlag != 0;
    if (f[7] == 45.0 && customer && f[0] > 2.0 * l1 + 0.01)
        return -1;
    if (f[7] == 45.0) {
        const TeeSizes z{f[0], f[1], f[2], f[3], f[4], l1, f[6]};
        return LeaveFrame(FortyFiveTee(z, type, customer), out);
    }
    const RightTeeRecord right = RightRecordOf(f.data(), l1);
    const int index = static_cast<int>(type) - 1;
    KXGroup* drawn = nullptr;
    if (DrawRightTee(*variant.right, static_cast<std::uint32_t>(variant.rightType[index]),
                     right.values, &drawn) != 0)
        return -1;
    KXGroup* list = tee_through::Turned(drawn, variant.turnDeg[index]);
    KXFreeGroupAll(&drawn);
    return LeaveFrame(list, out);
}

}  // namespace ductform::gen::round

namespace {
namespace tee_through {

constexpr ductform::gen::round::TeeVariant kTee{"LJD440",
                                                &ductform::gen::round::kPlainRightTee,
                                                {2, 1, 5, 6, 4, 3},
                                                {90.0, -90.0, 0.0, 0.0, 180.0, 180.0},
                                                true};
constexpr ductform::gen::round::TeeVariant kTurnedTee{"LJD440x",
                                                      &ductform::gen::round::kTurnedRightTee,
                                                      {2, 1, 5, 6, 4, 3},
                                                      {90.0, -90.0, -90.0, 90.0, 180.0, 180.0},
                                                      false};

}  // namespace tee_through
}  // namespace

std::int32_t LJD440(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::round::DrawTee(tee_through::kTee, type, record, result);
}

std::int32_t LJD440x(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return ductform::gen::round::DrawTee(tee_through::kTurnedTee, type, record, result);
}
