// The part drawings of a folder tree the gallery places: each ".dxf" or ".kxf" whose name holds a
// hyphen and whose attribute table (the name up to the last hyphen, ".csv") lies beside it, with
// the two-character view code after that hyphen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kxtool {

struct GalleryCandidate {
    std::filesystem::path drawing;
    std::filesystem::path table;
    std::wstring view;  // the two characters after the last hyphen
};

// Depth first, each folder's entries in name order; an unreadable folder gives nothing.
std::vector<GalleryCandidate> GalleryCandidates(const std::filesystem::path& folder);

}  // namespace kxtool
