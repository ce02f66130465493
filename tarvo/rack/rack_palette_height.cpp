// The height shown in the rack palette's level list.
#include "tarvo/rack/rack_palette_height.h"

#include "kxcomn/data/combo_box_numbers.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace tarvo::rack {

namespace {

// Turns heights into text and keeps the level list's entries, its selection and the palette's
// current height text in step. SelectRackHeightText and SetRackHeightValue change just what is
// shown, whereas ApplyRackHeightToPalette and ShowRackStartLevel also send the palette window
// commands, once list and text are settled. FormatRackHeight reads the precision setting anew on
// each call.
constexpr wchar_t kRealDigitsKey[] = L"実数精度桁数";
// Combo-box notifications the palette takes from its level list.
constexpr unsigned kSelectionChanged = 1;
constexpr unsigned kFocusLost = 4;
// KxComn_ComboBoxAdd writing whole numbers.
constexpr int kWholeNumbers = 0;

}  // namespace

int RackRealDigits()
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, kRealDigitsKey);
    return host::WtoI(text);
}

namespace {

void NotifyPalette(CCRackView& palette, unsigned code)
{
    if (palette.window.IsNull())
        return;
    // A control's WM_COMMAND carries the control's own handle in its long parameter.
    const auto control = static_cast<host::LParam>(palette.LevelList().Handle().Value());
    (void)host::Send(palette.window, host::msg::kCommand,
                     host::MakeWParam(CCRackView::kLevelList, code), control);
}

}  // namespace

std::wstring FormatRackHeight(double height)
{
    const int digits = RackRealDigits();
    if (digits <= 0)
        return host::Format(L"%d", static_cast<int>(height));
    return KxComn_RealFormat(height, digits, 1);
}

void SelectRackHeightText(std::wstring text, CCRackView& palette)
{
    host::ComboBox& list = palette.LevelList();
    int index = list.FindStringExact(-1, text);
    // Position -1 appends without sorting, unlike KxComn_ComboBoxAdd in the functions below.
    if (index < 0)
        index = list.InsertString(-1, text);
    (void)list.SetSelection(index);
    palette.currentHeightText = std::move(text);
}

void SetRackHeightValue(CCRackView& palette, double height, int /*flag*/)
{
    palette.currentHeightText = FormatRackHeight(height);
    // The text parameter is taken by value, so the move inside it works on a copy and not on the
    // field itself.
    SelectRackHeightText(palette.currentHeightText, palette);
}

void ApplyRackHeightToPalette(double height, CCRackView& palette)
{
    // Numbers are compared, not texts: with "100.0" stored, a height of 100 sends no commands.
    if (host::WtoF(palette.currentHeightText) == height)
        return;
    palette.currentHeightText = FormatRackHeight(height);
    host::ComboBox& list = palette.LevelList();
    int index = list.FindStringExact(-1, palette.currentHeightText);
    if (index < 0)
        index = KxComn_ComboBoxAdd(&list, palette.currentHeightText.c_str(), kWholeNumbers);
    (void)list.SetSelection(index);
    NotifyPalette(palette, kSelectionChanged);
    NotifyPalette(palette, kFocusLost);
}

void ShowRackStartLevel(double level, int decimals, CCRackView& palette)
{
    const std::wstring text = KxComn_RealFormat(level, decimals, 1);
    host::ComboBox& list = palette.LevelList();
    int index = list.FindStringExact(-1, text);
    if (index < 0)
        index = KxComn_ComboBoxAdd(&list, text.c_str(), kWholeNumbers);
    (void)list.SetSelection(index);
    (void)list.Handle().SetText(text);
    palette.currentHeightText = text;
    // No selection change is sent here, since the level stands for typed text.
    NotifyPalette(palette, kFocusLost);
}

std::wstring GetRackPaletteHeightText(const CCRackView& palette)
{
    // The stored text is parsed and formatted again, so "100.5" reads as "100" when the setting is
    // 0.
    return FormatRackHeight(host::WtoF(palette.currentHeightText));
}

}  // namespace tarvo::rack
