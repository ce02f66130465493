// The two-sided tee LJD151: its record, the half sizes its views work with, and the tracing steps
// its plan, end views and side views share (straight runs through worked-out points, closed
// clip outlines, a dashing clip that keeps the group's name).
#pragma once

#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ductform::gen::tee::two_sided {

// The record of LJD151 in key order: W1, H1, W2, H2, W3, H3, R2, R3, Z2, Z3, L1, L2, L3, F1,
// F2, F3, S3.
inline constexpr int kRecordLength = 17;

struct TeeSizes {
    double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, R2 = 0, R3 = 0, Z2 = 0, Z3 = 0;
    double L1 = 0, L2 = 0, L3 = 0, F1 = 0, F2 = 0, F3 = 0, S3 = 0;
    double w1() const { return W1 / 2.0; }
    double w2() const { return W2 / 2.0; }
    double w3() const { return W3 / 2.0; }
    double h1() const { return H1 / 2.0; }
    double h2() const { return H2 / 2.0; }
    double h3() const { return H3 / 2.0; }
};

inline TeeSizes SizesOf(const std::array<double, kMaxRecordLength>& v)
{
    return TeeSizes{v[0], v[1], v[2], v[3],  v[4],  v[5],  v[6],  v[7],  v[8],
                    v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16]};
}

// A group made of straight runs: each run is a chain of vertices (a run of two is one segment).
// Runs with fewer than two vertices are skipped. Traced in the current style; kept by the pool;
// null when nothing was traced or an item could not be made.
inline KXGroup* Runs(ItemPool& items, GroupPool& groups, const wchar_t* name,
                     std::initializer_list<std::initializer_list<ArmXy>> runs)
{
    ArmTrace trace(items);
    bool any = false;
    for (const auto& run : runs) {
        if (run.size() < 2)
            continue;
        for (const ArmXy& p : run)
            trace.To(p);
        trace.End();
        any = true;
    }
    return any ? groups.Keep(trace.Make(name)) : nullptr;
}

// The closed outline through the corners, back to the first; kept by the pool.
inline KXGroup* Closed(ItemPool& items, GroupPool& groups, const wchar_t* name,
                       const std::vector<ArmXy>& corners)
{
    if (corners.size() < 3)
        return nullptr;
    ArmTrace trace(items);
    for (const ArmXy& p : corners)
        trace.To(p);
    trace.To(corners.front());
    return groups.Keep(trace.Make(name));
}

// Dashes the pieces of the group inside the outline (the group, kept by the pool, keeps its
// name). A group the pool kept is released and its clip kept instead.
inline void Dash(GroupPool& groups, KXGroup*& group, const KXGroup* outline)
{
    if (group == nullptr || outline == nullptr)
        return;
    KXGroup* before = group;
    groups.Release({before});
    ClipInPlace(group, outline, 0);
    groups.Keep(group);
}

// The side views (types 5 and 6): the whole list, or null when nothing could be made.
KXGroup* SideView(std::uint32_t type, const TeeSizes& z);

// The rows of the side views' clip-case table, and the row a side view of the sizes takes (-1
// for a type other than 5 or 6, or when no row fits).
int ClipCaseCount() noexcept;
int ClipCaseOf(std::uint32_t type, const TeeSizes& z) noexcept;
// How many extra clip outlines ("N11" to "N13") the row names, and whether it clips "N8" with
// them; 0 and false for a row that does not exist.
int ClipCaseOutlines(int row) noexcept;
bool ClipCaseClipsBackWall(int row) noexcept;

}  // namespace ductform::gen::tee::two_sided
