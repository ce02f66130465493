// With QMTOOL, the joined text of an arranged size leader becomes one right-aligned text per
// piece in fields of the widest digit's width three times over, with comma texts between them,
// so that sizes line up whatever their digits. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::annotation {
struct AnnoModifyContext;
}

// The measurement template of a size text: up to three digits (and ".") without "X" become the
// widest digit three times followed by the other characters; any other text is its own.
std::wstring FieldTemplateOf(const std::wstring& sizeText, const std::wstring& widestDigit);

// Lays the joined text out in fields along its baseline (the joined text is erased): the field
// texts go to textList in loop order and, by piece, to the context's leaderTextIds; the commas
// are appended to drawn. start and end span the fields. order holds the piece of each leader
// position. 0; -1 when the joined text is no single-line text (nothing changed).
int LayOutLeaderFields(tarvo::annotation::AnnoModifyContext& context, host::ObjectId joinedText,
                       host::ObjectIdList& textList, host::Point3d& start, host::Point3d& end,
                       const std::vector<std::size_t>& order, host::ObjectIdList& drawn,
                       std::size_t pointCount, bool leftReading, std::size_t pieceCount,
                       host::ObjectId leader);

// Where the perpendicular from the leader's bend (its second-to-last vertex) meets the baseline
// through base in the rotation's direction (z 0); the origin when the leader cannot be read.
host::Point3d ProjectBendOnBaseline(host::ObjectId leader, const host::Point3d& base,
                                    double rotationRad);
