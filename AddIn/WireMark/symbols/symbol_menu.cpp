#include "AddIn/WireMark/symbols/symbol_menu.h"

#include "AddIn/WireMark/symbols/symbol_picker.h"

#include "host/ui/menu.h"

namespace wiremark {

SymbolMenuChoice RunSymbolMenu(host::WindowHandle owner, bool stampPalette)
{
    constexpr int kSetSymbol = 32771;
    constexpr int kClearSymbol = 32773;
    host::Menu menu;
    (void)menu.AddItem(kSetSymbol, L"設定");
    (void)menu.AddItem(0, L"", host::kMenuSeparator);
    (void)menu.AddItem(kClearSymbol, L"削除");
    const int chosen = host::TrackPopup(menu, host::CursorPos(), owner, host::kTrackReturnCommand);
    if (chosen == kClearSymbol)
        return {SymbolMenuChoice::kClear, {}};
    if (chosen != kSetSymbol)
        return {};
    CJosuList picker;
    picker.SetMode(stampPalette);
    if (picker.RunModal() != host::kIdOk || picker.Result().empty())
        return {};
    const std::wstring& file = picker.Result();
    const std::wstring base = file.substr(0, file.rfind(L'.'));
    const bool none = base == L"なし" || base == L"無し" || base == L"無";
    return {SymbolMenuChoice::kSet, none ? std::wstring() : file};
}

}  // namespace wiremark
