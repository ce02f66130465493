// The drawing viewer: loading, placing and painting one previewed file.
#include "host/editor/drawing_viewer.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/painting.h"
#include "host/ui/transcript.h"

#include <optional>
#include <system_error>

namespace host {

namespace {

constexpr Rgb kViewerBackground{255, 255, 255};
constexpr Rgb kPlaceholderFill{224, 224, 224};
constexpr Rgb kPlaceholderText{64, 64, 64};

bool IsDrawingName(const std::filesystem::path& file)
{
    const std::wstring extension = file.extension().wstring();
    return EqualCaseless(extension, L".dxf") || EqualCaseless(extension, L".dwg");
}

void Record(const std::wstring& line)
{
    Transcript::Get().AddLine(L"viewer: " + line);
}

}  // namespace

struct DrawingViewer::Impl {
    std::filesystem::path shown;
    std::optional<Database> drawing;
};

DrawingViewer::DrawingViewer() : m_impl(std::make_unique<Impl>()) {}

DrawingViewer::~DrawingViewer() = default;

bool DrawingViewer::CreateChild(WindowHandle parent)
{
    const bool made = Create({.className = std::wstring(kStaticClass),
                              .style = style::kChild,
                              .rect = {0, 0, 0, 0},
                              .parent = parent});
    Record(made ? L"created" : L"cannot be created");
    return made;
}

bool DrawingViewer::Load(const std::filesystem::path& file)
{
    Unload();
    const std::wstring name = PathToText(file.filename());
    std::error_code missing;
    bool shown = false;
    if (IsDrawingName(file)) {
        if (Result<dxf::ReadOutcome> read = dxf::Read(file)) {
            m_impl->drawing.emplace(std::move(read->db));
            shown = true;
        }
    } else {
        shown = std::filesystem::is_regular_file(file, missing);
    }
    if (shown)
        m_impl->shown = file;
    Record(L"load " + name + (shown ? L" -> ok" : L" -> cannot be shown"));
    if (Handle().Exists())
        Handle().Invalidate();
    return shown;
}

void DrawingViewer::Unload()
{
    m_impl->shown.clear();
    m_impl->drawing.reset();
}

WindowHandle DrawingViewer::ChildWindow() const
{
    return Handle();
}

void DrawingViewer::Move(int left, int top, int width, int height)
{
    Record(Format(L"move %d,%d %dx%d", left, top, width, height));
    (void)Handle().Place({left, top, left + width, top + height});
}

void DrawingViewer::Redraw()
{
    Record(L"redraw");
    Handle().Invalidate();
    Handle().PaintNow();
}

const std::filesystem::path& DrawingViewer::ShownFile() const
{
    return m_impl->shown;
}

bool DrawingViewer::ShowsDrawing() const
{
    return m_impl->drawing.has_value();
}

void DrawingViewer::Paint(const Message& m)
{
    PaintScope scope(m);
    Canvas& canvas = scope.Target();
    const RectPx client = Handle().ClientRect();
    canvas.FillSolid(client, kViewerBackground);
    if (m_impl->shown.empty() || client.Width() <= 0 || client.Height() <= 0)
        return;
    if (!m_impl->drawing) {
        RectPx label = client;
        canvas.FillSolid(client, kPlaceholderFill);
        (void)canvas.SetTextRgb(kPlaceholderText);
        (void)canvas.SetBackTransparent(true);
        (void)canvas.DrawTextIn(label, PathToText(m_impl->shown.filename()),
                                text_flag::kCenter | text_flag::kVCenter | text_flag::kSingleLine |
                                    text_flag::kNoPrefix);
        return;
    }
    const Database& db = *m_impl->drawing;
    auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
    if (!space)
        return;
    const ObjectIdList ids = space->EntityIds();
    const Extents2d window = FitWindow(DrawnExtents(db, ids));
    if (!window.IsValid())
        return;
    PaintEntities(db, ids, canvas, WindowToPixel(window, client.Size()), kViewerBackground);
}

LResult DrawingViewer::OnMessage(Message& m)
{
    if (m.id == msg::kPaint) {
        Paint(m);
        return 0;
    }
    return Default(m);
}

}  // namespace host
