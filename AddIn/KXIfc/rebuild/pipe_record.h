// What the pipe rebuild reads of an imported object's property list: data class, points and
// vectors of the Common set, material codes and nominal sizes of PipeCommon, and the route
// points of a flexible pipe.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxifc {

struct PipeRecord {
    std::wstring dataClass;
    std::wstring partTable;
    std::wstring material = L"SGP";
    host::Point3d mainVector, subVector;
    std::vector<double> nominalSizes;  // those not 0, in list order
    std::vector<host::Point3d> connectPoints;  // in list order, not by their number
    host::Point3d basisPoint;
    std::wstring largeCode, middleCode, smallCode;
    std::vector<host::Point3d> flexiblePoints;
};

// Only the Common, PipeCommon and FlexibleSegment set names switch the set read; names are
// compared without case. A point text of fewer than three comma fields leaves its point at the
// origin.
PipeRecord ReadPipeRecord(const host::StringList& list);

// The nominal sizes formatted "%g" and joined by "x".
std::wstring PipeSizeText(const std::vector<double>& sizes);

// A number as "%g" writes it.
std::wstring GNumberText(double value);

}  // namespace kxifc
