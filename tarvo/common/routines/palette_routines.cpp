// Direction items of the palettes' combo boxes, hiding route palettes and mirroring check boxes
// into them.
#include "tarvo/common/routines/palette_routines.h"

#include "tarvo/common/windows/design_manager.h"

#include "tarvo/common/windows/palette_registry.h"

#include "kxcomn/data/palette_handover.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <utility>

namespace {

// The direction letters and the arrows the combo boxes show for them (strings 604 to 607).
constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 4> kDirectionArrows{{
    {L"A", L"↑"},
    {L"B", L"←"},
    {L"C", L"↓"},
    {L"D", L"→"},
}};

int FindExact(host::WindowHandle combo, const std::wstring& text)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboFindStringExact,
                                       static_cast<host::WParam>(-1),
                                       reinterpret_cast<host::LParam>(text.c_str())));
}

// The route palettes by their bit of KxceComn_HideDialogViews.
constexpr std::array<std::pair<unsigned, tarvo::PaletteKind>, 8> kDialogViewBits{{
    {0x01, tarvo::PaletteKind::Pipe},
    {0x02, tarvo::PaletteKind::Duct},
    {0x04, tarvo::PaletteKind::Wiring},
    {0x08, tarvo::PaletteKind::CableRack},
    {0x10, tarvo::PaletteKind::FlexPipe},
    {0x20, tarvo::PaletteKind::Conduit},
    {0x40, tarvo::PaletteKind::BoxRoute},
    {0x80, tarvo::PaletteKind::FlexDuct},
}};

struct PaletteCheck {
    int kind;
    tarvo::PaletteKind palette;
    int controlId;
};
// The check boxes KxceComn_SetPaletteCheck mirrors into, by its palette kind.
constexpr std::array<PaletteCheck, 3> kPaletteChecks{{
    {2, tarvo::PaletteKind::Pipe, 352},
    {4, tarvo::PaletteKind::Duct, 412},
    {8, tarvo::PaletteKind::BoxRoute, 352},
}};

}  // namespace

void KxceComn_HideDialogViews(unsigned bits)
{
    for (const auto& [bit, kind] : kDialogViewBits)
        if ((bits & bit) != 0)
            if (const host::WindowHandle palette = tarvo::PaletteWindow(kind); !palette.IsNull())
                kxcomn::ShowPalette(palette, 0);
}

void KxceComn_SetPaletteCheck(int paletteKind, int checkState)
{
    for (const PaletteCheck& check : kPaletteChecks) {
        if (check.kind != paletteKind)
            continue;
        const host::WindowHandle palette = tarvo::PaletteWindow(check.palette);
        const host::WindowHandle box = palette.IsNull() ? host::WindowHandle{}
                                                        : palette.Child(check.controlId);
        if (!box.Exists() ||
            static_cast<int>(host::Send(box, host::msg::kButtonGetCheck)) == checkState)
            return;
        (void)host::Send(box, host::msg::kButtonSetCheck, static_cast<host::WParam>(checkState));
        (void)host::Send(palette, host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(check.controlId),
                                          host::notify::kButtonClicked),
                         box.AsLParam());
        return;
    }
}

bool KxceComn_SelectDirectionItem(host::WindowHandle dialog, int comboId, const std::wstring& text)
{
    const host::WindowHandle combo = dialog.Child(comboId);
    if (!combo.Exists())
        return false;
    int index = FindExact(combo, text);
    if (index < 0)
        for (const auto& [letter, arrow] : kDirectionArrows)
            if (text == letter)
                index = FindExact(combo, arrow);
    if (index < 0)
        return false;
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index), 0);
    return true;
}

bool KxceComn_ShowPartAttributes(const std::wstring& partFile, int option)
{
    CKFrameWnd* frame = DesignManagerFrame();
    host::Window* grid = frame != nullptr ? frame->GetAttGridView(-1) : nullptr;
    if (grid == nullptr)
        return false;
    ShowPartAttributesInGrid(grid, partFile, option);
    return true;
}
