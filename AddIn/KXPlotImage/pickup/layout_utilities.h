// Host-side utilities of the pick-up: the sheet view table of a layout, the viewport-to-model
// mapping, removal of the check drawing on "_KX_PLOTDEBUG", the length of a riser symbol, and a
// key look-up in "KEY:value" lists.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Database;
class Viewport;
}

namespace kxplot {

inline constexpr std::size_t kMaxSheetViews = 100;

struct SheetView {
    double rotation = 0.0;  // always 0
    int scaleDenominator = 0;
    host::Point3d centre{};  // paper space
    double height = 0.0, width = 0.0;
    double leftOffset = 0.0, topOffset = 0.0;  // from the sheet's left and top edges
    host::Point3d topLeft{}, bottomRight{};    // model coordinates, height 0
};

struct SheetViewTable {
    std::wstring layoutName;
    int tabOrder = 0;
    host::ObjectId block{};
    std::vector<SheetView> views;
};

// The model viewports of the named layout (the first, the layout's own paper viewport, left out;
// its window stands for the sheet's limits). 0; -1 with the table empty when there is no such
// layout or it has fewer than 2 or more than 100 viewports.
int ReadLayoutViews(const std::wstring& layoutName, SheetViewTable& table);

// A paper-space point of the viewport's window as the model point it shows, and back.
host::Point3d ViewportToModel(const host::Viewport& viewport, const host::Point3d& paper);
host::Point3d ModelToViewport(const host::Viewport& viewport, const host::Point3d& model);

// The active viewport of the database: in model space (TILEMODE 1) the viewport table record
// "*Active" with kind 1; in a layout the current viewport with kind 2, or kind 0 when it is the
// layout's own paper viewport (number 1) or cannot be opened as a viewport. Null id and kind 0
// without a database.
host::ObjectId GetActiveViewport(const host::Database* db, int& kind);

// Erases every model-space entity on "_KX_PLOTDEBUG", thawing and unlocking the layer for it and
// giving it back its frozen and locked state.
void EraseDebugEntities();

// The length of a riser symbol from its S304, or from the heights of the parts joined to it and
// the floor height (the pick-up state's floor level); never negative. 0 for other parts.
double RiserLength(host::ObjectId part);

// The text after the key of the first element that begins with it: 0; -1 when none does.
int FindKeyValue(const host::StringList& list, const std::wstring& key, std::wstring& value);

}  // namespace kxplot
