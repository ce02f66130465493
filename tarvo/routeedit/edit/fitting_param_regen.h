// A duct fitting given new parameters when a route edit moves a piece at one of its ends: its
// KX_DUCTPARA list read, handed to the fitting regeneration, and written back. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Entity;
}

namespace tarvo::routeedit {

inline constexpr int kRegenerateOpenEntity = 0;
inline constexpr int kRegenerateDrawingPart = 1;

// What the regeneration is given besides the parameter list.
struct FittingRegeneration {
    int mode = kRegenerateDrawingPart;  // 1 a drawing part by id, 0 an open entity
    host::Entity* entity = nullptr;     // mode 0
    host::ObjectId firstPart;           // the two further parts of the edit
    host::ObjectId secondPart;
    host::ObjectId fitting;
    double scale = 1.0;
    int first = 0;
    int second = 0;
    double value = 0.0;
    host::Point3d reference;  // the point the drag put the moving piece's picked side through
    host::Point3d jointStart;
    host::Point3d jointEnd;
    host::Point3d* insertion = nullptr;  // out: the fitting's new insertion point, when given
};

// Reads the fitting's KX_DUCTPARA list, hands it to the new shape (shapeFlag set) or the in-place
// update, and in mode 1 writes the list back as the fitting's KX_DUCTPARA data.
void RegenerateFittingParams(const FittingRegeneration& regeneration, bool shapeFlag);

}  // namespace tarvo::routeedit
