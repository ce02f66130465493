// The placement palette opened for the parts of a route on behalf of its route palette (risers
// "RBS" and other route parts "RB"), and the six commands that use it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/fwd.h"
#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace tarvo::equipment {

// The route types of a route-part palette, by owner palette.
enum RoutePartType : int {
    kRoutePartPipe = 1,
    kRoutePartDuct = 2,
    kRoutePartWiring = 3,
    kRoutePartFlexPipe = 4,
    kRoutePartConduit = 5,
    kRoutePartBoxRoute = 6,
};

// What the owner route palette hands its route-part palette; empty without an owner.
struct RoutePartOwner {
    host::Window* palette = nullptr;
    host::WindowHandle window;
    std::wstring productPath;   // the table of the owner's current product
    std::wstring riserText;     // appended to a riser's product key
    host::StringList lineStyles;  // line type and weight texts, in the record's order
    std::wstring heightText;
    std::wstring category3;
    bool doubleLineDrawing = false;  // the owner draws double-line
    double displayFactor = 1.0;
};

// The owner palette of the route type as it stands now (an absent palette gives an empty owner).
RoutePartOwner ReadRoutePartOwner(int type);

// The KX_LINK record line of a route part: the owner's product key (or "1||||"), the view type
// number, the line styles of the type and, for types 1, 2 and 6, the double-line flag.
std::wstring RoutePartLinkText(const std::wstring& prefix, int type, const RoutePartOwner& owner,
                               int viewType, int doubleLine);
// A height text with its sign turned: "300" becomes "-300", "-300" becomes "300"; zero, empty
// and non-numeric texts stay.
std::wstring SignTurnedHeightText(const std::wstring& text);

// Opens the palette for the route type's part drawing, fills it from the owner and runs its
// placement drag; the owner's controls of controlIds are disabled while the drag runs. The
// part's attribute table is table, or the table beside its drawing when empty.
void OpenRoutePartPalette(const std::wstring& drawing, const std::wstring& prefix, int type,
                          const RoutePartOwner& owner, std::vector<int> controlIds,
                          const std::wstring& table = {});

// The route-part commands.
void RunPipeStandCommand();
void RunFlexPipeStandCommand();
void RunBoxRouteStandCommand();
void RunWiringOtherCommand();
void RunDuctOtherCommand();
void RunPipeOtherCommand();

}  // namespace tarvo::equipment
