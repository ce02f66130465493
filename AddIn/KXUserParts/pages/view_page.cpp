/*
 * Shows six view buttons around a painted preview and ends the dialog with a code that names the
 * pressed view. DoModal settles the preview path and the all-views switch before the dialog runs;
 * ExchangeData then passes the path to the preview window, and OnInit applies the switch. The
 * preview paints itself, while the dialog only translates button clicks into end codes.
 */
#include "AddIn/KXUserParts/pages/view_page.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/shared/language_texts.h"
#include "kxcomn/data/dxf/part_drawing.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/data_exchange.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace view_ids = kxup::view_page;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;

}  // namespace

host::DialogTemplate ViewPageTemplate()
{
    using namespace host::style;
    struct Row {
        int id;
        const wchar_t* text;
        int x, y;
    };
    // The six buttons around the 120 x 120 preview.
    const Row buttons[] = {
        {view_ids::kPlan, L"平面", 91, 6},         {view_ids::kPlan + 1, L"底面", 91, 150},
        {view_ids::kPlan + 2, L"右側面", 180, 77}, {view_ids::kPlan + 3, L"左側面", 2, 77},
        {view_ids::kPlan + 4, L"正面", 180, 150},  {view_ids::kPlan + 5, L"背面", 2, 150},
    };
    host::DialogTemplate t{.id = view_ids::kResource,
                           .caption = L"視方向選択",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 232, 196}};
    for (const Row& b : buttons)
        t.items.push_back({b.id, L"Button", b.text, {b.x, b.y, b.x + 50, b.y + 14}, kTabStop});
    t.items.push_back({view_ids::kPreview, L"Static", L"", {56, 24, 176, 144}, kLabelSunken});
    t.items.push_back(
        {host::kIdOk, L"Button", L"戻る", {60, 174, 110, 188}, kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {122, 174, 172, 188}, kTabStop});
    return t;
}

CUserPartsdlg2::CUserPartsdlg2() : host::Dialog(ViewPageTemplate()) {}

CUserPartsdlg2::~CUserPartsdlg2() = default;

int CUserPartsdlg2::DoModal(int allViews)
{
    // Both members must be set before RunModal, because OnInit and ExchangeData read them while
    // the dialog starts.
    m_allViews = allViews;
    const std::optional<std::wstring> system = kxup::MainSetting(kxup::res::kSystemKey);
    m_previewPath =
        system ? host::Format(kxup::LoadText(kxup::res::kViewPreview), *system) : std::wstring();
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

bool CUserPartsdlg2::OnInit()
{
    host::Dialog::OnInit();
    // Starts one past kPlan, so the plan button stays usable.
    if (m_allViews == 0)
        for (int id = view_ids::kPlan + 1; id <= view_ids::kPlan + 5; ++id)
            (void)Item(id).Enable(false);  // they stay visible
    return true;
}

void CUserPartsdlg2::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(view_ids::kPreview, m_preview);
    m_preview.SetPath(m_previewPath);
}

UserPartsViewPreview::~UserPartsViewPreview() = default;

// Painted afresh each time: a preview that cannot be read leaves the frame white.
host::LResult UserPartsViewPreview::OnMessage(host::Message& m)
{
    // The paint message is expected to carry a canvas pointer in wParam; without one there is
    // nothing to draw on and the base class takes over.
    if (m.id != host::msg::kPaint || m.wParam == 0)
        return host::Window::OnMessage(m);
    auto& canvas = *host::PointerFromParam<host::Canvas>(m.wParam);
    const host::RectPx area = Handle().ClientRect();
    // Filled before the drawing, so the white also covers what an earlier paint left.
    canvas.FillSolid(area, host::RgbFromValue(kWhite));
    if (!m_path.empty()) {
        // Built anew from the path for each paint and gone at the end of the block; no drawing is
        // kept between paints.
        CAcadDxf preview(m_path, 0, 0, 0);
        (void)preview.Draw(area, &canvas, 0, kBlack);
    }
    // The base class is bypassed here, so the area has to be marked as painted; otherwise Windows
    // would go on asking for a repaint.
    Handle().Validate();
    return 0;
}

host::LResult CUserPartsdlg2::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // Only the six view buttons are handled; the return and cancel buttons fall through to the
        // base class.
        if (id >= view_ids::kPlan && id <= view_ids::kPlan + 5) {
            // Button 20104 ends with 11 + 20104 - 20102 = 13, the third view.
            End(view_ids::kFirstEndCode + id - view_ids::kPlan);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
