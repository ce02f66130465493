// The 3D preview of the dragged route segment: the segment drawn as a unit straight piece from a
// template drawing, scaled to its length and the route's cross-section, at the route height,
// with the upright piece that rises or drops from the previous piece's height. Only the
// template block definitions enter the drawing; every previewed entity lives for one drawing
// call. Main thread only, inside a followed drag's preview drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kSquareDuctTemplate[] = L"_KX_DRT-01";
inline constexpr wchar_t kRoundTemplate[] = L"_KX_PRT-01";
inline constexpr wchar_t kMainRackTemplate[] = L"_KX_CRT-01";
inline constexpr wchar_t kRackTemplate[] = L"_KX_CRT-02";

// The template block of a command row and the palette's shape text: its name, and its
// definition in the working drawing, read from "<system folder>\KX3D\<name without _KX_>.dwg"
// (the drawing beside it) the first time; null when neither is there.
std::wstring TemplateName(int row, std::wstring_view shape);
host::ObjectId TemplateBlock(int row, std::wstring_view shape, std::wstring_view systemFolder);

// One straight piece from p1 to p2 into the drag's preview: horizontal when the whole parts of
// their heights are equal, else upright at p1; a line without template.
void DrawStraightPiece(CKxDrag3D& companion, dragdata& data, const host::Point3d& p1,
                       const host::Point3d& p2);

// The preview of the drag's segment; true when it stopped early (after a previous piece with a
// 3D rotation).
bool Draw3dRoutePreview(CKxDrag3D& companion, dragdata& data);

}  // namespace kxdrag3d
