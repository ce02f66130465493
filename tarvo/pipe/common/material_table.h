// The material route tables of pipes: one "|" table per material
// ("<system folder>\材質\<material>-RT.csv"), a row per size. Main thread only.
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
