// The add-in interface's placement of library equipment without the equipment palette: an item
// from its part list (parametric items, a drawing name beginning with "P" with the parameters
// such a part is drawn from, drawn by the parametric dispatcher) and a box-shaped
// placeholder drawn by the box code "P001". Firewalls over MakeEquipment and MakeEquipmentBox.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::addin {

// What both placements take. The part list must lie below the standard-parts folder.
struct EquipmentRequest {
    std::wstring partList;
    int display = 1;  // 1 double-line (drawing "SDNM"), 0 single-line ("SSDNM")
    std::wstring view;
    host::Point3d point;  // its height becomes S401; the item is placed at height 0
    double rotationRad = 0.0;
    const host::ObjectId* existing = nullptr;  // given: only the records are written on it
};

// Places the item and writes its KX_LINK "0|||<view>|<folder>|<display>|" and KX_ATTR (the
// list's attribute template, for a parametric item its "1.csw" one, with S401 and the
// parameter set's values). 0 with made the new item (left null for an existing one); -1 when
// the list cannot be read, lies outside the parts library or its drawing cannot be made into a
// block; -2 when its drawing name is empty. Nothing is left in the drawing on -1 or -2. The
// overrides replace the parameter set's numbers when there are as many.
int MakeEquipment(const EquipmentRequest& request, const std::vector<double>* overrides,
                  host::ObjectId& made);

// A new block "KK<nnnn>" drawn by "P001" with the values (when there is one) and the KX_LINK
// "0|\機器\IFCBOX.pat|0|<view>||<display>|"; ids and values pair by index and set the KX_ATTR
// items the template has. 0 with made as above; -1 when the list cannot be read, the lists differ
// in length or no block can be made.
int MakeEquipmentBox(const EquipmentRequest& request, const host::StringList& ids,
                     const host::StringList& values, host::ObjectId& made);

}  // namespace tarvo::addin

extern "C" {
// MakeEquipment; out (may be null) gets the new item's id. -1 for a null list or view.
[[gnu::visibility("default")]] int KXAddinMakeEquipment(const wchar_t* partList, int display,
                                                        const wchar_t* view, host::Point3d point,
                                                        double rotationRad,
                                                        const std::vector<double>* overrides,
                                                        const host::ObjectId* existing,
                                                        host::ObjectId* out) noexcept;
// MakeEquipmentBox; out as above. -1 for a null list or view.
[[gnu::visibility("default")]] int KXAddinMakeEquipmentBox(
    const wchar_t* partList, int display, const wchar_t* view, host::Point3d point,
    double rotationRad, const host::StringList& ids, const host::StringList& values,
    const host::ObjectId* existing, host::ObjectId* out) noexcept;
}
