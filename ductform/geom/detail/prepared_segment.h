// What the line crossing and on-segment tests work out of one segment alone, worked out once for
// a segment that is tested many times (an outline's piece against many rays, a test ray against
// many pieces). The tests take the same values either way, so their answers are the same.
#pragma once

#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

#include <optional>

namespace ductform::geom {

// The on-segment test's own values of a segment: the direction it casts its normal ray in, and
// the segment's length (worked out when first needed unless given).
struct SegmentFacts {
    kxcomn::esg::Point normal;
    double length = 0.0;
    bool hasLength = false;
};

// The facts of the segment, its length included when withLength is set.
SegmentFacts FactsOf(const kxcomn::esg::Line& segment, bool withLength);
// Esg_check_onSeg with the segment's facts.
int OnSegment(const kxcomn::esg::Line& segment, const SegmentFacts& facts,
              kxcomn::esg::Point point);
// OnSegment, answering for a point on the segment's line well inside its ends without the
// test's construction (the answer is the one the construction gives).
int OnSegmentInside(const kxcomn::esg::Line& segment, const SegmentFacts& facts,
                    kxcomn::esg::Point point);
// Esg_cross_i2i with both segments' facts.
int CrossSegments(const kxcomn::esg::Line& first, const SegmentFacts& firstFacts,
                  const kxcomn::esg::Line& second, const SegmentFacts& secondFacts,
                  kxcomn::esg::Point& result);
// Whether two directions (degrees) count as parallel in the segment intersections.
bool ParallelDirections(double first, double second);

// A line item with its direction and on-segment facts.
struct PreparedSegment {
    kxcomn::esg::Line line;
    std::optional<double> direction;
    SegmentFacts facts;
};

PreparedSegment Prepare(const KXEntity& lineItem);
// Prepare, taking the direction and facts of an earlier segment that runs the same way: what is
// worked out of a segment depends only on the differences of its ends, so a segment whose ends
// differ by the same amounts, bit for bit (and are finite), has the same values.
PreparedSegment PrepareAs(const KXEntity& lineItem, const PreparedSegment& earlier);
// kxGetInterI2I of the two line items.
int CrossPrepared(const PreparedSegment& first, const PreparedSegment& second,
                  kxcomn::esg::Point* point);
// kxGetInterI2IX of the two line items, which the parallel case asks for itself.
int CrossPreparedWithOverlap(const KXEntity& firstItem, const PreparedSegment& first,
                             const KXEntity& secondItem, const PreparedSegment& second,
                             kxcomn::esg::Point* points);

}  // namespace ductform::geom
