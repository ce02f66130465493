// Read-only tests on flexible-duct parts by their block names and parameter lists: the hopper
// kind, the reducer and tee codes, the third-arm value, the plan link point, a point outside a
// block, a part in line with another and a group's name. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Document;
}

// By block name: 2 "RBHPRR", 4 "RBHPHI", 1 any other "RBHP", else 0.
int KDuctCore_GetHopperKind(host::ObjectId id);
// "複線PG:" "LJD111" sets rectangular, "LJD411" sets round (each to 1, the other left). The
// result is 1 when either flag is set.
int KDuctCore_IsReducerPart(host::ObjectId id, int& round, int& rectangular);
// "複線PG:" "LJD140" 1, "LJD14A" 2, else 0.
int KDuctCore_GetTeeCode(host::ObjectId id);
// 1 when the "S3:" value reads as a non-zero number, else 0.
int KDuctCore_VizA3(host::ObjectId id);

// The linked object of the part in document (KxceComn_GetPlaneLink, point and linked as it
// fills them); its result. In mode 1, with point and linked given and the linked object a
// rectangular ("KAKU") route piece (part kind 1), point.y is lowered by half its S122.
int KDuctCore_GetPlaneLinkPoint(host::ObjectId id, host::Document& document, host::Point3d* point,
                                host::ObjectId* linked, int mode);

// Whether a point (block coordinates) lies outside the part's block: rays from it at 0, 5, ...,
// 355 degrees, 100000 long, are met against the block's entities (those on the connection and
// hidden-line layers left out). 1 when some ray meets nothing, or only the point itself (within
// 1); 0 when every ray meets something; 0 for no block reference; -1 for a null id or one that
// cannot be opened.
int KDuctCore_IsPointOutsideBlock(host::ObjectId id, const host::Point3d& point);

// 0 when the second part's VsNo is 1 or 2 and its double-line angle ("複線角度:", brought into
// 0-360) is the direction from the first part's connection point nearer the second's insertion
// point to its other one; -1 otherwise, and when the first part has fewer than two.
int KDuctCore_IsAlignedWithPart(host::ObjectId first, host::ObjectId second);

// name := the group's name: 0; -1 when the id does not open as a group.
int KDuctCore_GetGroupName(host::ObjectId group, std::wstring& name);
