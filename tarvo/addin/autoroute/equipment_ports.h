// Which connection point of a piece of equipment a branch goes to, and with which diameter and
// height: the port attributes "SPP1", "SPP2", ... ("x,SERIES,PRODUCT,,DIAMETER,HEIGHT") name the
// route each port takes; "SPPX" and port 1 serve any other route.
#pragma once

#include <functional>
#include <string>

namespace tarvo::addin::autoroute {

// The branch to one piece of equipment.
struct EquipmentBranch {
    int port = 1;  // 1-based connection point
    int diameter = 0;
    int height = 0;
};

// attribute: the value of an attribute ID of the equipment, empty when it has none.
// routeDiameter stands when the chosen value names no diameter; the equipment's S401 is the base
// of the height.
EquipmentBranch ChooseEquipmentBranch(int portCount,
                                      const std::function<std::wstring(const std::wstring&)>& attribute,
                                      const std::wstring& series, const std::wstring& product,
                                      int routeDiameter);

}  // namespace tarvo::addin::autoroute
