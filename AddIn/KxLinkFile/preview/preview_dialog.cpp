/*
 * Shows one picture in a frame that the dialog draws itself. OnInit loads the file and sets the
 * caption; after that OnMessage does the work, passing size changes to Layout and drawing the
 * frame through PreviewRect. The picture's place is computed anew at each drawing from the frame's
 * client area, so no scale is kept between sizes.
 */
#include "AddIn/KxLinkFile/preview/preview_dialog.h"

#include "host/base/format.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

namespace {

namespace previewIds = preview_ids;

constexpr int kButtonMargin = 5;
constexpr int kFrameWidthMargin = 10;
// What the frame's height leaves free of the client height; the close button lies in this space.
constexpr int kFrameHeightMargin = 98;

host::DialogTemplate PreviewTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = previewIds::kResource,
                           .caption = L"プレビュー",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kThickFrame,
                           .rectDlu = {0, 0, 345, 334}};
    t.items.push_back({previewIds::kFrame,
                       L"Static",
                       L"",
                       {3, 3, 342, 311},
                       kLabelOwnerDraw | kLabelSunken | kBorder});
    t.items.push_back({host::kIdCancel, L"Button", L"閉じる", {266, 316, 342, 330}, kTabStop});
    return t;
}

}  // namespace

// A picture of 800 x 400 in a frame of 400 x 300 has the ratios 0.5 and 0.75. The smaller, 0.5,
// gives 400 x 200 at {0, 50, 400, 250}; the larger would make it 600 wide and overrun the frame.
host::RectPx PreviewRect(host::SizePx frame, host::SizePx picture)
{
    double scale = 1.0;
    if (picture.cx > frame.cx || picture.cy > frame.cy) {
        const double byWidth = static_cast<double>(frame.cx) / picture.cx;
        const double byHeight = static_cast<double>(frame.cy) / picture.cy;
        scale = byWidth < byHeight ? byWidth : byHeight;
    }
    const double w = picture.cx * scale;
    const double h = picture.cy * scale;
    // The frame's half is an integer division: a frame 401 wide is centred on 200. The right and
    // bottom edges are counted from the truncated left and top.
    const auto left = static_cast<int>(frame.cx / 2 - w / 2.0);
    const auto top = static_cast<int>(frame.cy / 2 - h / 2.0);
    return {left, top, static_cast<int>(left + w), static_cast<int>(top + h)};
}

CPreviewDlg::CPreviewDlg(std::wstring path)
    : host::Dialog(PreviewTemplate()), m_path(std::move(path))
{
}

bool CPreviewDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // A failed load is not reported here; HasPicture decides at drawing time whether there is
    // something to draw.
    if (!m_path.empty())
        (void)m_picture.Load(m_path, false);
    const std::size_t slash = m_path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? m_path : m_path.substr(slash + 1);
    (void)Handle().SetText(host::Format(L"プレビュー － [%s]", name));
    return true;
}

// The button keeps its size and sticks to the lower right corner; the frame keeps its upper left
// corner and only grows or shrinks. At 600 x 500 with a button of 100 x 20, the button goes to
// {495, 475} and the frame becomes 590 x 402.
void CPreviewDlg::Layout(int width, int height)
{
    const host::WindowHandle close = Item(host::kIdCancel);
    const host::WindowHandle frame = Item(previewIds::kFrame);
    // Nothing is placed unless both controls exist, so a size message that comes before they are
    // made does no harm.
    if (close.IsNull() || frame.IsNull())
        return;
    const host::RectPx button = close.PlacedRect();
    const int left = width - button.Width() - kButtonMargin;
    const int top = height - button.Height() - kButtonMargin;
    (void)close.Place({left, top, left + button.Width(), top + button.Height()});
    const host::RectPx placed = frame.PlacedRect();
    (void)frame.Place({placed.left, placed.top, placed.left + width - kFrameWidthMargin,
                       placed.top + height - kFrameHeightMargin});
}

host::LResult CPreviewDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kSize) {
        // The base handles the size first; its result is returned after the controls have been
        // placed.
        const host::LResult result = host::Dialog::OnMessage(m);
        Layout(static_cast<int>(host::LowWord(static_cast<host::WParam>(m.lParam))),
               static_cast<int>(host::HighWord(static_cast<host::WParam>(m.lParam))));
        return result;
    }
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        // Draw requests of other controls fall through to the base dialog.
        if (record->controlId == previewIds::kFrame) {
            if (m_picture.HasPicture() && record->canvas != nullptr) {
                const host::RectPx client = record->control.ClientRect();
                (void)m_picture.Draw(
                    record->canvas,
                    PreviewRect(client.Size(), {m_picture.Width(), m_picture.Height()}));
            }
            // Counts as drawn even without a picture, which leaves the frame empty.
            return 1;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxlinkfile
