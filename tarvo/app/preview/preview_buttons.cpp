// The preview pane's buttons in the design manager: the single/double-line toggle, the
// picture/figure toggle and the home button over the header band, the boxes the band draws for
// the toggles' states, and what each button does.
#include "tarvo/app/preview/preview_pane.h"

#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/routines/document_focus.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/image_list.h"
#include "host/ui/messages.h"

namespace tarvo::pipe::preview {
namespace {

constexpr unsigned kButtonStripId = 107;  // 20-pixel cells: 0 search, 1 home
constexpr host::Rgb kButtonStripMask{192, 192, 192};
constexpr int kButtonStripCellPx = 20;
constexpr int kHomeCell = 1;
constexpr int kStateBoxMarginPx = 42;
constexpr int kPictureBoxWidthPx = 45;

// The host numbers of the rows that get the toggles, and those that get the picture toggle too.
bool HasLineToggle(int number)
{
    return (number >= 0 && number <= 4) || number == 7 || number == 8;
}
bool HasPictureToggle(int number)
{
    return number == 0 || number == 1 || number == 3;
}

std::unique_ptr<host::Button> MakeToggle(host::WindowHandle pane, int id,
                                         const wchar_t* tooltip)
{
    auto button = std::make_unique<host::Button>();
    if (!button->Create({.className = L"Button",
                         .text = L"",
                         .style = host::style::kChild | host::style::kVisible |
                                  host::style::kButtonAutoCheckBox,
                         .parent = pane,
                         .id = id}))
        return nullptr;
    button->SetCheck(host::kChecked);
    (void)tooltip;  // the design manager's tooltip control shows it
    return button;
}

// One state box of the header band: face colour, a 3D frame and its text, vertically centred
// one pixel low.
void DrawStateBox(host::Canvas& canvas, host::RectPx box, const wchar_t* text)
{
    canvas.FillSolid(box, host::classic_color::kFace);
    host::RectPx frame = box;
    (void)canvas.DrawEdgeFrame(frame, host::edge::kRaisedInner, host::edge::kRect);
    host::RectPx line{box.left, box.top + 1, box.right, box.bottom + 1};
    (void)canvas.DrawTextIn(line, text,
                            host::text_flag::kVCenter | host::text_flag::kSingleLine |
                                host::text_flag::kNoPrefix);
}

}  // namespace
}  // namespace tarvo::pipe::preview

using namespace tarvo::pipe::preview;

void CPreView::OnFirstShow()
{
    const CKFrameWnd* frame = Frame();
    if (frame == nullptr || !frame->IsTabLayout() || m_doubleLineButton)
        return;
    m_caption = L"   " + frame->GetTitle();
    const int number = HostNumber();
    if (!HasLineToggle(number))
        return;
    m_doubleLineButton = MakeToggle(Handle(), kDoubleLineButton, L"単複切替");
    if (HasPictureToggle(number))
        m_pictureButton = MakeToggle(Handle(), kPictureButton, L"表示切替");
    if (const auto strip = host::LoadModuleBitmap(host::CurrentResourceModule(), kButtonStripId)) {
        host::ImageList cells;
        if (cells.Create(kButtonStripCellPx, kButtonStripCellPx, host::image_list::kMask) &&
            cells.Add(*strip, kButtonStripMask) >= 0 && cells.Count() > kHomeCell) {
            auto home = std::make_unique<host::Button>();
            if (home->Create({.className = L"Button",
                              .style = host::style::kChild | host::style::kVisible |
                                       host::style::kButtonIcon,
                              .parent = Handle(),
                              .id = kHomeButton})) {
                (void)home->SetImage(cells.ExtractIcon(kHomeCell));
                m_homeButton = std::move(home);
            }
        }
    }
    OnSize();
}

void CPreView::LayoutButtons()
{
    const host::RectPx client = Handle().ClientRect();
    const int band = m_headerHeight;
    if (m_doubleLineButton)
        (void)m_doubleLineButton->Handle().Place(
            {client.right - band, client.top + 2, client.right - 4, client.top + band - 2});
    if (m_pictureButton)
        (void)m_pictureButton->Handle().Place({client.right - band - 60, client.top + 2,
                                               client.right - 64, client.top + band - 2});
    if (m_homeButton)
        (void)m_homeButton->Handle().Place({2, client.top + 1, 2 + band + 4, client.top + band});
}

void CPreView::DrawButtonStates(host::Canvas& canvas)
{
    if (!m_doubleLineButton)
        return;
    const host::RectPx client = Handle().ClientRect();
    const int buttonWidth = m_doubleLineButton->Handle().PlacedRect().Width();
    canvas.SetBackTransparent(true);
    host::RectPx box{client.right - buttonWidth - kStateBoxMarginPx, 0, client.right,
                     m_headerHeight};
    DrawStateBox(canvas, box,
                 m_doubleLineButton->Check() == host::kChecked ? L"  複線" : L"  単線");
    if (m_pictureButton) {
        const int right = box.left - m_pictureButton->Handle().PlacedRect().Width();
        box = {right - kPictureBoxWidthPx, 0, right, m_headerHeight};
        DrawStateBox(canvas, box,
                     m_pictureButton->Check() == host::kChecked ? L"  絵柄" : L"  図柄");
    }
    // Below the last box, as wide as it, a white area down to the pane's bottom.
    host::RectPx below{box.left, box.bottom, box.right, client.bottom};
    canvas.FillSolid(below, host::classic_color::kWindow);
    (void)canvas.DrawEdgeFrame(below, host::edge::kSunkenOuter, host::edge::kRect);
}

bool CPreView::PicturesShown() const
{
    return !m_pictureButton || m_pictureButton->Check() == host::kChecked;
}

void CPreView::OnButton(int id)
{
    switch (id) {
        case kDoubleLineButton:
            if (m_doubleLineButton)
                m_doubleLine = m_doubleLineButton->Check() == host::kChecked;
            OnShowFolder(m_currentFolder.c_str());
            Handle().Invalidate();
            tarvo::PostActivateToDocument();
            break;
        case kPictureButton:
            OnShowFolder(m_currentFolder.c_str());
            Handle().Invalidate();
            tarvo::PostActivateToDocument();
            break;
        case kHomeButton:
            if (CKFrameWnd* frame = Frame())
                frame->RefreshTree();
            tarvo::PostActivateToDocument();
            break;
        case kSearchButton:
            if (CKFrameWnd* frame = Frame())
                frame->ToggleFindBar(true);
            break;
        default:
            break;
    }
}
