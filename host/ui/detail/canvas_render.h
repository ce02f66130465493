// Replays recorded drawing calls onto pixels. Kept apart from Canvas so canvas.h stays free of
// cairo and the renderer can be fed one call at a time.
#pragma once

#include "host/base/result.h"
#include "host/ui/draw_op.h"
#include "host/ui/image.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host::detail {

class CanvasRenderer {
public:
    // A renderer of the picture's rows top .. top + size.cy - 1: every call lands where it lands
    // on the whole picture, shifted up by top rows (a band of a picture too large to hold whole).
    // Rows are then numbered from the band's first.
    CanvasRenderer(SizePx size, Rgb background, int top = 0);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    bool IsValid() const;  // false when the surface could not be created (e.g. out of memory)
    void Draw(const DrawOp& op);
    Bitmap Snapshot() const;
    // Row y of Snapshot's bitmap, copied into row (one width long), without making that bitmap.
    // False for a row outside the picture or a failed surface.
    bool ReadRow(int y, std::span<Rgba> row) const;
    // The PNG of what is drawn so far, pixel for pixel Snapshot's, without making that bitmap.
    // An error for an empty or failed surface.
    Result<std::vector<std::byte>> EncodePng() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The recording as an SVG document of size pixels on background; nullopt when cairo fails. The
// same recording gives the same bytes every time.
std::optional<std::string> RenderSvg(SizePx size, Rgb background, std::span<const DrawOp> ops);

}  // namespace host::detail
