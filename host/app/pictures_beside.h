// One picture of several side by side or stacked: a job's dialog as it was shown beside the
// drawing after its OK, so that the job's own picture shows both what was chosen and what it made.
#pragma once

#include "host/base/result.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace host {

// White between two pictures side by side, in pixels.
inline constexpr int kPicturesBesideGapPx = 24;

// Left to right, top-aligned (a dialog beside the drawing), or top to bottom, left-aligned (a
// bar above it).
enum class PictureArrangement { Beside, Stacked };

// Writes file: the pictures of sources in order, arranged so on white with kPicturesBesideGapPx
// between them (transparent pixels over white). The file is written through
// a temporary file, so an older one survives a failure. Returns the bytes written; an error names
// the source that cannot be read, or the file.
Result<std::size_t> WritePicturesBeside(const std::vector<std::filesystem::path>& sources,
                                        PictureArrangement arrangement,
                                        const std::filesystem::path& file);

}  // namespace host
