// The chains, size checks and entry routine of the cable-rack branches and cross.
#include "ductform/gen/rack/branch_kit.h"

#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

namespace ductform::gen::rack {
namespace {

// Traces rack outlines from step lists, refuses records whose sizes do not fit, and hands accepted
// ones to a builder. GenerateBranch runs in a fixed order: style, null checks, sizes, type, then
// the variant's build. The helpers above it give a builder its parts: Chain turns steps into one
// outline call, LinePair is a Chain of two runs, MiddleRungs is a row of LinePairs, and
// KeepOutside trims a group and restores its names. Lengths scale with the unit factor u.
constexpr std::size_t kMaxChainSteps = 40;

}  // namespace

KXGroup* Chain(ItemPool& items, const wchar_t* name,
               std::initializer_list<ChainStep> steps) noexcept
{
    return Chain(items, name, std::span<const ChainStep>(steps.begin(), steps.size()));
}

KXGroup* Chain(ItemPool& items, const wchar_t* name, std::span<const ChainStep> steps) noexcept
{
    // The outline stops at the first null, so the run is padded with them.
    std::array<KXEntity*, kMaxChainSteps + 1> run{};
    // A chain of exactly 40 steps leaves run[40] null, which is the terminator; a 41st step could
    // leave none, so longer chains are refused before anything is made.
    if (steps.size() > kMaxChainSteps)
        return nullptr;
    std::size_t n = 0;
    for (const ChainStep& step : steps) {
        // Then takes no slot in run, though it counts toward the 40 steps. It acts on the vertex
        // already stored, so a chain that begins with Then has nothing to mark and fails.
        if (step.kind == ChainStep::Kind::Then) {
            // A marked vertex closes its run; the next run starts after it.
            if (n == 0 || run[n - 1] == nullptr)
                return nullptr;
            KXMarkEntity(run[n - 1]);
            continue;
        }
        run[n] = step.kind == ChainStep::Kind::Vertex
                     ? NewXY(items, step.x, step.y)
                     : SensedCircle(items, step.x, step.y, step.radius,
                                    step.clockwise ? L"(CW)" : L"(CCW)");
        if (run[n++] == nullptr)
            return nullptr;
    }
    // The outline call takes its items as separate arguments, so apply spreads the whole array,
    // the unused null slots included.
    return std::apply([name](auto*... item) { return KXMakeOutline(name, item...); }, run);
}

KXGroup* LinePair(ItemPool& items, const wchar_t* name, bool vertical, double first, double second,
                  double from, double to) noexcept
{
    if (vertical)
        return Chain(items, name,
                     {V(first, from), V(first, to), Then(), V(second, from), V(second, to)});
    return Chain(items, name,
                 {V(from, first), V(to, first), Then(), V(from, second), V(to, second)});
}

KXGroup* KeepOutside(const KXGroup* outline, const KXGroup* target) noexcept
{
    KXGroup* cut = nullptr;
    (void)KXCLPC(0.0, 1, 0, 0, outline, target, &cut, nullptr);
    if (cut == nullptr)
        return nullptr;
    // A piece lies on the line it came from: both its ends within a hair of that segment.
    auto onSegment = [](const KXEntity& line, double x, double y) {
        // Slots 0 and 1 hold the line's first end, 3 and 4 its second.
        const double* v = line.value;
        const double dx = v[3] - v[0], dy = v[4] - v[1];
        const double length = std::hypot(dx, dy);
        const double tolerance = 1e-9 * std::max(1.0, length);
        if (length == 0.0)
            return std::hypot(x - v[0], y - v[1]) <= tolerance;
        // The cross product over the length is the distance off the line; the dot product over the
        // length is the position along it. Both divide by length, hence the separate zero-length
        // case above.
        const double across = std::fabs((x - v[0]) * dy - (y - v[1]) * dx) / length;
        const double along = ((x - v[0]) * dx + (y - v[1]) * dy) / length;
        return across <= tolerance && along >= -tolerance && along <= length + tolerance;
    };
    for (KXGroup* piece = cut->head; piece != nullptr; piece = piece->next) {
        if (piece->item == nullptr || piece->item->kind != kKindLine)
            continue;
        const double* p = piece->item->value;
        // The first source line holding both ends gives the name, so where target lines overlap,
        // their order in the list decides. A piece that matches none keeps the name it has.
        for (const KXGroup* source = target->head; source != nullptr; source = source->next) {
            if (source->item != nullptr && source->item->kind == kKindLine &&
                onSegment(*source->item, p[0], p[1]) && onSegment(*source->item, p[3], p[4])) {
                SetNodeName(*piece, source->name);
                break;
            }
        }
    }
    return cut->head;
}

KXGroup* MiddleRungs(ItemPool& items, GroupPool& groups, double u, double clear, double reach,
                     double start, const MiddleRungNames& names)
{
    const double half = kRungHalfWidth * u;
    std::vector<KXGroup*> rungs;
    auto add = [&](const wchar_t* name, double centre) {
        KXGroup* rung =
            groups.Keep(LinePair(items, name, true, centre - half, centre + half, reach, -reach));
        rungs.push_back(rung);
        return rung != nullptr;
    };
    bool made = true;
    // The lower bound is open and the upper closed: with u = 1, a clear width of 600 gets the
    // three rungs, while 300 goes to the paired layout.
    if (clear > 300.0 * u && clear <= 600.0 * u) {
        made = add(L"N12", -300.0 * u) && add(L"N13", 300.0 * u) && add(L"N14", 0.0);
    } else {
        std::vector<double> further;
        // With u = 1 and start = 900, the passes at 900 and 600 add 450 and 750, and 300 ends the
        // loop; the rungs then stand at 150, 450 and 750 on either side. The kMaxRungs bound also
        // ends the loop when the step is too small to bring left down.
        for (double left = start;
             left > 320.0 * u && further.size() < static_cast<std::size_t>(kMaxRungs);
             left -= 300.0 * u)
            further.push_back(150.0 * u + 300.0 * u * static_cast<double>(further.size() + 1));
        made = add(names.left, -150.0 * u);
        for (std::size_t j = 0; made && j < further.size(); ++j)
            made = add(names.furtherLeft, -further[j]);
        made = made && add(names.right, 150.0 * u);
        for (std::size_t j = 0; made && j < further.size(); ++j)
            made = add(names.furtherRight, further[j]);
    }
    if (!made)
        return nullptr;
    KXGroup* joined = JoinOwned(rungs);
    // The rungs leave the pool once joined, because the joined list now belongs to the caller.
    groups.Release(rungs);
    return joined;
}

bool BranchSizesAccepted(BranchChecks checks, const double* record, double unit) noexcept
{
    const double limit = unit * 100000.0;
    const double* s = record;
    // Written as "not (within)" so that a NaN is refused by every test.
    auto within = [limit](double v, double floor) { return v <= limit && v > floor; };
    switch (checks) {
        case BranchChecks::EqualArms:
            for (int i = 0; i < 6; ++i) {
                if (!within(s[i], 0.0))
                    return false;
            }
            return s[0] == s[2] && s[2] == s[4] && s[1] == s[3] && s[3] == s[5];
        case BranchChecks::ClearWidths: {
            const double rails = 40.0 * unit;
            for (int i = 0; i < 6; ++i) {
                // Even slots are widths and odd ones heights. The rails come off before both
                // bounds are tested: at unit 1 a width of 40 is refused, and 100040 still passes.
                if (!within(i % 2 == 0 ? s[i] - rails : s[i], 0.0))
                    return false;
            }
            // The width in slot 2 is compared with nothing, so the branch may be narrower or wider
            // than the run.
            return s[0] == s[4] && s[1] == s[3] && s[1] == s[5] && s[3] == s[5];
        }
        case BranchChecks::CrossRails:
            for (int i = 0; i < 8; ++i) {
                if (!within(s[i], (i % 2 == 0 ? 40.0 : 20.0) * unit))
                    return false;
            }
            return s[0] == s[4] && s[2] == s[6] && s[1] == s[3] && s[3] == s[5] && s[5] == s[7];
        case BranchChecks::CrossSizes:
            for (int i = 0; i < 8; ++i) {
                if (!within(s[i], 0.0))
                    return false;
            }
            return s[0] == s[4] && s[2] == s[6] && s[1] == s[3] && s[1] == s[5] && s[1] == s[7];
    }
    return false;
}

std::int32_t GenerateBranch(const BranchVariant& variant, std::uint32_t type, const double* record,
                            KXGroup** out) noexcept
{
    // The style is set before any check, so a refused call changes it too.
    KXSetDrawStyle(L"R", L"M");
    if (record == nullptr || out == nullptr)
        return -1;
    const double u = ProjectFactor();
    // Sizes come before the type, so a refused record clears *out even when the type is also out
    // of range.
    if (!BranchSizesAccepted(variant.checks, record, u)) {
        *out = nullptr;
        return -1;
    }
    if (type < 1 || type > 6)
        return -1;
    BranchSizes sizes;
    // Six-slot records are read no further than slot 5; the last two sizes then stay 0.
    const int length =
        variant.checks == BranchChecks::CrossRails || variant.checks == BranchChecks::CrossSizes
            ? 8
            : 6;
    for (int i = 0; i < length; ++i)
        sizes.slot[static_cast<std::size_t>(i)] = record[i];
    sizes.u = u;
    KXGroup* list = variant.build(sizes, type, variant.rungs);
    *out = list != nullptr ? list->head : nullptr;
    return *out != nullptr ? 0 : -1;
}

}  // namespace ductform::gen::rack
