// Texts, dimensions and leaders built in memory, and the current text style: the C++ side of the
// annotation exports (annotation.h), which code inside the suite calls. Entities handed back are
// outside any drawing and owned by the caller. All work on the working database; main thread
// only.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct dimdata;

namespace hostutil::annotation {

// The fixed text size and width factor of a text style.
struct TextStyleValues {
    double textSize = 0.0;
    double widthFactor = 1.0;
};
// Those of the current text style; nullopt without a working database or a readable style.
HOSTUTIL_API std::optional<TextStyleValues> CurrentTextStyleValues();
// Writes them into the current text style where they differ; a negative value leaves that
// property, a width factor of 0 is refused by the style.
HOSTUTIL_API void SetCurrentTextStyleValues(double textSize, double widthFactor);

// A single-line (singleLine) or underlined multiline text as ApiComn_CreateText describes, with
// the current text style made textSize high and widthFactor wide for the call only. Null without
// a working database.
HOSTUTIL_API std::unique_ptr<host::Entity> MakeAnnotationText(const host::Point3d& position,
                                                              std::wstring_view text,
                                                              double rotationRad, int justification,
                                                              double textSize, double widthFactor,
                                                              bool singleLine);

// A dimension of the record's kind through the points, as ApiComn_CreateDimension describes,
// into dimension (null for a kind outside 0-4, which is no failure). False for too few points,
// an arrow index outside 0-19, no working database or an arrow block that cannot be made.
[[nodiscard]] HOSTUTIL_API bool MakeDimension(const std::vector<host::Point3d>& points,
                                              const dimdata& description,
                                              std::unique_ptr<host::Entity>& dimension);

enum class DimStyleFinding : int { Found = 0, NoStyleTable = -1, NotMade = -2 };
// Finds the dimension style, or makes it with DIMASZ arrowSize and DIMLDRBLK arrowName ("" for
// the default arrow) when an arrow name is given. styleId gets the style, null when none was
// found or made.
[[nodiscard]] HOSTUTIL_API DimStyleFinding
FindOrMakeArrowDimStyle(std::wstring_view styleName, std::optional<std::wstring_view> arrowName,
                        double arrowSize, host::ObjectId& styleId);

// Appends a leader through the points and, when the record has a text, its multiline text, as
// ApiComn_CreateLeader describes. False, with nothing appended, for fewer than two points, an
// arrow index outside 0-19, no working database or a style that cannot be had.
[[nodiscard]] HOSTUTIL_API bool AppendLeader(std::vector<std::unique_ptr<host::Entity>>& entities,
                                             const std::vector<host::Point3d>& points,
                                             const dimdata& description);

}  // namespace hostutil::annotation
