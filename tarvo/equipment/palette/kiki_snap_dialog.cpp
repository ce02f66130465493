// The grip-point dialog: its template, the marked preview, the number lists and the click on a
// cross.
#include "tarvo/equipment/palette/kiki_snap_dialog.h"

#include "kxcomn/data/dxf/part_drawing.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/painting.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace {

namespace snap = tarvo::equipment::snap_dialog;
namespace ctl = tarvo::duct::controls;
using namespace host::style;

// Stands in for an empty size both when the dialog is opened and when the size list has no
// selected text.
constexpr wchar_t kDefaultNumberSize[] = L"100";
constexpr std::uint32_t kPreviewColour = 0x00000000;

}  // namespace

namespace tarvo::equipment {

host::DialogTemplate SnapDialogTemplate()
{
    host::DialogTemplate t{.id = snap::kTemplateId,
                           .caption = L"掴み点位置選択",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 205, 222}};
    t.items.push_back({6103, L"Static", L"掴み位置№", {14, 9, 60, 17}, 0});
    // The rectangle of a combo box includes its opened list, which is why its bottom of 107
    // reaches over the picture that starts at 24.
    t.items.push_back({snap::kGripList, L"ComboBox", L"", {62, 7, 102, 107},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({6105, L"Static", L"番号ｻｲｽﾞ", {108, 9, 146, 17}, 0});
    t.items.push_back({snap::kSizeList, L"ComboBox", L"", {148, 7, 190, 107},
                       kComboDropList | kVScroll | kTabStop});
    // Being owner-drawn, the picture has no content of its own: its paint request arrives in
    // OnMessage as kDrawItem and is answered by PaintPreview.
    t.items.push_back(
        {snap::kPicture, L"Static", L"", {14, 24, 190, 186}, kLabelOwnerDraw | kLabelSunken});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {40, 196, 96, 212},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {110, 196, 166, 212}, kTabStop});
    return t;
}

}  // namespace tarvo::equipment

CKikiSnapNoDlg::CKikiSnapNoDlg(host::StringList preview, host::Window* parent)
    : host::Dialog(tarvo::equipment::SnapDialogTemplate(), parent), m_preview(std::move(preview))
{
}

CKikiSnapNoDlg::~CKikiSnapNoDlg() = default;

// Both members are set before RunModal because OnInit reads them. A choice in either list writes
// to them at once, so after a cancelled dialog they may differ from the values passed in, and only
// a result of 1 makes them valid.
int CKikiSnapNoDlg::DoModal(int gripNo, const std::wstring& text)
{
    m_gripNo = gripNo;
    m_text = text.empty() ? kDefaultNumberSize : text;
    return RunModal() == host::kIdOk ? 1 : 0;
}

bool CKikiSnapNoDlg::OnInit()
{
    using namespace tarvo::equipment;
    // The candidates are read before the markers are added, so that the lines of the crosses are
    // not taken for grip points of the part.
    m_candidates = ParseGripCandidates(m_preview);
    AddGripMarkers(m_preview, m_candidates, m_text);
    // A negative grip is raised to 0 first, since the unsigned cast would turn it into a huge
    // index. Several full-list entries can share one distinct point, hence the translation.
    const std::size_t index = DistinctIndexOf(m_candidates, static_cast<std::size_t>(
                                                                 m_gripNo < 0 ? 0 : m_gripNo));
    const host::WindowHandle grips = Item(snap::kGripList);
    // Rows show 1, 2, 3 and so on, while the row number itself is the index into the distinct
    // list. ChooseDistinct relies on that.
    for (std::size_t i = 0; i < m_candidates.distinct.size(); ++i)
        (void)ctl::Add(grips, std::to_wstring(i + 1));
    ctl::Select(grips, index < m_candidates.distinct.size() ? static_cast<int>(index) : 0);
    m_gripCount = ctl::Count(grips);
    const host::WindowHandle sizes = Item(snap::kSizeList);
    for (const std::wstring& size : GripNumberSizes())
        (void)ctl::Add(sizes, size);
    const int chosen = ctl::FindExact(sizes, m_text);
    ctl::Select(sizes, chosen >= 0 ? chosen : 0);
    SetGripNumberSize(m_preview, m_text);
    DrawPreview();
    return true;
}

void CKikiSnapNoDlg::DrawPreview()
{
    // Nothing is painted here. The invalidated picture later sends the draw request that leads to
    // PaintPreview.
    const host::WindowHandle picture = Item(snap::kPicture);
    if (!picture.IsNull())
        picture.Invalidate();
}

void CKikiSnapNoDlg::PaintPreview(host::Canvas& canvas, const host::RectPx& area)
{
    canvas.FillSolid(area, host::classic_color::kWindow);
    // The figure is built anew from the lines at each paint, which is how a changed number size
    // becomes visible.
    CAcadDxf figure(m_preview, 0, 0);
    (void)figure.Draw(area, &canvas, 0, kPreviewColour);
    // The positions are rebuilt at each paint in the order of the distinct list, so an index found
    // in m_screen is also a row of the grip list.
    m_screen.clear();
    for (const host::Point3d& p : m_candidates.distinct) {
        double x = 0, y = 0;
        figure.ConvertPoint(p.x, p.y, x, y);
        m_screen.push_back({x, y});
    }
}

void CKikiSnapNoDlg::ChooseDistinct(std::size_t index)
{
    m_gripNo = static_cast<int>(tarvo::equipment::FullIndexOf(m_candidates, index));
}

bool CKikiSnapNoDlg::PreTranslate(host::Message& m)
{
    // The click is caught before the picture control gets it. Until the first paint has filled
    // m_screen there is nothing to measure against, and the click passes on as usual.
    if (m.id == host::msg::kLeftButtonDown && m.window == Item(snap::kPicture) &&
        !m_screen.empty()) {
        // Pixels are multiplied by 100 to match the hundredths in which m_screen is kept: a click
        // at 12, 30 is compared as 1200, 3000.
        const host::Point2d click(m.pos.x * 100.0, m.pos.y * 100.0);
        const std::size_t nearest = tarvo::equipment::NearestGripMark(m_screen, click);
        ctl::Select(Item(snap::kGripList), static_cast<int>(nearest));
        // The grip is stored directly, so the result does not depend on the list reporting its new
        // selection before the dialog ends.
        ChooseDistinct(nearest);
        End(host::kIdOk);
    }
    return host::Dialog::PreTranslate(m);
}

host::LResult CKikiSnapNoDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kDrawItem) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        if (record != nullptr && record->controlId == snap::kPicture && record->canvas != nullptr) {
            PaintPreview(*record->canvas, record->rect);
            return 1;
        }
    }
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == snap::kGripList) {
            // A negative row means that nothing is selected, and the earlier grip then stays.
            const int row = ctl::Selection(Item(snap::kGripList));
            if (row >= 0)
                ChooseDistinct(static_cast<std::size_t>(row));
            return 0;
        }
        if (id == snap::kSizeList) {
            const std::wstring size = ctl::SelectedText(Item(snap::kSizeList));
            m_text = size.empty() ? kDefaultNumberSize : size;
            // The lines are changed first and the repaint is asked for afterwards, because
            // PaintPreview draws whatever m_preview holds at that time.
            tarvo::equipment::SetGripNumberSize(m_preview, m_text);
            DrawPreview();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
