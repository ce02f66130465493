// The KX_STEEL record line of each handrail post and rail: 31 fields, the heights and EL of the
// placement, the section code and size of the role's steel and the member's two ends. Unlike the
// tower's lines, field 5 holds no handle and field 29 is always "0.0" (the members have no roll).
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>

// What a line takes from the placement: its height and EL texts and whether a project is known
// (the drawing frame's project name is not empty).
struct RailRecordPlacement {
    std::wstring heightText;
    std::wstring elText;
    bool hasProject = false;
};

// Empties fields and fills the 31 fields of a post of the role at base's x and y from footMm up by
// lengthMm. sizeText is the member builder's (a pipe's catalogue diameter).
void Rail_PostRecord(host::StringList& fields, int role, const host::Point3d& base, double footMm,
                     double lengthMm, const RailRecordPlacement& placement,
                     const std::wstring& sizeText);
// The same for a rail from start to end at heightMm, in the order the caller gave the builder
// (a reversed member keeps start in field 8).
void Rail_RailRecord(host::StringList& fields, int role, const host::Point3d& start,
                     const host::Point3d& end, double heightMm,
                     const RailRecordPlacement& placement, const std::wstring& sizeText);
// The line of the first 31 fields, each followed by "|"; empty with fewer fields.
void Rail_JoinRecord(std::wstring& text, const host::StringList& fields);
