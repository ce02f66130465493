#include "AddIn/WireMark/symbols/symbol_name_dialog.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/symbols/symbol_library.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"

namespace wiremark {

bool IsSymbolFileName(std::wstring_view name)
{
    return name.find_first_of(L"\\/") == std::wstring_view::npos && name != L"." && name != L"..";
}

}  // namespace wiremark

namespace {

host::DialogTemplate SymbolNameDialogTemplate()
{
    using namespace host::style;
    return {.id = wiremark::kSymbolNameDialogId,
            .caption = L"条数記号名の入力",
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 213, 73},
            .items = {
                {0,
                 L"Static",
                 L"自動生成した条数記号名を表示しています。\nこの名称でよければ「ＯＫ」ボタンを"
                 L"クリックして下さい。",
                 {7, 7, 206, 29}},
                {wiremark::kSymbolNameEdit,
                 L"Edit",
                 L"",
                 {7, 32, 206, 46},
                 kBorder | kTabStop | kEditAutoHScroll},
                {host::kIdOk, L"Button", L"OK", {102, 52, 152, 66}, kTabStop | kButtonDefaultPush},
                {host::kIdCancel, L"Button", L"キャンセル", {156, 52, 206, 66}, kTabStop},
            }};
}

}  // namespace

cInputUserKigou::cInputUserKigou(host::Window* parent)
    : host::Dialog(SymbolNameDialogTemplate(), parent)
{
}

cInputUserKigou::~cInputUserKigou() = default;

bool cInputUserKigou::OnInit()
{
    (void)Item(wiremark::kSymbolNameEdit).SetText(m_name);
    return true;
}

void cInputUserKigou::OnAccept()
{
    using namespace wiremark;
    // Taken as typed: no trimming, no check of length.
    const std::wstring typed = Item(kSymbolNameEdit).Text();
    // A name is one file of the symbol folder; a separator or ".." would write outside it.
    if (!IsSymbolFileName(typed)) {
        (void)host::ShowMessageBox(Handle(), LoadText(res::kSymbolNameNotFileName),
                                   LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        return;
    }
    if (!typed.empty() && host::IsRegularFile(m_folder + typed + L".dxf") &&
        IsSymbolRegistered(typed)) {
        const int answer =
            host::ShowMessageBox(Handle(), LoadText(res::kOverwriteSymbol), LoadText(res::kCaption),
                                 host::MessageBoxButtons::YesNo, host::MessageBoxIcon::Question, 1);
        if (answer != host::kIdYes)
            return;
    }
    m_name = typed;
    End(host::kIdOk);
}
