// The route preview's inputs, read afresh at every call (the settings come through the host's
// file cache, so an unchanged settings file is not parsed again).
#include "tarvo/duct/preview/route_preview_inputs.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"

#include <string>

namespace tarvo::duct {

namespace {

// The resource text is a format string whose one argument is the parts folder, so each text must
// keep exactly one matching placeholder.
std::wstring FolderFrom(unsigned formatId, const std::wstring& partsFolder)
{
    return host::Format(LoadText(formatId), partsFolder);
}

// Lets the caller read switches without testing for a palette first.
bool Checked(const tarvo::duct::DuctPaletteModel* palette, tarvo::duct::DuctPaletteField field)
{
    return palette != nullptr && palette->FieldChecked(field);
}

}  // namespace

// Type numbers other than 1 and 2 fall back to the plain round folder. The result refers into this
// object and is valid only as long as it lives.
const std::wstring& RoutePreviewInputs::RoundKindFolder() const
{
    if (typeNumber == 1)
        return folders.flexible;
    if (typeNumber == 2)
        return folders.silencedFlexible;
    return folders.round;
}

// Looks at the shape alone: a flexible duct, type number 1, still gets the round folder here,
// unlike in RoundKindFolder.
const std::wstring& RoutePreviewInputs::ShapeFolder() const
{
    return rectangular != 0 ? folders.rectangular : folders.round;
}

// A bus duct changes just the rectangular folder; the three others are the same in both modes.
FittingFolders MakeFittingFolders(const std::wstring& partsFolder, bool busDuct)
{
    FittingFolders f;
    f.rectangular = FolderFrom(busDuct ? res::kBusDuctFittingFolderFormat
                                       : res::kRectFittingFolderFormat,
                               partsFolder);
    f.round = FolderFrom(res::kRoundFittingFolderFormat, partsFolder);
    f.flexible = FolderFrom(res::kFlexFittingFolderFormat, partsFolder);
    f.silencedFlexible = FolderFrom(res::kSilencedFlexFittingFolderFormat, partsFolder);
    return f;
}

RoutePreviewInputs ReadRoutePreviewInputs(tarvo::duct::DuctPaletteModel* palette)
{
    RoutePreviewInputs in;
    in.doubleLine = palette != nullptr ? palette->IsToolCheckOn() : 0;
    in.folders = MakeFittingFolders(StandardPartsFolder(), DuctPaletteGlobals().busDuctMode == 1);
    (void)DuctCore_GetPaletteSizes(palette, in.rectangular, in.width, in.height, in.diameter,
                                   in.routeHeight, in.typeNumber);
    (void)DuctCore_GetDragMode(nullptr, in.dragMode, in.whisker);
    // Without a palette these members keep the defaults of RoutePreviewInputs.
    if (palette != nullptr) {
        in.branchCounter = palette->m_nBranchMode;
        in.riserCounter = palette->m_nRiserConnect;
        in.sizeTablePath = palette->m_strPartsTable;
    }
    in.fifteenDegreeElbow = Checked(palette, tarvo::duct::DuctPaletteField::HopperElbow);
    in.sameSizeElbowSwitch = Checked(palette, tarvo::duct::DuctPaletteField::ElbowKind);
    // Compares the beginning only, so a value with further text after OFF also switches the
    // reducer off.
    in.reducerOff = BeginsWith(ReadOption(L"REDUCER"), L"OFF");
    // Needs the whole value to match, unlike the prefix test above.
    in.rvm = ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
    return in;
}

}  // namespace tarvo::duct
