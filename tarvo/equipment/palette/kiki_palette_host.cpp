// The equipment placement palette's palette set, its openers and its closing.
#include "tarvo/equipment/palette/kiki_palette_host.h"

#include "hostutil/palette_dialog.h"
#include "tarvo/app/chosen_part.h"
#include "tarvo/app/shell/palette_registry.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_pictures.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/editor/command_line.h"
#include "host/ui/aci_colors.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo::equipment {
namespace {

constexpr int kKikiPaletteSetId = 15;
constexpr wchar_t kPaletteSetTitle[] = L"機器配置";
constexpr wchar_t kPaletteNotMade[] = L"\n機器配置パレットを作成できません。";
constexpr int kPipeClassificationCombo = 353;
constexpr int kPipeUseCombo = 354;
constexpr int kPipeRealSizeCheck = 376;

std::unique_ptr<CKikiDlg>& PaletteObject()
{
    static std::unique_ptr<CKikiDlg> palette;
    return palette;
}

// What the main dialog bar asks of the equipment palette besides its controls.
PaletteCalls KikiPaletteCalls()
{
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

CKikiDlg* OpenKikiPalette(const KikiPartRecord& part, int mode, int compact, const wchar_t* title)
{
    ResetKikiPalette();
    PaletteObject() = std::make_unique<CKikiDlg>(part, &host::MainFrame(), mode, compact);
    CKikiDlg* palette = PaletteObject().get();
    KikiPlacement().currentPalette = palette;
    if (!palette->CreateModeless(&host::MainFrame())) {
        ResetKikiPalette();
        host::Print(kPaletteNotMade);
        return nullptr;
    }
    // A copy or move whose source part cannot be read ends the placement here.
    if (palette->m_setUpFailed) {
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
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(PaletteKind::Equipment, std::move(set), palette->Handle(),
                          KikiPaletteCalls());
    hosting->DoModeless();
    return palette;
}

void CloseKikiPalette()
{
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Equipment)) != nullptr)
        DestroyPalette(PaletteKind::Equipment);
    if (CKikiDlg* palette = KikiPalette(); palette != nullptr && palette->Handle().Exists())
        (void)palette->DestroyWindow();
}

void ResetKikiPalette()
{
    CloseKikiPalette();
    if (KikiPlacement().currentPalette == PaletteObject().get())
        KikiPlacement().currentPalette = nullptr;
    PaletteObject().reset();
    ReleaseKikiPictureIcons();
}

std::wstring& RiserPartPath()
{
    static std::wstring path;
    return path;
}

void RunPipeStandCommand()
{
    KikiPartRecord part;
    part.drawing = RiserPartPath();
    KikiPlacement().currentPart.drawing = part.drawing;
    CKikiDlg* palette = OpenKikiPalette(part, 1, 1);
    if (palette == nullptr)
        return;
    const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
    palette->m_work.sourcePalette = FindPalette(PaletteKind::Pipe);
    palette->m_work.riserOfSource = true;
    if (!pipe.IsNull()) {
        palette->m_work.routeSettings[0] = pipe.Child(kPipeClassificationCombo).Text();
        palette->m_work.routeSettings[1] = pipe.Child(kPipeUseCombo).Text();
        palette->m_category1 = palette->m_work.routeSettings[0];
        palette->m_category2 = palette->m_work.routeSettings[1];
        palette->m_ownerWindow = pipe;
    }
    // The riser's folder gives its layer and colour from the route layer table, and the layer
    // combo lists the drawing's layers.
    palette->m_partName = L"RBS";
    (void)palette->ApplyRouteDefaults(1);
    if (!pipe.IsNull()) {
        // A real-size single-line riser is drawn at its own size.
        if (!ChosenPart().ChosenDoubleLine &&
            duct::controls::IsChecked(pipe.Child(kPipeRealSizeCheck))) {
            palette->m_scale = 1.0;
            (void)palette->TransferData(false);
        }
    }
    (void)palette->StartPlacementDrag(0, palette->m_work.sourcePalette);
}

}  // namespace tarvo::equipment
