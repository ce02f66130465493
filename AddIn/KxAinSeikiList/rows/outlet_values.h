// The attributes of one air outlet that its table rows are made of, the rule for an unset text
// and the size text of its width and depth.
#pragma once

#include "host/db/fwd.h"

#include <string>

namespace seikilist {

struct OutletValues {
    std::wstring room;           // S966
    std::wstring use;            // the outlet's use (its route's S303, else its own, else "-")
    std::wstring airflow;        // S100, m3/h
    std::wstring width;          // SSL0, width or diameter in mm
    std::wstring depth;          // SSW0, mm
    std::wstring remarks;        // S315
    std::wstring kindCode;       // S060: supply or return
    std::wstring designation;    // S001
    std::wstring grade;  // S002
};

// Empty, "-" or the full-width "－".
bool IsUnset(const std::wstring& text);

// Empty when width is unset; else width cut before its first "." and, when depth cut so is set,
// "x" and that depth: "300.0" and "150" give "300x150", "300" and "-" give "300".
std::wstring SizeText(const std::wstring& width, const std::wstring& depth);

// The outlet's attributes from its KX_ATTR record (empty when absent); the use is its own S303.
OutletValues ReadOutletValues(host::ObjectId outlet);

}  // namespace seikilist
