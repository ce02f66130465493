// The recording canvas: drawing state, the recording, clipping and blits. Rendering is in
// canvas_render.cpp, text layout in detail/text_layout.cpp.
#include "host/ui/canvas.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/ui/detail/canvas_render.h"
#include "host/ui/detail/text_layout.h"

#include <algorithm>
#include <cmath>

namespace host {

// Named, not anonymous: Canvas::Impl holds it, and an anonymous type in a member would give the
// class internal linkage parts.
namespace canvas_state {

// Records drawing calls as a list of DrawOp values and turns that list into pixels, PNG or SVG
// when asked. Setters change the current DrawState, and Canvas::Record copies it into each new op,
// so later changes leave earlier ops alone. Pixel output goes through Canvas::Rendered, which
// draws the ops not yet drawn on a cached renderer, while RenderBand and WriteSvg go through the
// whole list. The cache relies on ops being appended and not altered once their drawing call has
// returned. PushState and PopState save and restore whole DrawState copies.
struct DrawState {
    Pen pen{kPenSolid, 1, {0, 0, 0}};
    Brush brush = SolidBrush({255, 255, 255});
    Font font;
    Rgb textRgb{0, 0, 0};
    Rgb backRgb{255, 255, 255};
    bool backTransparent = false;
    unsigned textAlign = text_align::kLeft | text_align::kTop;
    std::vector<RectPx> clip;  // disjoint boxes
    PointPx current{};
};

}  // namespace canvas_state

using canvas_state::DrawState;

namespace {

// a minus b as up to four disjoint boxes.
void AppendDifference(const RectPx& a, const RectPx& b, std::vector<RectPx>& out)
{
    // Without overlap a is kept whole; when b covers a, all four pieces are empty and nothing is
    // added.
    const RectPx common = IntersectionOf(a, b);
    if (common.IsEmpty()) {
        out.push_back(a);
        return;
    }
    // The pieces above and below take a's full width, and the side pieces only the rows in common,
    // so no pixel is in two of them. Taking {2, 3, 5, 6} from {0, 0, 10, 10} gives {0, 0, 10, 3},
    // {0, 6, 10, 10}, {0, 3, 2, 6} and {5, 3, 10, 6}: 91 pixels, which is 100 less 9.
    const RectPx pieces[] = {
        {a.left, a.top, a.right, common.top},                // above
        {a.left, common.bottom, a.right, a.bottom},          // below
        {a.left, common.top, common.left, common.bottom},    // left
        {common.right, common.top, a.right, common.bottom},  // right
    };
    for (const RectPx& piece : pieces)
        if (!piece.IsEmpty())
            out.push_back(piece);
}

constexpr unsigned kPartMask = 0xFF;

bool IsKnownPart(unsigned kind, unsigned state)
{
    // The low byte names the part; the bits above it are state flags and do not affect the answer.
    const unsigned which = state & kPartMask;
    if (kind == part::kButton)
        return which == part::kButtonCheck || which == part::kButtonRadio ||
               which == part::kButtonPush;
    if (kind == part::kScroll)
        return which <= part::kScrollRight || which == part::kScrollCombo;
    return false;
}

}  // namespace

// ops grows at the end and is not trimmed, not even by PopState, which is what lets renderedCount
// say how far the renderer has got. The two cache members are mutable because the const output
// methods bring them up to date.
struct Canvas::Impl {
    SizePx size;
    Rgb background;
    DrawState state;
    std::vector<DrawState> saved;
    std::vector<DrawOp> ops;
    // Rendering cache: the ops drawn so far stay drawn, so only new ones are replayed.
    mutable std::unique_ptr<detail::CanvasRenderer> renderer;
    mutable std::size_t renderedCount = 0;

    RectPx Bounds() const { return {0, 0, size.cx, size.cy}; }
};

Canvas::Canvas(int widthPx, int heightPx, Rgb background) : m_impl(std::make_unique<Impl>())
{
    // The size has to be set before SetClip, which takes its bounds from it. The clip needs
    // setting because an empty list of boxes allows nothing, not everything; a canvas without area
    // keeps it empty.
    m_impl->size = {std::max(widthPx, 0), std::max(heightPx, 0)};
    m_impl->background = background;
    SetClip(nullptr);
}

// Defaulted here, where Impl is complete, because the header only declares it. A moved-from canvas
// has no Impl, so it may be destroyed or assigned to but not drawn on.
Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

SizePx Canvas::Size() const
{
    return m_impl->size;
}
RectPx Canvas::Bounds() const
{
    return m_impl->Bounds();
}

// Returning the old tool lets a caller put it back with a second Use. The change reaches only ops
// recorded afterwards.
Pen Canvas::Use(const Pen& pen)
{
    return std::exchange(m_impl->state.pen, pen);
}
Brush Canvas::Use(const Brush& brush)
{
    return std::exchange(m_impl->state.brush, brush);
}
Font Canvas::Use(const Font& font)
{
    return std::exchange(m_impl->state.font, font);
}
const Pen& Canvas::CurrentPen() const
{
    return m_impl->state.pen;
}
const Brush& Canvas::CurrentBrush() const
{
    return m_impl->state.brush;
}
const Font& Canvas::CurrentFont() const
{
    return m_impl->state.font;
}
Rgb Canvas::SetTextRgb(Rgb color)
{
    return std::exchange(m_impl->state.textRgb, color);
}
Rgb Canvas::SetBackRgb(Rgb color)
{
    return std::exchange(m_impl->state.backRgb, color);
}
bool Canvas::SetBackTransparent(bool transparent)
{
    return std::exchange(m_impl->state.backTransparent, transparent);
}
unsigned Canvas::SetTextAlign(unsigned align)
{
    return std::exchange(m_impl->state.textAlign, align);
}

int Canvas::PushState()
{
    // The state is copied and stays in effect, so drawing goes on unchanged. The new count doubles
    // as the level, which is why levels start at 1.
    m_impl->saved.push_back(m_impl->state);
    return static_cast<int>(m_impl->saved.size());
}

bool Canvas::PopState(int level)
{
    // Negative levels count back from the last saved state.
    const int count = static_cast<int>(m_impl->saved.size());
    // With three states saved, -1 gives index 2, the newest, and level 1 gives index 0, the
    // oldest. Level 4 or -4 falls outside and is refused.
    const int index = level < 0 ? count + level : level - 1;
    if (level == 0 || index < 0 || index >= count)
        return false;
    m_impl->state = m_impl->saved[static_cast<std::size_t>(index)];
    // Drops the restored state along with the later ones, so one level can be popped once. Ops
    // already recorded are not undone.
    m_impl->saved.resize(static_cast<std::size_t>(index));
    return true;
}

// Appends an op holding the current tools, colours, alignment and clip, for the caller to fill in
// with its geometry. The reference points into the ops vector, so it is good only until the next
// Record, which may move the elements.
DrawOp& Canvas::Record(DrawOpKind kind)
{
    const DrawState& s = m_impl->state;
    DrawOp& op = m_impl->ops.emplace_back();
    op.kind = kind;
    op.pen = s.pen;
    op.brush = s.brush;
    // Only text uses the font; a face name copied into each line and fill of a large drawing's
    // picture was most of what the paint allocated.
    if (kind == DrawOpKind::Text)
        op.font = s.font;
    op.textRgb = s.textRgb;
    op.backRgb = s.backRgb;
    op.backTransparent = s.backTransparent;
    op.textAlign = s.textAlign;
    op.clip = s.clip;
    return op;
}

void Canvas::DrawLine(PointPx from, PointPx to)
{
    Record(DrawOpKind::Line).points = {from, to};
}

PointPx Canvas::MoveCurrent(PointPx to)
{
    return std::exchange(m_impl->state.current, to);
}
PointPx Canvas::CurrentPoint() const
{
    return m_impl->state.current;
}

void Canvas::LineFromCurrent(PointPx to)
{
    // Drawn from the old current point before that point moves. As a line leaves out its last
    // pixel, a chain of calls paints each joint as the first pixel of the following line.
    DrawLine(m_impl->state.current, to);
    m_impl->state.current = to;
}

void Canvas::DrawPolyline(std::span<const PointPx> points)
{
    Record(DrawOpKind::Polyline).points.assign(points.begin(), points.end());
}

void Canvas::DrawPolygon(std::span<const PointPx> points)
{
    Record(DrawOpKind::Polygon).points.assign(points.begin(), points.end());
}

void Canvas::DrawRect(const RectPx& rect)
{
    Record(DrawOpKind::Rect).rect = rect;
}

void Canvas::DrawRoundRect(const RectPx& rect, SizePx corner)
{
    DrawOp& op = Record(DrawOpKind::RoundRect);
    op.rect = rect;
    op.corner = corner;
}

void Canvas::DrawOval(const RectPx& box)
{
    Record(DrawOpKind::Oval).rect = box;
}

void Canvas::DrawArc(const RectPx& box, PointPx from, PointPx to)
{
    DrawOp& op = Record(DrawOpKind::Arc);
    op.rect = box;
    op.points = {from, to};
}

void Canvas::FillBox(const RectPx& rect, const Brush& brush)
{
    DrawOp& op = Record(DrawOpKind::FillBox);
    op.rect = rect;
    // Replaces the current brush that Record copied; the canvas's own brush stays selected, so
    // callers need not restore anything.
    op.brush = brush;
}

void Canvas::FillSolid(const RectPx& rect, Rgb color)
{
    FillBox(rect, SolidBrush(color));
}

void Canvas::FrameBox(const RectPx& rect, const Brush& brush)
{
    DrawOp& op = Record(DrawOpKind::FrameBox);
    op.rect = rect;
    op.brush = brush;
}

void Canvas::DrawFocusBox(const RectPx& rect)
{
    Record(DrawOpKind::FocusBox).rect = rect;
}

// Each of the outer and inner borders counts as one pixel of width, whether raised or sunken.
bool Canvas::DrawEdgeFrame(RectPx& rect, unsigned edges, unsigned flags)
{
    const bool outer = edges & (edge::kRaisedOuter | edge::kSunkenOuter);
    const bool inner = edges & (edge::kRaisedInner | edge::kSunkenInner);
    if (!outer && !inner)
        return false;
    DrawOp& op = Record(DrawOpKind::EdgeFrame);
    // Copied before the adjustment below, so the op keeps the full box while the caller gets the
    // inside. With both borders, kAdjust and all four side flags, {0, 0, 20, 10} comes back as {2,
    // 2, 18, 8}.
    op.rect = rect;
    op.code = edges;
    op.flags = flags;
    if (flags & edge::kAdjust) {
        const int width = (outer ? 1 : 0) + (inner ? 1 : 0);
        if (flags & edge::kLeft)
            rect.left += width;
        if (flags & edge::kTop)
            rect.top += width;
        if (flags & edge::kRight)
            rect.right -= width;
        if (flags & edge::kBottom)
            rect.bottom -= width;
    }
    return true;
}

void Canvas::Draw3dFrame(const RectPx& rect, Rgb topLeft, Rgb bottomRight)
{
    DrawOp& op = Record(DrawOpKind::Frame3d);
    op.rect = rect;
    op.colors[0] = topLeft;
    op.colors[1] = bottomRight;
}

bool Canvas::DrawControlPart(const RectPx& rect, unsigned kind, unsigned state)
{
    // Checked before Record, because an op once appended would stay in the recording.
    if (!IsKnownPart(kind, state))
        return false;
    DrawOp& op = Record(DrawOpKind::ControlPart);
    op.rect = rect;
    op.code = kind;
    op.flags = state;
    return true;
}

void Canvas::DrawTextAt(PointPx at, std::wstring_view text)
{
    DrawTextAt(at, text, 1.0);
}

void Canvas::DrawTextAt(PointPx at, std::wstring_view text, double scaleX)
{
    // Laid out at record time with the font and alignment now in effect, so the recorded cells can
    // be read without rendering.
    detail::TextLayout layout =
        detail::LayoutTextAt(m_impl->state.font, at, m_impl->state.textAlign, text);
    DrawOp& op = Record(DrawOpKind::Text);
    // 0 marks text placed at a point; DrawTextIn records 1 for text laid out in a box.
    op.code = 0;
    op.text = std::wstring(text);
    op.anchor = at;
    // A scale that is zero, negative, infinite or not a number falls back to 1.
    op.scaleX = std::isfinite(scaleX) && scaleX > 0.0 ? scaleX : 1.0;
    // Read before the runs are moved away on the next line. It takes the first run
    // unconditionally, so the layout has to hold at least one.
    op.rect = layout.runs.front().cell;
    op.runs = std::move(layout.runs);
}

int Canvas::DrawTextIn(RectPx& rect, std::wstring_view text, unsigned flags)
{
    detail::TextLayout layout = detail::LayoutTextIn(m_impl->state.font, rect, text, flags);
    // Measuring returns before Record, so it leaves no op behind. Only the right and bottom edges
    // change; left and top stay as the caller gave them.
    if (flags & text_flag::kCalcRect) {
        rect.right = rect.left + layout.widthPx;
        rect.bottom = rect.top + layout.heightPx;
        return layout.heightPx;
    }
    DrawOp& op = Record(DrawOpKind::Text);
    op.code = 1;
    op.text = std::wstring(text);
    op.rect = rect;
    op.flags = flags;
    op.clipToRect = !(flags & text_flag::kNoClip);
    op.runs = std::move(layout.runs);
    // This may differ from layout.heightPx, since the answer for bottom or centred text counts
    // from rect.top.
    return layout.returnedPx;
}

SizePx Canvas::MeasureText(std::wstring_view text) const
{
    // The height comes from the font and not from the text, so an empty string still measures one
    // cell high.
    return {MeasureTextWidth(m_impl->state.font, text), MeasureFont(m_impl->state.font).heightPx};
}

FontMetricsPx Canvas::CurrentFontMetrics() const
{
    return MeasureFont(m_impl->state.font);
}

// The common path of Blit, StretchBlit and BlitKeyed; key is null unless a colour is to be left
// out. The checks come first, so a refused copy renders and records nothing.
bool Canvas::RecordBlit(const RectPx& dest, const Canvas& source, const RectPx& from,
                        const Rgb* key, unsigned rop)
{
    if (rop != kRopSourceCopy) {
        LogLine(L"Canvas: raster operation " + std::to_wstring(rop) +
                L" is not supported; only a plain copy is");
        return false;
    }
    // The copy holds the source pixels; a box far larger than any canvas is a caller's mistake.
    constexpr long long kMaxBlitPixels = 64LL * 1024 * 1024;
    // The clamp keeps two negative sides from multiplying into a large positive area, and long
    // long keeps the product from overflowing: 70000 by 70000 is 4.9 billion. A box of 8192 by
    // 8192 is exactly at the limit and passes.
    if (static_cast<long long>(std::max(from.Width(), 0)) * std::max(from.Height(), 0) >
        kMaxBlitPixels) {
        LogLine(L"Canvas: blit source box of " + std::to_wstring(from.Width()) + L"x" +
                std::to_wstring(from.Height()) + L" pixels is too large");
        return false;
    }
    // Taken before Record, because source may be this canvas: an op appended first would be
    // rendered half filled and counted as drawn. The op shares these pixels, so later drawing on
    // source does not change them.
    auto pixels = std::make_shared<Bitmap>(source.RenderToBitmap().Crop(from));
    if (key != nullptr)
        for (Rgba& p : pixels->Pixels())
            if (p.r == key->r && p.g == key->g && p.b == key->b)
                p.a = 0;
    DrawOp& op = Record(DrawOpKind::Blit);
    op.rect = dest;
    op.image = std::move(pixels);
    // Stays in the source canvas's coordinates, although image holds just the cropped pixels.
    op.sourceRect = from;
    op.rop = rop;
    op.keyed = key != nullptr;
    if (key != nullptr)
        op.key = *key;
    return true;
}

bool Canvas::Blit(const RectPx& dest, const Canvas& source, PointPx from, unsigned rop)
{
    // The source box takes its size from dest, so this copy is not scaled.
    return RecordBlit(dest, source, MakeRectPx(from, dest.Size()), nullptr, rop);
}

bool Canvas::StretchBlit(const RectPx& dest, const Canvas& source, const RectPx& from, unsigned rop)
{
    return RecordBlit(dest, source, from, nullptr, rop);
}

bool Canvas::BlitKeyed(const RectPx& dest, const Canvas& source, const RectPx& from, Rgb key)
{
    return RecordBlit(dest, source, from, &key, kRopSourceCopy);
}

void Canvas::DrawBitmap(PointPx at, const Bitmap& image)
{
    DrawBitmap(MakeRectPx(at, image.Size()), image);
}

void Canvas::DrawBitmap(const RectPx& dest, const Bitmap& image)
{
    DrawOp& op = Record(DrawOpKind::Blit);
    op.rect = dest;
    // The op owns a copy, so the caller may change or drop the image after the call.
    op.image = std::make_shared<const Bitmap>(image);
    op.sourceRect = {0, 0, image.Width(), image.Height()};
}

void Canvas::SetClip(const RectPx* rect)
{
    std::vector<RectPx>& clip = m_impl->state.clip;
    clip.clear();
    // Replaces the old clip instead of narrowing it, so it also undoes earlier ExcludeClip calls.
    // A box wholly outside the canvas leaves the list empty, and nothing is allowed.
    const RectPx allowed = rect != nullptr ? IntersectionOf(*rect, Bounds()) : Bounds();
    if (!allowed.IsEmpty())
        clip.push_back(allowed);
}

void Canvas::ExcludeClip(const RectPx& rect)
{
    std::vector<RectPx> remaining;
    // Each box is cut on its own, so the pieces stay disjoint. A box can turn into four, so
    // repeated exclusions lengthen the list that Record copies into each op.
    for (const RectPx& box : m_impl->state.clip)
        AppendDifference(box, rect, remaining);
    m_impl->state.clip = std::move(remaining);
}

// The box may include excluded areas: cutting a hole in the middle of the canvas leaves it at the
// full canvas size.
RectPx Canvas::ClipBox() const
{
    RectPx box{};
    for (const RectPx& piece : m_impl->state.clip)
        box = Union(box, piece);
    return box;
}

int Canvas::DeviceCap(int index) const
{
    switch (index) {
        case device_cap::kPixelsPerInchX:
        case device_cap::kPixelsPerInchY:
            return 96;
        case device_cap::kWidthPx:
            return m_impl->size.cx;
        case device_cap::kHeightPx:
            return m_impl->size.cy;
        case device_cap::kBitsPerPixel:
            return 32;
        case device_cap::kPlanes:
            return 1;
        default:
            return 0;
    }
}

const std::vector<DrawOp>& Canvas::Recording() const
{
    // This is the live list and not a copy; drawing again may move its elements, so references to
    // single ops should not be kept across a drawing call.
    return m_impl->ops;
}

// Makes the renderer on first use, then draws the ops from renderedCount on: with 100 drawn and
// 103 recorded, just the last three. Although const, it writes to the cache without a lock, so
// calls on one canvas must not overlap.
const detail::CanvasRenderer& Canvas::Rendered() const
{
    if (!m_impl->renderer)
        m_impl->renderer =
            std::make_unique<detail::CanvasRenderer>(m_impl->size, m_impl->background);
    for (; m_impl->renderedCount < m_impl->ops.size(); ++m_impl->renderedCount)
        m_impl->renderer->Draw(m_impl->ops[m_impl->renderedCount]);
    return *m_impl->renderer;
}

const detail::CanvasRenderer* Canvas::FullyRendered() const
{
    // Asks without doing any work: a single op added since the last render makes the answer null.
    if (!m_impl->renderer || m_impl->renderedCount != m_impl->ops.size())
        return nullptr;
    return m_impl->renderer.get();
}

std::unique_ptr<detail::CanvasRenderer> Canvas::RenderBand(int top, int rows) const
{
    auto band = std::make_unique<detail::CanvasRenderer>(SizePx{m_impl->size.cx, rows},
                                                         m_impl->background, top);
    // Goes through the whole recording for each band, so the cost grows with the number of bands
    // times the number of ops. The cached renderer and its count are not touched.
    for (const DrawOp& op : m_impl->ops)
        band->Draw(op);
    return band;
}

Bitmap Canvas::RenderToBitmap() const
{
    return Rendered().Snapshot();
}

bool Canvas::ReadRenderedRow(int y, std::span<Rgba> row) const
{
    return Rendered().ReadRow(y, row);
}

Result<std::size_t> Canvas::WriteSvg(const std::wstring& path) const
{
    // Built from the ops and not from rendered pixels, and finished before the file is begun, so a
    // failure here touches no file.
    const std::optional<std::string> svg =
        detail::RenderSvg(m_impl->size, m_impl->background, m_impl->ops);
    if (!svg)
        return Error{Status::WriteFailed, path + L": the canvas (" +
                                              std::to_wstring(m_impl->size.cx) + L"x" +
                                              std::to_wstring(m_impl->size.cy) +
                                              L" pixels) could not be rendered"};
    AtomicFile file;
    Status status = file.Begin(ToPath(path));
    // Each step runs only if the one before succeeded, and Commit comes last, so a partly written
    // file is not put in place. The first failure is the one reported.
    if (Succeeded(status))
        status = file.Write(std::string_view(*svg));
    if (Succeeded(status))
        status = file.Commit();
    if (!Succeeded(status))
        return Error{status, file.LastMessage()};
    return svg->size();
}

Result<std::size_t> Canvas::WritePng(const std::wstring& path) const
{
    // Encoded from the rendered surface itself: a picture of a few million pixels is not copied
    // into a bitmap first.
    auto png = Rendered().EncodePng();
    // InvalidInput is turned into WriteFailed with the canvas size in the message, as the caller
    // passed a path and no image data. Other errors keep their status and gain the path.
    if (!png && png.error().status == Status::InvalidInput)
        return Error{Status::WriteFailed, path + L": the canvas is empty (" +
                                              std::to_wstring(m_impl->size.cx) + L"x" +
                                              std::to_wstring(m_impl->size.cy) +
                                              L" pixels) or could not be rendered"};
    if (!png)
        return Error{png.error().status, path + L": " + png.error().message};
    AtomicFile file;
    Status status = file.Begin(ToPath(path));
    if (Succeeded(status))
        status = file.Write(std::span<const std::byte>(*png));
    if (Succeeded(status))
        status = file.Commit();
    if (!Succeeded(status))
        return Error{status, file.LastMessage()};
    return png->size();
}

// Turns the Result into a logged yes or no; callers that need the reason or the byte count use
// WriteSvg.
bool Canvas::SaveSvg(const std::wstring& path) const
{
    auto written = WriteSvg(path);
    if (!written)
        LogLine(L"cannot write the picture: " + written.error().message);
    return written.HasValue();
}

bool Canvas::SavePng(const std::wstring& path) const
{
    auto written = WritePng(path);
    if (!written)
        LogLine(L"cannot write the picture: " + written.error().message);
    return written.HasValue();
}

}  // namespace host
