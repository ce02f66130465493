/*
 * Shows the figures of the table as a list of pictures and reports the chosen one. OnInit places
 * the window, reads the rows and fills the list; OnMessage turns a click or a new selection into
 * Choose, which calls the chooser and posts the close. The position has to be set before the
 * window is created, because OnInit uses it.
 */
#include "AddIn/KXEC/ui/figure_list_popup.h"

#include "AddIn/KXEC/records/table_files.h"
#include "kxcomn/data/part_previews.h"

#include "host/ui/controls.h"
#include "host/ui/dib.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace fid = kxec::figure_ids;

// The list has the same rectangle as the popup and so fills it completely.
host::DialogTemplate PopupTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = fid::kResource,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kBorder,
                           .rectDlu = {0, 0, 199, 105}};
    t.items.push_back({fid::kList,
                       std::wstring(host::kListViewClass),
                       L"",
                       {0, 0, 199, 105},
                       host::style::kListViewIcon | host::style::kListViewShowSelAlways | kBorder |
                           kTabStop});
    return t;
}

// A picture of a file that cannot be read stays white; black is the mask colour.
constexpr host::Rgb kMask{0, 0, 0};

}  // namespace

cKxEc_ImgListDlg::cKxEc_ImgListDlg(host::Window* parent, const kxec::CircuitContext& context,
                                   Chooser choose)
    : host::Dialog(PopupTemplate(), parent), m_context(context), m_choose(std::move(choose))
{
}

cKxEc_ImgListDlg::~cKxEc_ImgListDlg() = default;

// Only stores the point; calling it after the window exists does not move the window.
void cKxEc_ImgListDlg::SetPosition(int x, int y)
{
    m_at = {x, y};
}

bool cKxEc_ImgListDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // Place takes the edges and not a size, so the present width and height are added back to the
    // new corner. A point at x = 400 gives a left edge of 250.
    const host::RectPx placed = Handle().PlacedRect();
    (void)Handle().Place({m_at.x - 150, m_at.y, m_at.x - 150 + placed.Width(), m_at.y + placed.Height()});
    (void)m_list.Bind(Item(fid::kList));
    m_items = kxec::FigureItems(kxec::ReadCircuitFigures(m_context));
    // Without an image list the rows are still inserted, with image -1 and their label alone.
    const bool pictures = m_images.Create(fid::kPreviewPx, fid::kPreviewPx, 0);
    const host::RectPx square{0, 0, fid::kPreviewPx, fid::kPreviewPx};
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        int image = -1;
        if (pictures) {
            host::DeviceBitmap bitmap;
            const std::wstring path = kxec::CustomFile(m_context, m_items[i].file);
            // The picture is added even if the file cannot be read, so the row keeps an image
            // index of its own.
            KxComn_CreateImageBitMap(bitmap, path.c_str(), Handle(), square, 0);
            image = m_images.Add(bitmap.image, kMask);
        }
        (void)m_list.InsertItem(static_cast<int>(i), m_items[i].label, image);
    }
    if (pictures)
        (void)m_list.SetImageList(host::kListImageNormal, &m_images);
    return true;
}

void cKxEc_ImgListDlg::Choose(int item)
{
    // A click beside the entries carries a negative index and chooses nothing.
    if (item < 0)
        return;
    // Goes by the label and not by the row, so the second of two rows with equal labels gives the
    // file of the first.
    const std::wstring file = kxec::FileForLabel(m_items, m_list.ItemText(item));
    if (m_choose)
        m_choose(file);
    // Closed once the list has finished with the click that chose.
    (void)host::Post(Handle(), host::msg::kClose);
}

host::LResult cKxEc_ImgListDlg::OnMessage(host::Message& m)
{
    // Answering 1 tells the host to leave the keyboard focus with the popup.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // The sender is checked first, because the cast to ListViewNotify holds only for
        // notifications of the list.
        if (header != nullptr && header->from == m_list.Handle()) {
            const auto* note = reinterpret_cast<const host::ListViewNotify*>(header);
            if (header->code == host::notify::kClick) {
                Choose(note->item);
                return 0;
            }
            // A script's selection chooses as a click does.
            if (header->code == host::notify::kListItemChanged &&
                (note->newState & ~note->oldState & host::kListStateSelected) != 0) {
                // Reached only when the entry goes from not selected to selected; losing the
                // selection, or another change to an entry already selected, does not choose.
                Choose(note->item);
                return 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}
