// The equipment hand-over file that the facility program writes into the temporary folder: line 1
// the drawing to show, line 2 the equipment number (0 or below: no search). Only these two values
// are taken from it; no command text is ever built from its contents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kxplant {

struct HandOver {
    std::wstring drawing;  // line 1 as written
    int number = 0;        // line 2 read as a decimal integer (0 when it is no number)
};

enum class HandOverRead { Missing, Unopenable, Read };

// "<temporary folder>/FMZumenInf.tmp".
std::filesystem::path HandOverPath();

// Reads lines 1 and 2 (text of the system code page CP932, or UTF-8 when the bytes are that).
// Missing when the file is not there, Unopenable when it cannot be read as a file (handOver left
// empty).
HandOverRead ReadHandOver(const std::filesystem::path& file, HandOver& handOver);

// Whether the file asks for a search in the current drawing: a number above 0 and line 1 naming
// that drawing's file, ignoring letter case.
bool AsksSearchIn(const HandOver& handOver, std::wstring_view currentDrawing);

}  // namespace kxplant
