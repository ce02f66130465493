// What a single click on a program block starts: the route palette (by the main plug-in's export
// that opens it) and the route command, chosen by the block's route kind and its attributes.
#pragma once

#include "host/base/text.h"

#include <string>

namespace kxtool {

// The main plug-in's palette starts a click may call.
inline constexpr char kPipePaletteStart[] = "tessal_viewPipeStart";
inline constexpr char kBoxPaletteStart[] = "tessal_viewBoxStart";
inline constexpr char kDuctPaletteStart[] = "tessal_viewDuctStart";
inline constexpr char kBusDuctPaletteStart[] = "tessal_viewBusDuctStart";
inline constexpr char kWirePaletteStart[] = "tessal_viewWireStart";
inline constexpr char kRackPaletteStart[] = "tessal_viewCRackStart";

struct ClickChoice {
    const char* paletteStart = nullptr;  // null: no palette
    std::wstring command{};              // empty: no route command
    // The route-edit hub instead of a route command (a wire piece marked $PEM 1).
    bool routeEdit = false;
    friend bool operator==(const ClickChoice&, const ClickChoice&) = default;
};

struct ClickedBlock {
    int kind = -1;                // route kind: the leading number of the first KX_LINK element
    host::StringList attributes;  // the KX_ATTR record
    // 1-based number of the part's connection point nearest the click; 0 when not known. For a
    // pipe or duct part its SPP<n> attribute (SPPX when that is empty) may name the route.
    int nearestPoint = 0;
    bool sectionDrawing = false;
};

ClickChoice ChooseClick(const ClickedBlock& block);

}  // namespace kxtool
