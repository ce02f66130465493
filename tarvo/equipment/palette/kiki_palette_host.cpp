// The equipment placement palette's palette set, its openers and its closing.
#include "tarvo/equipment/palette/kiki_palette_host.h"

#include "hostutil/palette_dialog.h"
#include "tarvo/common/windows/drag_palette_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_access.h"
#include "tarvo/equipment/palette/kiki_pictures.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/editor/command_line.h"
#include "host/ui/aci_colors.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo::equipment {
namespace {

// Keeps one equipment palette object and manages its window, its hosting palette set and its
// registrations. Opening clears the previous palette, builds the new object, creates its window,
// wraps that in a palette set and registers the set before showing it. The object is owned here,
// while the placement state holds a plain pointer to it, so resetting has to clear both. Every
// failed opening goes back through the reset and leaves no palette behind.
constexpr int kKikiPaletteSetId = 15;
constexpr wchar_t kPaletteSetTitle[] = L"機器配置";
constexpr wchar_t kPaletteNotMade[] = L"\n機器配置パレットを作成できません。";

std::unique_ptr<CKikiDlg>& PaletteObject()
{
    static std::unique_ptr<CKikiDlg> palette;
    return palette;
}

// What the main dialog bar asks of the equipment palette besides its controls.
PaletteCalls KikiPaletteCalls()
{
    // The callbacks look the palette up on each call instead of capturing a pointer, so they fall
    // back to grey or zeros once it is gone.
    PaletteCalls calls;
    calls.partColor = [] {
        const CKikiDlg* palette = KikiPalette();
        return palette != nullptr ? host::AciToRgb(palette->GetColorIndex())
                                  : host::Rgb{192, 192, 192};
    };
    calls.actionValues = [] {
        const CKikiDlg* palette = KikiPalette();
        return palette != nullptr ? std::pair{palette->m_pitchFront, palette->m_pitchDepth}
                                  : std::pair{0.0, 0.0};
    };
    return calls;
}

}  // namespace

CKikiDlg* KikiPalette()
{
    return PaletteObject().get();
}

CKikiDlg* OpenKikiPalette(const KikiPartRecord& part, int mode, int compact, const wchar_t* title,
                          const std::function<void(CKikiDlg&)>& prepare)
{
    // Any pointer a caller kept from an earlier opening is invalid from here on, even if this
    // opening then fails.
    ResetKikiPalette();
    PaletteObject() = std::make_unique<CKikiDlg>(part, &host::MainFrame(), mode, compact);
    CKikiDlg* palette = PaletteObject().get();
    // Set before prepare and the window's creation, so code run by either already finds this
    // palette as the current one.
    KikiPlacement().currentPalette = palette;
    if (prepare)
        prepare(*palette);
    if (!palette->CreateModeless(&host::MainFrame())) {
        ResetKikiPalette();
        host::Print(kPaletteNotMade);
        return nullptr;
    }
    // A copy or move whose source part cannot be read ends the placement here.
    if (palette->m_setUpFailed) {
        // The reset destroys the object palette points to, so null must be returned and palette
        // not touched again.
        ResetKikiPalette();
        return nullptr;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    if (!set->Create(title != nullptr ? title : kPaletteSetTitle, host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kKikiPaletteSetId)) {
        ResetKikiPalette();
        host::Print(kPaletteNotMade);
        return nullptr;
    }
    // Ownership of the set moves into the registry on the next call, so a plain pointer is kept
    // for showing it afterwards.
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(PaletteKind::Equipment, std::move(set), palette->Handle(),
                          KikiPaletteCalls());
    RegisterDragPaletteAccess(PaletteKind::Equipment, MakeKikiDragAccess());
    hosting->DoModeless();
    return palette;
}

void CloseKikiPalette()
{
    // The cast makes sure that what is registered under this kind is a hosting set before it is
    // destroyed.
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Equipment)) != nullptr)
        DestroyPalette(PaletteKind::Equipment);
    // Covers a window that still exists without a registered set, as when creating the set failed
    // during an opening.
    if (CKikiDlg* palette = KikiPalette(); palette != nullptr && palette->Handle().Exists())
        (void)palette->DestroyWindow();
}

void ResetKikiPalette()
{
    CloseKikiPalette();
    // The comparison must come before the object is released, while the owned pointer can still be
    // matched; a different current palette is left alone.
    if (KikiPlacement().currentPalette == PaletteObject().get())
        KikiPlacement().currentPalette = nullptr;
    PaletteObject().reset();
    ReleaseKikiPictureIcons();
}

}  // namespace tarvo::equipment
