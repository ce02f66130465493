// The division, use, type and material cascade of the duct palette: a change at one level refills
// the levels below it from the project's duct systems (or the parts library) and applies the size
// table the four choices name.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/palette/duct_use_list.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/ui/message.h"

#include <algorithm>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
using tarvo::duct::CascadeChoice;
using tarvo::duct::DuctSizeDefaults;

namespace {

// The height display after a change the engine did not make.
constexpr int kHeightDisplayAfterChoice = 2;
// The hatching step: the pattern of list 436 with the duct hatch switch on, else pattern 0.
void ApplyHatching(CDuctView& palette)
{
    int pattern = 0;
    if (tarvo::duct::DuctPaletteGlobals().ductHatch != 0)
        pattern = std::max(ctl::Selection(palette.Item(ids::kHatchPatternList)), 0);
    palette.FillHatchPatterns(pattern);
}

// The system record and the height display of the customer variant, or the height display alone
// with EL_ROUTE.
void ApplySystemAndHeight(CDuctView& palette, bool refillSystems)
{
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    if (options.rvmVariant) {
        if (refillSystems)
            palette.UpdateSystemCombo(0);
        palette.ApplySystemRecord();
        palette.UpdateHeightDisplay(kHeightDisplayAfterChoice);
    } else if (options.elRoute) {
        palette.UpdateHeightDisplay(kHeightDisplayAfterChoice);
    }
}

// The size-table path follows the new choices at once (the engine reads it), then the route
// style is refreshed.
void RefreshRouteStyle(CDuctView& palette)
{
    palette.MakeSizeTablePath();
    (void)host::Send(palette.Handle(), ids::kRouteStyleRefresh);
}

// The drag's two preview entities take the size table as their "RT" text while no route piece
// exists yet.
bool PreviewAwaitsTable(const CDuctView& palette)
{
    return palette.m_pDrag != nullptr && palette.m_pDrag->Length() == 2 &&
           palette.m_routePieceIds.empty();
}

// The common end of a change below the division: the hatching step, then, unless skip points to
// 1, the size table (its sizes for a division given, else only its height), the system record and
// height display, and the refresh.
void FinishChange(CDuctView& palette, const std::wstring& sizeTable, const std::wstring& division,
                  const DuctSizeDefaults& defaults, const int* skip)
{
    ApplyHatching(palette);
    if (skip != nullptr && *skip == 1)
        return;
    host::StringList fields;
    palette.ApplyPartsTableDefaults(sizeTable, division, defaults, fields);
    ApplySystemAndHeight(palette, true);
    RefreshRouteStyle(palette);
}

}  // namespace

void CDuctView::ApplyDivision(const std::wstring& partsFolder, const DuctSizeDefaults& defaults,
                              const std::wstring& division)
{
    if (!m_strRouteFolder.empty())
        tarvo::duct::DuctEngine().route.RouteFolder = m_strRouteFolder;
    const bool markPreview = PreviewAwaitsTable(*this);
    m_nShapeVariant = 0;
    m_nRiserStyle = 1;
    m_engineValueA = -1;
    ShowRiserCaption(tarvo::duct::RiserCaption::Middle);

    const std::wstring routeFolder = tarvo::duct::PaletteRouteFolder(*this);
    const std::wstring divisionFolder = partsFolder + routeFolder + L"\\" + division;
    CascadeChoice choice;
    if (!tarvo::duct::ReadUseChoice(*this, division, choice) ||
        !tarvo::duct::ReadTypeChoice(*this, division, choice) ||
        !tarvo::duct::ReadMaterialChoice(*this, division, choice))
        return;
    if (markPreview) {
        for (int i = 0; i < 2; ++i)
            m_pDrag->SetEntAttributes(i, host::Format(L"RT %s", choice.sizeTable).c_str());
    }

    const host::StringList table = tarvo::duct::ReadFlatTable(choice.sizeTable);
    if (!table.empty()) {
        tarvo::duct::ApplyTableSizes(*this, table, division, defaults, true);
        if (division != m_strAppliedDivision) {
            m_strAppliedDivision = division;
            (void)TransferData(false);
            SelectHeightCombo();
        }
        DuctView_FillUseList(this, divisionFolder, choice.use, choice.uses);
        tarvo::duct::FillChoiceList(*this, ids::kTypeList, choice.types, choice.type);
        tarvo::duct::FillChoiceList(*this, ids::kMaterialList, choice.materialNames,
                                    choice.material);
    }
    m_strType = choice.type;
    m_strMaterial = choice.material;
    m_strDivision = division;
    ApplyHatching(*this);
    // The size table read above, applied now that the four choices are the palette's.
    tarvo::duct::ApplyTableDefaults(*this, table, division, defaults);
    ApplySystemAndHeight(*this, true);
    ShowSizeFields(division);
    RefreshRouteStyle(*this);
}

void CDuctView::OnUseChanged(int /*useIndex*/, const DuctSizeDefaults& defaults,
                             const std::wstring& /*useText*/)
{
    const int row = ctl::Selection(Item(ids::kUseList));
    m_strUseCode = GetUseCode(row);
    m_strUse = GetUseName(row);
    CascadeChoice choice;
    choice.use = m_strUse;
    if (!tarvo::duct::ReadTypeChoice(*this, m_strDivision, choice) ||
        !tarvo::duct::ReadMaterialChoice(*this, m_strDivision, choice))
        return;
    tarvo::duct::FillChoiceList(*this, ids::kTypeList, choice.types, choice.type);
    tarvo::duct::FillChoiceList(*this, ids::kMaterialList, choice.materialNames, choice.material);
    m_strType = choice.type;
    m_strMaterial = choice.material;
    FinishChange(*this, choice.sizeTable, m_divisionList.ChosenText(), defaults, nullptr);
}

void CDuctView::UpdateMaterialCombosByType(const DuctSizeDefaults& defaults, const int* skip)
{
    m_strType = m_typeList.Shown();
    CascadeChoice choice;
    choice.use = m_strUse;
    choice.type = m_strType;
    if (!tarvo::duct::ReadMaterialChoice(*this, m_strDivision, choice))
        return;
    tarvo::duct::FillChoiceList(*this, ids::kMaterialList, choice.materialNames, choice.material);
    m_strMaterial = choice.material;
    FinishChange(*this, choice.sizeTable, L"", defaults, skip);
}

void CDuctView::UpdateMaterialCombos(const DuctSizeDefaults& defaults, const int* skip)
{
    m_strMaterial = m_materialList.Shown();
    CascadeChoice choice;
    choice.use = m_strUse;
    choice.type = m_strType;
    if (!tarvo::duct::ReadMaterialChoice(*this, m_strDivision, choice))
        return;
    FinishChange(*this, choice.sizeTable, L"", defaults, skip);
}

void CDuctView::OnSystemChanged(const DuctSizeDefaults& /*defaults*/, const int* skip)
{
    m_strSystem = Item(ids::kSystemList).Text();
    ApplyHatching(*this);
    if (skip != nullptr && *skip == 1)
        return;
    ApplySystemAndHeight(*this, false);
    RefreshRouteStyle(*this);
}
