// The check a CEQ attribute file passes before any of its elements is read: an empty file, one
// cut short or one with numbers that are no numbers would import as pieces without products,
// with wrong element codes or in wrong places, and look whole.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace kxceq {

// An element record: its 20-character id line beginning "D" (duct) or "P" (pipe) and the 37
// lines after it.
constexpr std::size_t kCeqIdLength = 20;
constexpr int kCeqElementLines = 38;

bool OpensCeqElement(const std::wstring& line);

// Why the file's lines (line ends dropped) cannot be read whole, naming the line ("%d行目") and
// the field; nullopt when they can. Refused: no element at all; an element the file ends inside;
// in a pipe element a kind code that is not a capital letter and digits ("C01"), a direction,
// placement or connection point, in a duct element a size
// parameter, placement, connection point or direction with a field that is no finite number
// (1e999, nan, abc; empty and missing fields stay allowed and read as 0); a duct kind code that
// is no whole number from 1 to 16 or a sub-code from 0 to 99; header counts of the export
// writer's form ("1,100,2.0,004,D%ldP%ld,...") that differ from the elements of the file.
std::optional<std::wstring> CeqFileFault(const host::StringList& lines);

// The file's placements, connection points and directions with fewer than three values, each
// "%d行目 (要素 ID の%d行目) FIELD: ..." saying that the values left out read as 0. Other
// systems' files leave values out, so they are read; the user is told where.
host::StringList CeqFileWarnings(const host::StringList& lines);

}  // namespace kxceq
