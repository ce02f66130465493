// Building one spec table's grid from its definition files, stacking the grids in the dialog's
// frame, and setting a row's attribute cells for a material.
#pragma once

#include "kxspec/grids/obj_grid_ctrl.h"
#include "kxspec/tables/attr_params.h"
#include "kxspec/tables/spec_state.h"

#include "host/base/text.h"
#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace kxspec {

inline constexpr int kSpecComboControl = 101;  // the cell control of list cells
inline constexpr host::Rgb kActiveCellRgb{255, 255, 255};
inline constexpr host::Rgb kInactiveCellRgb{192, 192, 192};

// A choice list: a line break, then each choice followed by one, so the first choice is empty.
std::wstring ChoiceListOf(const host::StringList& choices);

enum class GridBuild {
    Built,
    Empty,   // a definition file unreadable or without groups: the grid stays empty
    Failed,  // the definitions cannot make a grid: the dialog ends with -4
};

// Reads the table's definitions into grid (rows 0 … V+R-1, columns 0 … C-1) and sets its titles,
// styles and choice lists. The groups read are appended to the state's module-wide lists marked
// with table (from 1). sizeChoices: the choice list of the size cells.
GridBuild BuildSpecGrid(CObjGridCtrl& grid, const std::wstring& rowFile,
                        const std::wstring& columnFile, int table, SpecState& state,
                        const std::wstring& sizeChoices);

// Where the grids go in the frame: each grid's rectangle and the frame after the layout.
struct SpecGridLayout {
    std::vector<host::RectPx> grids;
    host::RectPx frame;
};
// rowsShown: per grid, its rows with row 0; rowHeight: the height of the first grid's row 0.
// Grids that fit are each as tall as their rows and the frame shrinks around them; grids too
// tall for the frame share its height equally.
SpecGridLayout LayoutSpecGridRects(const std::vector<int>& rowsShown, int rowHeight,
                                   const host::RectPx& frame);

// The data sources UpdateAttributeCells reads: the value lists' folder and the parameter table
// (read once per dialog run).
struct AttributeSources {
    std::wstring infoFolder;  // ends with "\"
    const AttrParamTable* params = nullptr;
};

// Sets the choice lists, values and states of the row's attribute groups for material; 1.
int UpdateAttributeCells(CObjGridCtrl& grid, int row, const std::wstring& material,
                         const AttributeSources& sources);

}  // namespace kxspec
