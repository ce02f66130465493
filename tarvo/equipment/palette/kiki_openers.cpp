// The placing commands of the placement palette: the common opening sequence, the equipment
// design command and the risers of the duct, flexible-duct and cable-rack palettes, and the
// opener the duct fitting parts command places its part with.
#include "tarvo/equipment/palette/kiki_openers.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/variable_command.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/kiki_riser_route.h"
#include "tarvo/equipment/palette/kiki_setup_values.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <utility>
#include <vector>

namespace tarvo::equipment {
namespace {

namespace ids = kiki;
namespace ctl = duct::controls;

constexpr wchar_t kRoutePartsSetTitle[] = L"部品配置";
constexpr wchar_t kCopySetTitle[] = L"機器複写";
constexpr wchar_t kBatchMoveSetTitle[] = L"機器一括移動";
constexpr wchar_t kRoutePartsCaption[] = L"経路部品配置";
constexpr wchar_t kRiserPrefix[] = L"RBS";
constexpr int kDuctDivision = 401, kDuctUse = 402;
constexpr int kFlexFirstSelector = 11022, kFlexSecondSelector = 11023;
constexpr int kRackRepresentation = 601, kRackHeight = 605, kRackCategory1 = 609,
              kRackCategory2 = 610;
constexpr int kRackLockedControls[] = {601, 602, 603, 604, 605, 607, 609, 610};
constexpr int kBarPageLabel = 12201;
constexpr wchar_t kCustomerWithDummyFiles[] = L"ヴァルトン";
using DummyFileExport = int (*)(const wchar_t*);

// What a route palette hands its riser or part palette.
struct OwnerValues {
    host::Window* owner = nullptr;
    host::WindowHandle window;
    std::vector<int> selectorIds;
};

OwnerValues OwnerOf(PaletteKind kind, std::vector<int> selectors)
{
    OwnerValues values;
    values.owner = FindPalette(kind);
    values.window = PaletteWindow(kind);
    if (!values.window.IsNull())
        values.selectorIds = std::move(selectors);
    return values;
}

std::wstring ControlText(host::WindowHandle window, int id)
{
    return window.IsNull() ? std::wstring() : window.Child(id).Text();
}

// The common part record of the chosen part.
KikiPartRecord ChosenPartRecord()
{
    KikiPartRecord part;
    part.drawing = ChosenPart().ChosenPartDrawing;
    part.second = ChosenPart().ChosenPartToolTip;
    KikiCurrentPart& current = KikiPlacement().currentPart;
    current.drawing = part.drawing;
    current.second = part.second;
    current.tablePaths[0] = ChosenPart().ChosenPartTable;
    current.doubleLine = 0;  // an ordinary part is told by its single-line symbol
    return part;
}

// The owner palette's selectors are disabled while the palette's drag runs.
void EnableSelectors(const CKikiDlg& palette, bool enable)
{
    if (palette.m_ownerWindow.IsNull() || !palette.m_ownerWindow.Exists())
        return;
    for (const int id : palette.m_disabledIds)
        ctl::Enable(palette.m_ownerWindow.Child(id), enable);
}

}  // namespace

void RunPaletteDrag(CKikiDlg& palette, int dragType, int barPage)
{
    palette.ResetLayoutPoints();
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar()) {
        bar->SetSwatchColor(palette.m_colourRgb);
        bar->ShowEquipmentPage(barPage);
    }
    EnableSelectors(palette, false);
    (void)palette.StartPlacementDrag(dragType, palette.m_ownerPalette);
    // The drag may have closed the palette; its object stays until the next opening.
    if (CKikiDlg* still = KikiPalette(); still == &palette)
        EnableSelectors(palette, true);
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar()) {
        const std::wstring label = bar->BarWindow().Child(kBarPageLabel).Text();
        if (label == L"機器" || label == L"部品" || label == L"竪管")
            bar->ShowSectionPage();
    }
}

namespace {

// A route-part palette of the kind on the owner's categories; null when none could be made.
CKikiDlg* OpenRoutePartPalette(int kind, const OwnerValues& owner)
{
    CKikiDlg* palette = OpenKikiPalette(ChosenPartRecord(), kind, 1, kRoutePartsSetTitle);
    if (palette == nullptr)
        return nullptr;
    (void)palette->Handle().SetText(kRoutePartsCaption);
    palette->m_ownerPalette = owner.owner;
    palette->m_ownerWindow = owner.window;
    palette->m_disabledIds = owner.selectorIds;
    palette->m_scaleBase = 0.01;
    return palette;
}

// The route palette's five route settings and its height.
void TakeRiserPaletteValues(CKikiDlg& palette, host::WindowHandle owner,
                            const RiserRouteControls& controls)
{
    TakeRiserRouteSettings(palette, owner, controls);
    palette.m_initHeight = ControlText(owner, controls.height);
}

// KxOnkiki.arx of a customer variant takes the part's table; true when it ends the command. The
// module is only looked up among those loaded, never loaded, and is handed only tables inside the
// standard-parts folder.
bool HandledByDummyFileModule(const std::wstring& table)
{
    if (table.empty() || !host::PathExists(host::NormalizePath(table)))
        return false;
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    if (parts.empty())
        return false;
    const std::wstring inside = host::NormalizePath(parts).lexically_normal().wstring();
    const std::wstring path = host::NormalizePath(table).lexically_normal().wstring();
    if (path.size() <= inside.size() || !host::StartsWithCaseless(path, inside) ||
        path.find(L"..") != std::wstring::npos)
        return false;
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0 ||
        CAttributeData().GetValueAtt(&fields, L"SDMY") != L"1")
        return false;
    const host::ModuleHandle module = host::FindLoadedModule(L"KxOnkiki.arx");
    if (!module)
        return false;
    auto* run = reinterpret_cast<DummyFileExport>(host::FindExport(module, "Kxon_SetkikiDmyFile"));
    return run != nullptr && run(table.c_str()) != 0;
}

// The equipment line weight replaces the shared one for the placement and is always put back.
class EquipmentLineWeightScope {
public:
    EquipmentLineWeightScope() : m_saved(gblComn_lineWeight) { gblComn_lineWeight = gblComn_kikiLineWeight; }
    ~EquipmentLineWeightScope() { gblComn_lineWeight = m_saved; }
    EquipmentLineWeightScope(const EquipmentLineWeightScope&) = delete;
    EquipmentLineWeightScope& operator=(const EquipmentLineWeightScope&) = delete;

private:
    host::LineWeight m_saved;
};

void HideRoutePalettes()
{
    for (const PaletteKind kind : {PaletteKind::Pipe, PaletteKind::Duct, PaletteKind::Wiring,
                                   PaletteKind::CableRack, PaletteKind::Conduit,
                                   PaletteKind::FlexDuct})
        if (const host::WindowHandle window = PaletteWindow(kind);
            !window.IsNull() && window.IsVisible())
            KxComn_ShowWindow(window, 0);
}

// The duct fitting parts command's single placement through this palette.
class DuctPartsPlacement final : public duct::PartPlacementPalette {
public:
    bool IsContinuationPending() const override
    {
        return KikiPalette() != nullptr && !KikiPlacement().restartCommand.empty() &&
               !KikiPlacement().continuationText.empty();
    }
    bool ResumeInCurrentDrawing() override
    {
        OpenDuctPartsPalette();
        return false;
    }
    bool OpenForPart(const std::wstring& continuationCommand) override
    {
        KikiPlacement().restartCommand = continuationCommand;
        OpenDuctPartsPalette();
        return false;
    }
};

}  // namespace

std::wstring RackRiserLinkText(int representation, const std::wstring& c1,
                               const std::wstring& c2)
{
    return host::Format(L"4|%d|4|%s|%s|%s", representation,
                        representation == 1 ? L"LRDF1" : L"LRDF0", c1, c2);
}

void RunKikiDesignCommand()
{
    const std::wstring table = ChosenPart().ChosenPartTable;
    if (ReadSetting(L"CUSTOM", L"CUSTOMNAME") == kCustomerWithDummyFiles &&
        HandledByDummyFileModule(table))
        return;
    HideRoutePalettes();
    KxComn_SetCurCeltype(L"CONTINUOUS", 0);
    CKikiDlg* palette = OpenKikiPalette(ChosenPartRecord(), 0, 0);
    if (palette == nullptr)
        return;
    palette->m_scaleBase = 0.01;
    std::wstring splt, spos;
    host::StringList fields;
    if (!table.empty() && KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
        splt = CAttributeData().GetValueAtt(&fields, L"SPLT");
        spos = CAttributeData().GetValueAtt(&fields, L"SPOS");
    }
    const int operation =
        OperationIndexForTable(splt, spos, KikiPlacement().rememberedOperation);
    KikiPlacement().rememberedOperation = operation;
    palette->SetPlacementMethod(operation);
    palette->m_wallOutletAdjust = IsWallOutletAdjust(table);
    const EquipmentLineWeightScope lineWeight;
    RunPaletteDrag(*palette, 0, 0);
}

void RunVariablePartPlacement()
{
    const std::wstring table = ChosenPart().ParamPartTable;
    HideRoutePalettes();
    KxComn_SetCurCeltype(L"CONTINUOUS", 0);
    KikiPartRecord part;
    part.drawing = ChosenPart().ChosenPartDrawing;
    part.second = ChosenPart().ChosenPartToolTip;
    KikiPlacement().currentPart.drawing = part.drawing;
    KikiPlacement().currentPart.second = part.second;
    KikiPlacement().currentPart.tablePaths[0] = table;
    // The parameter set names its part by SDNM when the part was chosen double-line.
    KikiPlacement().currentPart.doubleLine = ChosenPart().ParamDoubleLine ? 1 : 0;
    CKikiDlg* palette = OpenKikiPalette(part, 5, 0, L"可変部品配置");
    if (palette == nullptr)
        return;
    palette->m_scaleBase = 0.01;
    std::wstring splt, spos;
    host::StringList fields;
    if (!table.empty() && KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
        splt = CAttributeData().GetValueAtt(&fields, L"SPLT");
        spos = CAttributeData().GetValueAtt(&fields, L"SPOS");
    }
    const int operation =
        OperationIndexForTable(splt, spos, KikiPlacement().rememberedOperation);
    KikiPlacement().rememberedOperation = operation;
    palette->SetPlacementMethod(operation);
    const EquipmentLineWeightScope lineWeight;
    RunPaletteDrag(*palette, 5, 0);
}

void RunDuctStandCommand()
{
    KikiPlacement().partsCommand.clear();
    const OwnerValues owner = OwnerOf(PaletteKind::Duct, {kDuctDivision, kDuctUse});
    CKikiDlg* palette = OpenRoutePartPalette(2, owner);
    if (palette == nullptr)
        return;
    TakeRiserPaletteValues(*palette, owner.window, DuctRiserControls());
    palette->m_partName = kRiserPrefix;
    (void)palette->ApplyRouteDefaults(kRouteDuct);
    ctl::Enable(palette->Item(ids::kDoubleLineCheck), false);
    RunPaletteDrag(*palette, 2, 2);
}

void RunFlexDuctStandCommand()
{
    if (host::EqualCaseless(ReadOption(L"KPIPE_SINGLE_STAND"), L"ON"))
        KikiPlacement().flexSingleStand = true;
    std::wstring size;
    const bool sizeGiven = KxComn_GetEnv(size, KXCE_INIFILE.c_str(), L"ｵﾌﾟｼｮﾝ",
                                         L"KPIPE_SINGLE_STAND_SIZE") == 0;
    if (const std::optional<int> kept =
            SingleStandSize(sizeGiven ? std::optional<std::wstring>(size) : std::nullopt))
        KikiPlacement().flexSingleStandSize = *kept;
    KikiPlacement().partsCommand.clear();
    // The flexible-duct palette's kind and name lists give the riser its route folder; without
    // that palette the riser opens without an owner, on the flexible route folder.
    const OwnerValues owner =
        OwnerOf(PaletteKind::FlexDuct, {kFlexFirstSelector, kFlexSecondSelector});
    CKikiDlg* palette = OpenRoutePartPalette(2, owner);
    if (palette == nullptr)
        return;
    TakeRiserPaletteValues(*palette, owner.window, FlexRiserControls());
    palette->m_partName = kRiserPrefix;
    (void)palette->ApplyRouteDefaults(kRouteFlexDuct);
    ctl::Enable(palette->Item(ids::kDoubleLineCheck), false);
    RunPaletteDrag(*palette, 10, 2);
}

void RunRackStandCommand()
{
    // The cable-rack palette comes with "The cable-rack palette and its commands: ..."; until it
    // is open there is nothing to read and nothing opens.
    const OwnerValues owner = OwnerOf(PaletteKind::CableRack, {});
    if (owner.window.IsNull())
        return;
    CKikiDlg* palette = OpenRoutePartPalette(8, owner);
    if (palette == nullptr)
        return;
    palette->m_category1 = ControlText(owner.window, kRackCategory1);
    palette->m_category2 = ControlText(owner.window, kRackCategory2);
    palette->m_initHeight = ControlText(owner.window, kRackHeight);
    const int representation = ctl::Selection(owner.window.Child(kRackRepresentation));
    palette->m_linkText =
        RackRiserLinkText(representation, palette->m_category1, palette->m_category2);
    (void)palette->ApplyRouteDefaults(kRouteRackRiser);
    for (const int id : kRackLockedControls)
        ctl::Enable(owner.window.Child(id), false);
    RunPaletteDrag(*palette, 8, 2);
    for (const int id : kRackLockedControls)
        ctl::Enable(owner.window.Child(id), true);
}

int CopyOperationIndex(std::wstring_view splt, std::wstring_view spos, int remembered)
{
    if (splt == L"0" || splt == L"1")
        return host::EqualCaseless(spos, L"WALL") ? 1 : 0;
    if (splt.size() == 1 && splt[0] >= L'2' && splt[0] <= L'6')
        return splt[0] - L'1';
    return remembered;
}

int OpenKikiCopyPalette(int mode)
{
    KikiPlacement().partsCommand = L"KX_KIKI_PARTS";
    const host::ObjectId source = KikiPlacement().copySource;
    CAttributeData data;
    const int operation = CopyOperationIndex(data.GetValueAttID(source, L"SPLT"),
                                             data.GetValueAttID(source, L"SPOS"),
                                             KikiPlacement().rememberedOperation);
    KikiPlacement().rememberedOperation = operation;
    CKikiDlg* palette = OpenKikiPalette(ChosenPartRecord(), 4, 0, kCopySetTitle);
    if (palette == nullptr)
        return -1;
    palette->m_wallOutletAdjust = data.GetValueAttID(source, L"WOLT") == L"1";
    palette->m_copyMode = mode;
    palette->m_scaleBase = 0.01;
    palette->ResetLayoutPoints();
    palette->SetPlacementMethod(operation);
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar()) {
        bar->SetSwatchColor(palette->m_colourRgb);
        bar->ShowEquipmentPage(0);
    }
    int result = -1;
    (void)palette->StartPlacementDrag(1, nullptr, &result);
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar()) {
        const std::wstring label = bar->BarWindow().Child(kBarPageLabel).Text();
        if (label == L"機器" || label == L"部品" || label == L"竪管")
            bar->ShowSectionPage();
    }
    return result;
}

CKikiDlg* OpenKikiBatchMovePalette(host::ObjectId reference)
{
    return OpenKikiPalette(ChosenPartRecord(), 7, 0, kBatchMoveSetTitle,
                           [reference](CKikiDlg& palette) { palette.m_moveReference = reference; });
}

void OpenDuctPartsPalette()
{
    // A design-manager installation keeps the parts command it had.
    if (!host::PathExists(GetDrawManagerCsvPath()))
        KikiPlacement().partsCommand =
            duct::DuctPaletteGlobals().busDuctMode != 0 ? L"KX_BDUCT_PARTS" : L"KX_DUCT_PARTS";
    const OwnerValues owner = OwnerOf(PaletteKind::Duct, {});
    CKikiDlg* palette = OpenRoutePartPalette(6, owner);
    if (palette == nullptr)
        return;
    TakeRiserPaletteValues(*palette, owner.window, DuctRiserControls());
    if (!ChosenPart().ChosenPartTable.empty())
        GetRouteEndSymbolPrefix(palette->m_partName);
    (void)palette->ApplyRouteDefaults(kRouteDuct);
    ctl::Enable(palette->Item(ids::kDoubleLineCheck), false);
    RunPaletteDrag(*palette, 6, 1);
    KikiPlacement().restartCommand.clear();
}

void InstallDuctPartsPlacement()
{
    static DuctPartsPlacement placement;
    duct::SetPartPlacementPalette(&placement);
}

}  // namespace tarvo::equipment
