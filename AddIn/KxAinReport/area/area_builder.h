// The area entity: a block reference on layer _KX_AREA of an anonymous block holding the kind's
// label, the closed outline and an ANSI31 hatch, with the kind's attribute records (KX_ATTR) on
// the reference and its element name "KUKAKU-<n>" (KX_ELEMENT) on the block.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxreport {

inline constexpr wchar_t kAreaLayer[] = L"_KX_AREA";
inline constexpr wchar_t kReportCheckLayer[] = L"_KX_REPORTCHECK";

struct AreaKind {
    std::wstring name;
    int colour = 0;
    std::wstring attributeFile;  // the kind's attribute file; empty: none
};

// The kind chosen in the area dialog, read again for each build: its name, colour and attribute
// file; nullopt with an empty kind list or no choice.
std::optional<AreaKind> ChosenAreaKind();

// Builds an area of the kind along the closed point list (the first point repeated at the end)
// in the working drawing's model space. 0 with the new reference in area (also the last area);
// -1 when nothing was built, or when the area stayed in the drawing without its element name.
int BuildArea(const std::vector<host::Point3d>& closedPoints, const AreaKind& kind,
              host::ObjectId& area);

// Builds a room's area as BuildArea does, but with the reference at the outline's label point
// (the definition's label, outline and hatch moved by minus it, so they show in place), in the
// colour given and transformed by transform; no KX_ATTR is written. 0 with the new reference in
// area; -1 when nothing of it stayed in the drawing.
int BuildRoomArea(const std::vector<host::Point3d>& closedPoints, const std::wstring& kindName,
                  int colour, const host::Matrix3d& transform, host::ObjectId& area);

// Writes the kind's attribute file as the area's KX_ATTR: 0; -1 when the file gives no record.
int WriteKindAttributes(host::ObjectId area, const std::wstring& attributeFile);

// Creates layer _KX_AREA in the working drawing when it is missing.
void EnsureAreaLayer();

}  // namespace kxreport
