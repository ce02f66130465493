// The height change of one picked piece that continues through its fittings: the whole stretch
// moves as a stretch does, but a level difference too small for a level change (not more than
// the larger section height of the two legs and the bends of the fitting) is absorbed by
// regenerating the fittings at the new level, and the route is always reconstructed afterwards.
// Main thread only, inside the height change's frame (3D updates suspended).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// Moves the stretch listA from the height of picked[0] to newHeight; listB holds the parts beside
// it that keep their height. With exactly one piece in listA the result of its attribute write;
// 1 with nothing done when picked is empty; else 0. points is not read.
int DuctCore_ChangeHeightContinued(double newHeight, host::ObjectIdList picked,
                                   std::vector<host::Point3d> points, host::ObjectIdList& listA,
                                   host::ObjectIdList& listB);

// A level change whose legs lie at one height (or whose levels fit into one fitting) made flat
// again: the corner or junction symbol joined to the fitting rebuilt at heightText, and the
// fitting raised by difference when the rebuild says so. Nothing without such a symbol.
void DuctCore_RebuildFlatFitting(std::wstring heightText, double difference,
                                 host::ObjectId fitting, const host::ObjectIdList& picked,
                                 host::ObjectIdList& listA, host::ObjectIdList& listB,
                                 const host::ObjectIdList& legsA, const host::ObjectIdList& legsB);

namespace tarvo::duct {

// Whether legs at heightA and heightB fit into one fitting without a level change: the difference
// is at most the larger of the two section heights plus bends (the fitting's bend radii or tee
// lengths).
bool FitsWithoutLevelChange(double heightA, double heightB, double depthA, double depthB,
                            double bends);

// The stretch's fittings counted with repeats and how many have been reworked: with exactly two
// fittings, once one is reworked the piece between them has been regenerated with it, so the
// other is left alone.
class TwoFittingRule {
public:
    explicit TwoFittingRule(int fittingCount) : m_fittings(fittingCount) {}
    bool Skips(int processedAtLeast = 1) const
    {
        return m_fittings == 2 && m_processed >= processedAtLeast;
    }
    void Processed() { ++m_processed; }

private:
    int m_fittings;
    int m_processed = 0;
};

}  // namespace tarvo::duct
