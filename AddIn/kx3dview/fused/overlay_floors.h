// The floors below and above a floor drawing, named from its file name "<prefix>-<floor>F":
// B1F lies between B2F and 1F, 1F between B1F and 2F.
#pragma once

#include <optional>
#include <string>

namespace kx3d {

struct NeighbourFloors {
    std::wstring below;  // full paths, with the drawing's folder and extension
    std::wstring above;
};

// nullopt when the file name does not end with "F" or "f" or has no "-".
std::optional<NeighbourFloors> NeighbourFloorPaths(const std::wstring& path);

}  // namespace kx3d
