/*
 * Serves single rows either from the canvas's finished picture, when it has one, or from one band
 * held in memory. A row outside that band replaces it, so jumping back and forth between bands
 * redraws them each time.
 */
#include "host/ui/rendered_rows.h"

#include "host/ui/canvas.h"
#include "host/ui/detail/canvas_render.h"

#include <algorithm>

namespace host {

RenderedRows::RenderedRows(const Canvas& canvas, std::size_t bandBytes) : m_canvas(canvas)
{
    const std::size_t rowBytes =
        std::max<std::size_t>(1, static_cast<std::size_t>(canvas.Size().cx) * 4);
    // At the default 16 MiB, a width of 4000 takes 16000 bytes a row and gives 1048 rows.
    const std::size_t rows = std::max<std::size_t>(1, bandBytes / rowBytes);
    m_bandRows = static_cast<int>(std::min<std::size_t>(rows, std::max(canvas.Size().cy, 1)));
}

RenderedRows::~RenderedRows() = default;

bool RenderedRows::Read(int y, std::span<Rgba> row)
{
    const SizePx size = m_canvas.Size();
    if (y < 0 || y >= size.cy)
        return false;
    if (const detail::CanvasRenderer* whole = m_canvas.FullyRendered())
        return whole->ReadRow(y, row);
    if (!m_band || y < m_top || y >= m_top + m_bandRows) {
        m_band.reset();  // freed before the next band is drawn
        // Bands start at multiples of m_bandRows: with 1048 rows, y = 2500 gives 2096.
        m_top = y - y % m_bandRows;
        m_band = m_canvas.RenderBand(m_top, std::min(m_bandRows, size.cy - m_top));
    }
    return m_band->IsValid() && m_band->ReadRow(y - m_top, row);
}

}  // namespace host
