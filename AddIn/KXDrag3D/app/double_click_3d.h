// The double-click editor of 3D routes: a double click on a 3D block (or on a linked 2D piece)
// records the picked point and the ids in the companion, which continues the route from them
// when the main plug-in's double-click then starts a route command.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class Entity;
}

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t k3dBlockPrefix[] = L"_KX_3D";
inline constexpr wchar_t kUcsQuestion[] = L"ＵＣＳ未対応、ＷＣＳモードに設定しますか";

// startEdit: nothing unless ROUTE3D is on.
void StartDoubleClickEdit(CKxDrag3D& companion, const host::Entity& entity,
                          const host::Point3d& picked);

}  // namespace kxdrag3d
