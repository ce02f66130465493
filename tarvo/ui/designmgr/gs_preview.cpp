// The drawing preview: reading the file into a database of its own, fitting its model space into
// the pane, the background menu, the registration button and the double click.
#include "tarvo/ui/designmgr/gs_preview.h"

#include "tarvo/ui/designmgr/drawing_pane_host.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/ui/aci_colors.h"
#include "host/dxf/drawing_preview.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/geom/matrix.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/dialogs.h"
#include "host/ui/image.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/palette_set.h"

#include <algorithm>

namespace gs_preview_local {

constexpr wchar_t kCaption[] = L"   プレビュー";
constexpr wchar_t kRegisterTip[] = L"複合図登録";
// A divisor for the window size: a value below 1 widens the window and leaves a margin round the
// drawing.
constexpr double kZoomFactor = 0.95;
// The host's drawing window background: what "the device's own colour" is here.
constexpr host::Rgb kDeviceBackground{0, 0, 0};

// Reads the setting afresh on each call, so a changed value takes effect at the next use unless
// the caller stored it.
std::wstring PreviewOption(const wchar_t* key)
{
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), L"ｵﾌﾟｼｮﾝ", key);
}

// Tests only the start of the value, because further words may follow, as in "ON,SELECT".
bool KeepsDeviceBackground()
{
    return PreviewOption(L"PVDWG_BKCOLOR").starts_with(L"ON");
}

// The model space's extents: the union of its entities' geometric extents; invalid when none
// has any.
host::Extents2d ModelSpaceExtents(const host::Database& db, host::ObjectIdList& ids)
{
    host::Extents2d box;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return box;
    ids = space->EntityIds();
    // An entity that cannot be opened or has no extents is left out of the union without failing
    // the whole. The z values are dropped because the preview works on the plane.
    for (const host::ObjectId id : ids) {
        auto entity = db.OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (auto extents = entity->GeomExtents())
            box.AddExtents(host::Extents2d({extents->Min().x, extents->Min().y},
                                           {extents->Max().x, extents->Max().y}));
    }
    return box;
}

// The window zoomed out about its centre by the factor (the content at 95 % of the pane).
host::Extents2d Zoomed(const host::Extents2d& box, double factor)
{
    // A box from (0, 0) to (190, 95) has half sizes 190 / 0.95 / 2 = 100 and 95 / 0.95 / 2 = 50.
    // About the centre (95, 47.5) the window runs from (-5, -2.5) to (195, 97.5).
    const double halfW = (box.Max().x - box.Min().x) / factor / 2;
    const double halfH = (box.Max().y - box.Min().y) / factor / 2;
    const double cx = (box.Min().x + box.Max().x) / 2;
    const double cy = (box.Min().y + box.Max().y) / 2;
    return host::Extents2d({cx - halfW, cy - halfH}, {cx + halfW, cy + halfH});
}

// The palette set the pane sits in; null outside one.
host::PaletteSet* HoldingPalette(const host::Window& pane)
{
    // The walk starts at the pane's parent and climbs to the top; windows that are not a palette
    // set are passed by, so the nearest one is returned.
    for (host::WindowHandle at = pane.Handle().Parent(); !at.IsNull(); at = at.Parent())
        if (auto* set = dynamic_cast<host::PaletteSet*>(host::Window::FromHandle(at)))
            return set;
    return nullptr;
}

// Compares pointers and never dereferences doc, so it can be asked about a document that has been
// closed since the pointer was stored.
bool IsOpen(const host::Document* doc)
{
    if (doc == nullptr)
        return false;
    const auto all = host::DocumentManager::Get().All();
    return std::find(all.begin(), all.end(), doc) != all.end();
}

// Hands out the pointer by reference, so the getter, the setter and the clearing on destruction
// all work on one slot. The slot does not own the view.
CGsPreView*& RegistrationSourceSlot()
{
    static CGsPreView* source = nullptr;  // main thread only; forgotten with its view
    return source;
}

}  // namespace gs_preview_local


CGsPreView* RegistrationSource()
{
    return gs_preview_local::RegistrationSourceSlot();
}

void SetRegistrationSource(CGsPreView* view)
{
    gs_preview_local::RegistrationSourceSlot() = view;
}

// The thumbnail option is read once, so a view keeps its mode for life, whereas the background
// option is read again whenever it is needed.
CGsPreView::CGsPreView()
    : m_thumbnailMode(host::EqualCaseless(gs_preview_local::PreviewOption(L"THUMBNAIL"), L"ON"))
{
}

// Clears the slot only when it names this view; another pane may have become the registration
// source in the meantime.
CGsPreView::~CGsPreView()
{
    if (gs_preview_local::RegistrationSourceSlot() == this)
        gs_preview_local::RegistrationSourceSlot() = nullptr;
}

// The search starts at index 1, so something must stand before the comma: "ON,SELECT" and
// "OFF,SELECT" offer the menu, ",SELECT" alone does not. The comparison is case-sensitive.
bool CGsPreView::OffersBackgroundMenu()
{
    const std::wstring option = gs_preview_local::PreviewOption(L"PVDWG_BKCOLOR");
    return option.size() > 1 && option.find(L",SELECT", 1) != std::wstring::npos;
}

// Thumbnail mode returns before m_graphicsMade is set, as it needs neither a document nor a size.
// Otherwise the size, background and current document are taken anew, so a colour picked from the
// menu gives way to the configured one. False means that the window does not exist.
bool CGsPreView::InitGraphics()
{
    if (m_thumbnailMode) {
        Handle().Invalidate();
        return true;
    }
    ReleaseGraphics();
    if (!Handle().Exists())
        return false;
    const host::SizePx client = Handle().ClientRect().Size();
    // The caption strip is not part of the drawing area; the maximum keeps the height from going
    // negative in a very low pane.
    m_graphicsSize = {client.cx, std::max(0, client.cy - kCaptionPx)};
    m_background = gs_preview_local::KeepsDeviceBackground() ? gs_preview_local::kDeviceBackground : host::Rgb{255, 255, 255};
    // Remembered so that ShowDrawing can tell when this document has been closed and set the
    // graphics up again.
    m_graphicsDocument = host::DocumentManager::Get().Current();
    m_graphicsMade = true;
    return true;
}

void CGsPreView::ReleaseGraphics()
{
    m_graphicsSize = {};
}

// Drops the drawing and its window but not m_path, which the callers set themselves.
void CGsPreView::Empty()
{
    m_drawing.reset();
    m_window = {};
    Handle().Invalidate();
}

// Returns -1 only when the file cannot be read. Zero also covers an empty path, thumbnail mode and
// a pane whose graphics could not be set up; in that last case m_path keeps its former value.
int CGsPreView::ShowDrawing(const std::wstring& path)
{
    if (m_thumbnailMode) {
        // Only the path is stored here; DrawContent reads the thumbnail when it paints.
        m_path = path;
        Handle().Invalidate();
        return 0;
    }
    if (!m_graphicsMade || !gs_preview_local::IsOpen(m_graphicsDocument)) {
        if (!InitGraphics())
            return 0;
    }
    m_path = path;
    if (path.empty()) {
        Empty();
        return 0;
    }
    // A ".dwg" is read through the DXF of its base name beside it; one alone cannot be read.
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    if (!read) {
        // Forgetting the path keeps a double click from placing a drawing that could not be read,
        // and a later reload from trying it again.
        m_path.clear();
        Empty();
        return -1;
    }
    host::ObjectIdList ids;
    // The extents must be taken before the database is moved into m_drawing on the next line.
    const host::Extents2d box = gs_preview_local::ModelSpaceExtents(read->db, ids);
    m_drawing.emplace(std::move(read->db));
    // A drawing without extents gets an invalid window, and DrawContent then paints the background
    // alone.
    m_window = box.IsValid() ? gs_preview_local::Zoomed(box, gs_preview_local::kZoomFactor) : host::Extents2d();
    Handle().Invalidate();
    return 0;
}

void CGsPreView::OnFirstShow()
{
    (void)InitGraphics();
    MakeRegisterButton();
}

// Does nothing once the button exists or when the owning frame offers no registration. The member
// is set only after Create succeeds, so a failed attempt leaves it null and a later call can try
// again.
void CGsPreView::MakeRegisterButton()
{
    const tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this);
    if (m_registerButton != nullptr || frame == nullptr || !frame->OffersRegistration())
        return;
    auto button = std::make_unique<host::Button>();
    // In a pane 200 pixels wide the button spans x 179 to 196 at the right end of the caption.
    // OnSize repeats these offsets, so both places must change together.
    const int width = Handle().ClientRect().Width();
    if (!button->Create({.className = L"Button",
                         .text = gs_preview_local::kRegisterTip,
                         .style = host::style::kChild | host::style::kVisible,
                         .rect = {width - 21, 1, width - 4, 18},
                         .parent = Handle(),
                         .id = kRegisterButtonId}))
        return;
    m_registerButton = std::move(button);
}

void CGsPreView::OnSize(host::SizePx client)
{
    // Empty sizes are ignored. The reload is posted, not called, so the drawing is read again only
    // after the size message has been handled.
    if (m_graphicsMade && client.cx > 0 && client.cy > 0) {
        m_graphicsSize = {client.cx, std::max(0, client.cy - kCaptionPx)};
        (void)host::Post(Handle(), kReloadMessage);
    }
    if (m_registerButton != nullptr)
        (void)m_registerButton->Handle().Place({client.cx - 21, 1, client.cx - 4, 18});
}

void CGsPreView::OnReload()
{
    if (!m_graphicsMade || m_thumbnailMode)
        return;
    // ShowDrawing reads the file again and fits it anew; with an empty m_path it just clears the
    // pane.
    if (host::DocumentManager::Get().Current() != nullptr) {
        (void)ShowDrawing(m_path);
        return;
    }
    // With no drawing open there is nothing to place into: the palette goes away.
    if (host::PaletteSet* set = gs_preview_local::HoldingPalette(*this))
        set->ShowBar(false);
}

void CGsPreView::OnDoubleClick()
{
    tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this);
    if (m_path.empty() || frame == nullptr)
        return;
    if (frame->DrawingHostKind() == tarvo::ui::DrawingPaneHost::Kind::CompositeDrawings) {
        // The choice is handed to the frame before the command is sent, because the command text
        // itself carries no path.
        frame->SetChosenDrawing(m_path);
        tarvo::ui::SendDrawingCommand(L"KX_DWG_DRAW");
    } else {
        (void)tarvo::ui::SendPlaceDrawing(m_path);
    }
}

// Returns false and leaves the colour alone for a value outside the four choices or when the
// colour dialog gives no index. ChooseBackground relies on this when the menu closes without a
// choice.
bool CGsPreView::ApplyBackground(int choice)
{
    host::Rgb colour;
    switch (choice) {
        case kWhite:
            colour = {255, 255, 255};
            break;
        case kBlack:
            colour = {0, 0, 0};
            break;
        case kCurrent:
            colour = gs_preview_local::kDeviceBackground;
            break;
        case kOther: {
            const std::optional<int> index = host::PickColorIndex(7, false);
            if (!index)
                return false;
            colour = host::AciToRgb(*index);
            break;
        }
        default:
            return false;
    }
    // Each mode has its own colour member; only m_background is reset by InitGraphics.
    if (m_thumbnailMode)
        m_thumbnailBackground = colour;
    else
        m_background = colour;  // colours 7 and 255 follow it: drawn dark on light, light on dark
    Handle().Invalidate();
    return true;
}

void CGsPreView::ChooseBackground(host::PointPx screen)
{
    if (!OffersBackgroundMenu())
        return;
    host::Menu menu;
    (void)menu.AddItem(kWhite, L"背景色（白）");
    (void)menu.AddItem(kBlack, L"背景色（黒）");
    (void)menu.AddItem(kCurrent, L"背景色（ｶﾚﾝﾄ）");
    (void)menu.AddItem(kOther, L"背景色（その他）");
    // With the return-command flag the choice comes back as the result, so it is applied here and
    // not in the kCommand case of OnMessage.
    const int choice =
        host::TrackPopup(menu, screen, Handle(), host::kTrackReturnCommand | host::kTrackRightButton);
    (void)ApplyBackground(choice);
}

void CGsPreView::DrawContent(host::Canvas& canvas)
{
    const host::SizePx client = Handle().ClientRect().Size();
    if (const tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this))
        frame->DrawPaneCaption(canvas, client.cx, gs_preview_local::kCaption, kCaptionPx, 0);
    else
        tarvo::ui::DrawDefaultPaneCaption(canvas, client.cx, gs_preview_local::kCaption, kCaptionPx, 0);
    // In a pane lower than the caption the maximum gives an area of zero height, which the check
    // further down turns into an early return.
    const host::RectPx area{0, kCaptionPx, client.cx, std::max(kCaptionPx, client.cy)};
    canvas.FillSolid(area, Background());
    if (m_thumbnailMode) {
        // DXF drawings carry no thumbnail: the fill alone shows.
        if (m_path.empty())
            return;
        auto stored = host::dxf::ReadDrawingPreview(host::PathArg(m_path).Resolve());
        // Two checks are needed: the file may fail to read, or it may read well but hold no
        // thumbnail. The file is opened on every paint in this mode.
        if (stored && *stored) {
            if (auto image = host::DecodeImage(**stored))
                canvas.DrawBitmap(area, *image);
        }
        return;
    }
    if (!m_drawing || !m_window.IsValid() || area.Height() <= 0)
        return;
    auto space = m_drawing->OpenForRead<host::BlockRecord>(m_drawing->ModelSpaceId());
    if (!space)
        return;
    const host::ObjectIdList ids = space->EntityIds();
    // WindowToPixel maps the window onto an area starting at y = 0; the translation then moves the
    // result down below the caption.
    const host::Matrix3d toPixel =
        host::Matrix3d::Translation({0, static_cast<double>(kCaptionPx), 0}) *
        host::WindowToPixel(m_window, {area.Width(), area.Height()});
    host::PaintEntities(*m_drawing, ids, canvas, toPixel, Background());
}

host::LResult CGsPreView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kSize:
            // The size message packs the client width into the low word of lParam and the height
            // into the high word. Breaking out, not returning, lets the base view handle it as
            // well.
            OnSize({static_cast<int>(host::LowWord(m.lParam)), static_cast<int>(host::HighWord(m.lParam))});
            break;
        case kReloadMessage:
            OnReload();
            return 0;
        case host::msg::kLeftButtonDoubleClick:
            OnDoubleClick();
            return 0;
        case host::msg::kContextMenu:
            ChooseBackground(host::PointFromLParam(m.lParam));
            return 0;
        case host::msg::kCommand:
            if (host::LowWord(m.wParam) == kRegisterButtonId) {
                // The source is recorded before the command goes out, so RegistrationSource()
                // already names this pane when the command runs.
                SetRegistrationSource(this);
                tarvo::ui::SendDrawingCommand(L"KX_REG_DWG");
                return 0;
            }
            break;
        case host::msg::kDestroy:
            if (gs_preview_local::RegistrationSourceSlot() == this)
                gs_preview_local::RegistrationSourceSlot() = nullptr;
            ReleaseGraphics();
            // With the flag off, later size or reload messages find no graphics and do nothing,
            // and ShowDrawing would have to run InitGraphics first, which fails without a window.
            m_graphicsMade = false;
            break;
        default:
            break;
    }
    return host::View::OnMessage(m);
}
