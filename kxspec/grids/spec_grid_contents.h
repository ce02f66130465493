// What the spec grids hold: emptied before a copy, filled from a spec's records, their material
// cells refreshed after the material editor, and their size ranges checked before a write.
#pragma once

#include "kxspec/grids/spec_grid_build.h"
#include "kxspec/specfile/spec_file.h"

#include <string>
#include <vector>

namespace kxspec {

// Empties every data cell and gives it its state as built.
void ClearSpecGrids(const std::vector<CObjGridCtrl*>& grids);

// Places each record in the rows of every grid that has a row group of its name.
void FillSpecGrids(const std::vector<CObjGridCtrl*>& grids, const std::vector<SpecRecord>& records,
                   int bSize, const AttributeSources& sources);

// After Material.csv changed: the row groups' material lists rebuilt from materials; a row whose
// material is gone loses it and its attribute values.
void RefreshMaterialCells(const std::vector<CObjGridCtrl*>& grids,
                          const std::vector<MaterialRecord>& materials,
                          const AttributeSources& sources);

// The size ranges of each run of rows of one name, across the grids in order: true when none is
// inverted or overlaps another; else false with the message to show.
bool CheckSpecGridRanges(const std::vector<CObjGridCtrl*>& grids, int bSize,
                         std::wstring& message);

}  // namespace kxspec
