// The steel plug-ins' structural members: the layer and colour of a steel kind from the
// route-layer table, a member made outside the drawing, the member creators by role, the member
// style names of the support template and the one-line form of a steel record.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class AecMember;
class AecStructuralMember;
class BlockRecord;
class Color;
class Database;
class Entity;
}  // namespace host

// The route-layer table's row for the key (a folder path): the row whose column 7 is the
// longest leading part of the key (caseless; among equal keys the first row). 0 with layer and
// color set (the row's RGB, then its colour index); -1 with layer empty and color unchanged when
// the table is not named or no row matches.
int Steel3D_FindRouteLayer(const std::wstring& key, std::wstring& layer, host::Color& color);
// Puts the entity on the layer of the steel kind (key: the steel catalogue folder, "\" and the
// kind; the folder itself for an empty kind), "3DMast" when the table has none, a new layer
// taking color; then the entity's own colour is by layer.
void Steel3D_SetMemberLayer(host::Entity& entity, const std::wstring& kind, host::Color& color);
// The same with the layer fallbackLayer when the table has none.
void Steel3D_SetMemberLayerOr(host::Entity& entity, const std::wstring& kind, host::Color& color,
                              const std::wstring& fallbackLayer);
// A structural member not yet in any drawing: the style of that exact name in the working
// drawing, else the drawing's default style (nothing is copied from the template here), the type
// code (1 vertical, 0 level), the ends in world coordinates, the justification (1-9, else the
// style's placement) and the roll. Layer and colour are the caller's. Null without a working
// drawing; the caller appends it where it belongs.
std::unique_ptr<host::AecStructuralMember> Steel_NewMember(const std::wstring& styleName,
                                                           int typeCode, const host::Point3d& start,
                                                           const host::Point3d& end,
                                                           int justification, double rollRad);
// The member on the route-layer table's layer of the steel kind (key as Steel3D_SetMemberLayer
// forms it), the layer made when the drawing lacks it; without a row, or when the layer cannot be
// made, the member keeps its layer. Its colour is the row's, by layer without a row.
void Steel_ApplyRouteLayer(host::Entity& member, const std::wstring& kind);
// Justification codes 1-9 pass as they are; any other code passes 0 (the style's placement).
void Steel3D_SetMemberJustification(host::AecMember& member, int code);
// A vertical member of the role (1 ladder rail, 2 cage bar, 3 stage handrail post, other none)
// at the base's x and y from bottomElevation up by length, turned by rollRad, appended to owner
// (open for write) or to model space of the working drawing. Its id; null when nothing was made.
host::ObjectId Steel3D_CreateVerticalMember(int kind, const host::Point3d& base, double rollRad,
                                            double bottomElevation, double length,
                                            host::BlockRecord* owner);
// A level member of the role (1 ladder rail, 2 rung, 3 stage beam, other none) from the start's
// to the end's x and y at the elevation.
host::ObjectId Steel3D_CreateHorizontalMember(int kind, const host::Point3d& start,
                                              const host::Point3d& end, double rollRad,
                                              double elevation, host::BlockRecord* owner);
// A member of the steel (kind, style name) with the type code (1 vertical, 0 level) from start to
// end, justification 5, turned by rollRad: the style of that name in the working drawing (copied
// from the support template when missing), else the drawing's default style; the layer of the
// kind (of the catalogue folder alone for an empty name), fallbackLayer when the table has none.
// Appended to owner (open for write) or model space. Its id; null when nothing was made.
host::ObjectId Steel3D_CreateMemberOfSteel(const std::wstring& kind, const std::wstring& name,
                                           int typeCode, const host::Point3d& start,
                                           const host::Point3d& end, double rollRad,
                                           const std::wstring& fallbackLayer,
                                           host::BlockRecord* owner);
// Appends the member style names of the support template to the module's list; false when the
// template is missing or cannot be read.
bool Steel3D_ReadMemberStyles();
// Appends every name of the module's member style list, in order.
void Steel3D_CopyMemberStyles(host::StringList& names);
// The steel record's line: kind 4 with at least 33 fields, fields 0-30 joined by "|", then "||"
// and field 32; any other kind with at least 31 fields, fields 0-30 each followed by "|"; empty
// with fewer.
void Steel3D_JoinSteelRecord(int kind, std::wstring& text, const host::StringList& fields);
