// A section drawing brought into the working drawing as the block of a section piece. Normally
// each drawing file is read once: its contents are kept as a block named after the file with the
// "$_$_$KXCE" mark, and every piece gets a copy of that block. With the setting ボス直付 "ON" the
// file is read for every piece, and a missing drawing of a view ("NAME-03") is replaced by the
// drawing without the view ("NAME"), stretched in y by the piece's size. Main thread only.
#pragma once

#include "host/db/entities/block_reference.h"

#include <memory>
#include <string>

namespace tarvo::section {

// The name of the block keeping a section drawing's contents: the file's base name followed by
// "$_$_$KXCE".
std::wstring CachedSectionBlockName(const std::wstring& path);

}  // namespace tarvo::section

// Makes the block blockName (an earlier one of that name erased first) from the drawing at path
// (a ".dwg" name reads the ".dxf" beside it) and a reference to it at the origin, unturned, scale
// 1, not yet in the drawing. Kept mode: 1 when the drawing cannot be read, -1 when it cannot be
// made into a block, else the reference maker's result (0 made). Direct mode: 0, or -1. A drawing
// that is missing or does not read gives why, when given, the reason naming the file; what the
// read got past is said once.
int InsertSectionDrawingBlock(std::unique_ptr<host::BlockReference>& reference,
                              const std::wstring& path, double yFactor,
                              const std::wstring& blockName, std::wstring* why = nullptr);
