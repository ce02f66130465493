// The material route tables of pipes: one "|" table per material
// ("<system folder>\材質\<material>-RT.csv", or "<system folder>\材質\<sub-folder>\<material>-RT.csv"),
// a row per size. Columns (from 1): 1 the size, 3 a dimension of it (the outer diameter), 6 the
// name of its piece drawing, 7 that of its vertical-pipe drawing, 8 the size in the "B" notation.
// Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

// Copies into row the first row of the material's table whose column 1 (counted from 1: the size)
// equals key, or, in a row of at least 8 columns, whose column 8 (the size in the "B" notation)
// does, both ignoring case; column 3 is the outer diameter. 0 found; 1 when no row
// matches, the row's outer diameter is no length or the table cannot be read (row untouched
// then), each said once on the command line, naming the table (and its line and field).
int PipeComn_readMaterial(host::StringList& row, const std::wstring& material,
                          const std::wstring& key);

// The piece drawing of a size: the first row of the material's table (under subFolder when one is
// given) whose column 1 equals size ignoring case. A material without a table file is looked up
// in the table of "SGP" (in the same folder). drawing gets "<system>\材質\[<subFolder>\]<col 6>.dwg",
// dimension column 3 read as a real number and, when asked for, verticalDrawing
// "<system>\立管\<col 7>.dxf". A matching row without the columns read (6, or 7 with the
// vertical drawing) or whose dimension is no number from 0 to 100000 counts as no row and is said
// once, naming the table and its line; so is a table missing, without rows or cut short (its cut
// last row is not used), as the palettes' size lists say it. 0 found; 1 when the table cannot be
// read or holds no such size (outputs untouched then).
int PipeComn_ReadMaterialTable(std::wstring& drawing, double& dimension,
                               const std::wstring& material, const std::wstring& size,
                               const wchar_t* subFolder, std::wstring* verticalDrawing);
