// Readers of the property lists an IFC import keeps per object (a BE-Bridge set name, then its
// property names and values alternating, then the next set): the pattern and use codes, the
// fitting parameter pairs, the placement points of the common set and the points of a flexible
// segment; with the point-text parsers, the key-prefix replacement of parameter lists and the
// number-text trimmer every number text passes through. A value asked past the list's end is the
// empty text.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxifc {

// Element index of the list, or the empty text past its end.
const std::wstring& ListText(const host::StringList& list, std::size_t index);

// large x 1000 + small of the DuctCommon set, or -1 when either is missing; use receives the
// value of the first property whose name contains "use" (-1 without one).
int ReadPatternCode(const host::StringList& list, int& use);

// Appends, for each fitting set (a name containing "Pset_BE-Bridge_" and "Duct", other than
// DuctCommon), the code as "%05d" and then that set's names and values. A code of 0 is read
// from the list first.
void ExtractFittingParameterList(int code, int use, const host::StringList& list,
                                 host::StringList& out);

struct CommonPlacementPoints {
    host::Point3d basePoint;
    host::Point3d connect[4];
    host::Point3d mainVector;
    host::Point3d subVector;
    host::Point3d tarvoBasePoint;
};

// The points of the Common set (unread ones stay at the origin); the number of connection
// points read.
int ReadCommonPlacementPoints(const host::StringList& list, CommonPlacementPoints& points);

// The "cp" point list of the FlexibleSegment set into points (unchanged without one); the
// number of points it holds afterwards.
int ReadFlexibleConnectPoints(const host::StringList& list, std::vector<host::Point3d>& points);

// Points separated by ";" into points (emptied first); their number.
int ParsePointListText(const std::wstring& text, std::vector<host::Point3d>& points);
// Up to three numbers separated by "," into point (the origin first); how many were read.
int ParsePointText(const std::wstring& text, host::Point3d& point);

// The first element beginning with key (ignoring case) becomes key + value; 0, or -1 when none
// begins so (nothing changed).
int SetListItemValue(host::StringList& list, const std::wstring& key, const std::wstring& value);

// Numbers of the text with trailing zeros and a trailing point dropped, token by token up to
// the first line feed; a text without "." or whose scan gives nothing comes back unchanged.
std::wstring TrimNumberText(const std::wstring& text);

}  // namespace kxifc
