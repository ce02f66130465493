// A canvas's picture read a row at a time without a buffer of the whole picture: a plot page of
// tens of millions of pixels is drawn a band of rows at a time, each band's buffer freed before
// the next is drawn. The rows are those ReadRenderedRow gives, pixel for pixel.
#pragma once

#include "host/export.h"
#include "host/ui/image.h"

#include <cstddef>
#include <memory>
#include <span>

namespace host {

class Canvas;

namespace detail {
class CanvasRenderer;
}

class HOST_API RenderedRows {
public:
    // About the bytes of one band's buffer by default: a few bands to an A3 page at 400 dpi.
    static constexpr std::size_t kBandBytes = 16u << 20;

    // The canvas must outlive the reader and record nothing while it is read. A canvas already
    // rendered whole is read from its own picture, nothing drawn again.
    explicit RenderedRows(const Canvas& canvas, std::size_t bandBytes = kBandBytes);
    ~RenderedRows();
    RenderedRows(const RenderedRows&) = delete;
    RenderedRows& operator=(const RenderedRows&) = delete;

    // How many rows a band holds (at least one).
    int BandRows() const { return m_bandRows; }

    // Copies row y (from the top) into row, Size().cx pixels long. Rows read top-down draw each
    // band once; a row outside the band held draws its band. False for a row outside the picture,
    // a row of another width or a band that could not be drawn.
    bool Read(int y, std::span<Rgba> row);

private:
    const Canvas& m_canvas;
    int m_bandRows = 1;
    int m_top = 0;
    std::unique_ptr<detail::CanvasRenderer> m_band;
};

}  // namespace host
