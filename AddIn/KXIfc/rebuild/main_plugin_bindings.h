// The main plug-in's part makers as the fitting rebuild reaches them: each export of
// "Tarvo.arx" is looked up by name at the call, and a missing module or export makes the call
// do nothing (0 or the null id).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxifc {

// The values a straight fitting's connection-point length is computed from.
using ConnectLengthValues = std::array<double, 11>;

// The distance of end `end` of a fitting of code from its origin.
double ConnectPointFromOriginLength(const std::wstring& code, int end,
                                    const ConnectLengthValues& values);

struct DuctFittingOrder {
    std::wstring code;
    std::wstring use;   // the use code as "%d"
    std::wstring view;  // the view number as "%d"
    std::wstring size;
    host::Point3d insertion;
    double angle = 0.0;  // degrees
    std::vector<double> values;
    std::wstring flag = L"0";
};
host::ObjectId MakeDuctFitting(const DuctFittingOrder& order);

struct StraightDuctOrder {
    std::wstring use;
    int rectangular = 1;
    int drawingMode = 1;
    host::Point3d start;
    host::Point3d end;
    double angle = 0.0;
    std::wstring width, height, diameter, startHeight, material;
};
host::ObjectId MakeStraightDuct(const StraightDuctOrder& order);

// A part of a part-list file at point, turned by angle degrees (less 360 when 360 or more).
host::ObjectId MakeEquipmentPart(const std::wstring& partList, const std::wstring& view,
                                 const host::Point3d& point, double angle,
                                 const std::vector<double>& sizes);

}  // namespace kxifc
