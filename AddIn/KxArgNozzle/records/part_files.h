// Where a nozzle's part drawing lies in the parts library: the part folder and file-name prefix a
// part definition's SDNM names, the part file of a size and part code (the figure file ".kxf",
// else the drawing ".dxf"), and the sizes a part folder offers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kxnozzle {

// A part drawing's place below the route parts index: "配管\ノズル\" and "NZ-".
struct PartLocation {
    std::wstring folder;  // up to and including the last "\"; empty for a bare prefix
    std::wstring prefix;
};

// The location an SDNM entry names: the text after its first "|" (the whole entry without one),
// "/" turned into "\", cut after its last "\".
PartLocation PartLocationOfSdnm(const std::wstring& sdnm);

// "<folder><prefix><size>x<size>-<code>.kxf"
std::wstring PartFileName(const PartLocation& location, const std::wstring& size,
                          const std::wstring& partCode);

// The part file below the route parts index: the ".kxf" name when that file exists, else the
// same name ending ".dxf".
std::wstring PartFilePath(const std::wstring& routeIndex, const PartLocation& location,
                          const std::wstring& size, const std::wstring& partCode);

// The sizes the part folder offers: the text between the first "-" and the first "x" of each
// name holding the prefix and "-01", the drawings ("*.dxf", names sorted caselessly) first, then
// the figure files ("*.kxf", sorted so) with the sizes not yet listed.
std::vector<std::wstring> OfferedSizes(const std::filesystem::path& partFolder,
                                       const std::wstring& prefix);

}  // namespace kxnozzle
