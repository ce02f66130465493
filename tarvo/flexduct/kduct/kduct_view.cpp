// The flexible-duct palette's record and its services.
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/library/old_materials.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/color.h"

#include <cstddef>

// Answers the engine's questions about the palette record: selected texts, the type suffix, the
// route layer, the old-material paths and the whisker flag. Selections are checked against the
// list before they are used as an index, so -1 or a stale number yields an empty text. The whisker
// flag lives in the shared engine state, not in the record, and reads as set only after
// KDuctCore_LoadWhiskerFlag has run.
std::wstring KDuctChoiceBox::SelectedText() const
{
    if (selection < 0 || static_cast<std::size_t>(selection) >= items.size())
        return {};
    return items[static_cast<std::size_t>(selection)];
}

std::wstring CKDuctView::UseFolder() const
{
    if (m_useSelection < 0 || static_cast<std::size_t>(m_useSelection) >= m_useRows.size())
        return {};
    const host::StringList& row = m_useRows[static_cast<std::size_t>(m_useSelection)];
    return row.size() > 1 ? row[1] : std::wstring();
}

bool CKDuctView_IsToggleChecked(const CKDuctView& palette)
{
    return palette.m_lineToggle;
}

int CKDuctView_GetKindNumber(const CKDuctView& palette)
{
    return palette.m_heightReference.selection + 1;
}

void CKDuctView_GetTypeSuffix(const CKDuctView& palette, std::wstring& suffix)
{
    suffix.clear();
    // Only selection 0 stops here; a category with nothing selected (-1) still goes on to the type
    // test.
    if (palette.m_category.selection == 0)
        return;
    if (palette.m_type.selection == 1)
        suffix = host::Format(L"-%s", tarvo::LoadText(tarvo::res::kFlexibleDuct));
    else if (palette.m_type.selection == 2)
        suffix = host::Format(L"-%s", tarvo::LoadText(tarvo::res::kSilencerFlexibleDuct));
}

int CKDuctView_GetRouteLayer(const CKDuctView& /*palette*/, const std::wstring& path,
                             std::wstring& layer, int& colour)
{
    // The lookup fills locals, so a failed one cannot leave half-changed outputs with the caller.
    std::wstring found;
    host::Color foundColour;
    if (LookUpRouteLayer(path, found, foundColour) != 0)
        return -1;
    layer = found;
    colour = foundColour.Index();
    return 0;
}

void KDuctCore_GetPartFilePaths(const std::wstring& shapeWord, const std::wstring& partName,
                                int materialNumber, std::wstring* type, std::wstring* material,
                                std::wstring* folder, std::wstring* tablePath)
{
    // The route folder is fetched through ReloadFlexRouteFolder on every call and not kept here.
    tarvo::duct::OldMaterialPaths(tarvo::duct::flex::ReloadFlexRouteFolder(), shapeWord, partName,
                                  materialNumber, type, material, folder, tablePath);
}

int KDuctCore_WhiskerFlag()
{
    return tarvo::duct::flex::KDuctEngine().whiskerFlag;
}

void KDuctCore_LoadWhiskerFlag()
{
    int& flag = tarvo::duct::flex::KDuctEngine().whiskerFlag;
    // Cleared first, so a repeated load also drops an earlier 1. The comparison is exact: "on"
    // leaves the flag at 0.
    flag = 0;
    if (tarvo::ReadOption(L"HIGE_KPIPE") == L"ON")
        flag = 1;
}
