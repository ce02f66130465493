// The flow layout of the main dialog bar: each page type places its controls slot by slot in one
// row, left to right, wrapping to a new row when a control would pass the wrap width.
#pragma once

#include "host/ui/geometry_px.h"

#include <map>
#include <string>

namespace tarvo::bar {

// Layout types of the pages.
namespace layout_type {
constexpr int kEquipment = 0;
constexpr int kPipe = 1;  // also the section page
constexpr int kDuct = 2;  // also the bus-duct page
constexpr int kWiring = 3;
constexpr int kCableRack = 4;
constexpr int kBoxRoute = 5;
constexpr int kConduit = 6;
}  // namespace layout_type

constexpr int kDefaultWrapWidthPx = 10000;
constexpr int kRowHeightPx = 20;
constexpr int kRowStartPx = 5;

struct LayoutRequest {
    int type = layout_type::kPipe;
    // Type 0: the equipment palette's action index (-1 without one); type 1: conduit pipe;
    // type 2: round duct. Other types ignore it.
    int flag = 0;
    int wrapWidthPx = kDefaultWrapWidthPx;
    int equipmentMode = 0;   // type 0: 0 equipment, 1 parts, 2 risers
    bool busDuct = false;    // type 2: the bus-duct page
    bool systemName = false; // type 2: the customer variant that shows the system name
};

// Control id -> rectangle in bar coordinates. A control without a slot on the page is absent.
using ControlPlaces = std::map<int, host::RectPx>;

ControlPlaces LayoutControls(const LayoutRequest& request);

}  // namespace tarvo::bar
