/*
 * Builds the size dialog from a template made in code, fills its fields from m_sizes and takes
 * them back when OK is pressed. OnInit binds the three edit controls and shows the present sizes.
 * OnAccept ends the dialog only if ValidateSizes succeeds, and that is the one place that writes
 * m_sizes. A caller reading GetSizes after Cancel therefore gets the sizes from before the dialog.
 */
#include "AddIn/KxKXMSL/table/masu_list_size_dialog.h"

#include "AddIn/shared/view_corner.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace {

namespace sid = kxmsl::size_ids;

host::DialogTemplate SizeDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = sid::kResource,
                           .caption = L"桝リスト計算",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 107, 89}};
    const std::pair<int, const wchar_t*> labels[] = {
        {218, L"文字高さ"}, {219, L"文字幅"}, {220, L"行間隔"}};
    // Tops in dialog units, set by hand to sit beside the fields: labels at 8, 28 and 46 against
    // fields at 7, 26 and 45.
    const int labelTops[] = {8, 28, 46};
    for (int i = 0; i < 3; ++i)
        t.items.push_back({labels[i].first,
                           std::wstring(host::kStaticClass),
                           labels[i].second,
                           {7, labelTops[i], 45, labelTops[i] + 10}});
    const std::pair<int, int> fields[] = {
        {sid::kTextHeight, 7}, {sid::kTextWidth, 26}, {sid::kLineSpacing, 45}};
    for (const auto& [id, top] : fields)
        t.items.push_back({id,
                           std::wstring(host::kEditClass),
                           L"",
                           {47, top, 92, top + 16},
                           kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back({host::kIdOk,
                       std::wstring(host::kButtonClass),
                       L"OK",
                       {7, 68, 48, 82},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, std::wstring(host::kButtonClass), L"ｷｬﾝｾﾙ", {53, 68, 94, 82}, kTabStop});
    return t;
}

// Ties a field's control id to its two messages: one for empty text, one for a value that is not
// above 0.
struct SizeField {
    int id;
    const wchar_t* missing;
    const wchar_t* invalid;
};
// The order decides which fault is told first, and it must match the member order of TableSizes,
// because ValidateSizes fills that struct by position.
constexpr SizeField kFields[] = {
    {sid::kTextHeight, L"文字高さが未設定です", L"文字高さが不正です"},
    {sid::kTextWidth, L"文字幅が未設定です", L"文字幅が不正です"},
    {sid::kLineSpacing, L"行間隔が未設定です", L"行間隔が不正です"},
};

}  // namespace

cKXMSL_MasuTxtSizeDlg::cKXMSL_MasuTxtSizeDlg(host::Window* parent)
    : host::Dialog(SizeDialogTemplate(), parent)
{
}

cKXMSL_MasuTxtSizeDlg::~cKXMSL_MasuTxtSizeDlg() = default;

kxmsl::TableSizes cKXMSL_MasuTxtSizeDlg::GetSizes() const
{
    return m_sizes;
}

bool cKXMSL_MasuTxtSizeDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_height.Bind(Item(sid::kTextHeight));
    (void)m_width.Bind(Item(sid::kTextWidth));
    (void)m_spacing.Bind(Item(sid::kLineSpacing));
    (void)Item(sid::kTextHeight).SetText(host::Format(L"%.1f", m_sizes.textHeight));
    (void)Item(sid::kTextWidth).SetText(host::Format(L"%.1f", m_sizes.textWidth));
    (void)Item(sid::kLineSpacing).SetText(host::Format(L"%.1f", m_sizes.lineSpacing));
    // Done last, when the window and its contents exist.
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

// Stops at the first fault, so one press of OK shows at most one message box. With an empty height
// and a width of 0, only the height is reported.
bool cKXMSL_MasuTxtSizeDlg::ValidateSizes()
{
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::wstring text = Item(kFields[i].id).Text();
        const wchar_t* fault = nullptr;
        if (text.empty())
            fault = kFields[i].missing;
        else if ((values[i] = host::WtoF(text)) <= 0)
            fault = kFields[i].invalid;
        if (fault != nullptr) {
            (void)host::ShowMessageBox(Handle(), fault, L"", host::MessageBoxButtons::Ok);
            return false;
        }
    }
    // Reached only when all three fields passed, so a fault in the last one never leaves m_sizes
    // half updated.
    m_sizes = {values[0], values[1], values[2]};
    return true;
}

void cKXMSL_MasuTxtSizeDlg::OnAccept()
{
    if (ValidateSizes())
        End(host::kIdOk);
}
