// The duct-system records of the project for the customer variant RVM: the system list 442, the
// record of the palette's choice and the height it gives.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

void CDuctView::UpdateSystemCombo(int mode)
{
    if (!tarvo::duct::DuctOptions().rvmVariant)
        return;
    KxPrj_ReadDuctSystemRecords(tarvo::CurrentProjectName(), m_strDivision, m_strUse, m_strType,
                                m_strMaterial, L"", m_systemKeys, m_systemNames, m_systemLayers,
                                m_systemColors, m_systemHeights, m_systemColumns[0],
                                m_systemColumns[1], m_systemColumns[2]);
    const host::WindowHandle list = Item(ids::kSystemList);
    const std::size_t count = m_systemNames.size();
    if (count == 0 || m_systemKeys.size() != count || m_systemLayers.size() != count ||
        m_systemColors.size() != count) {
        m_systemList.Fill({});
        tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::System);
        ctl::Enable(list, false);
        m_strSystem.clear();
        return;
    }
    ctl::Enable(list, !ctl::InSectionDrawing());
    if (mode == 0) {
        std::wstring listed;
        if (DuctView_FindNoCase(m_strSystem, m_systemNames, listed) < 0)
            m_strSystem = m_systemNames.front();
        else
            m_strSystem = listed;
        ShowSystemNames(m_strSystem);
    } else if (mode == 1) {
        ShowSystemNames({});
    }
}

void CDuctView::ShowSystemNames(const std::wstring& chosen)
{
    // The model's list takes the names, the one equal to chosen (else the first) chosen.
    m_systemList.Fill(m_systemNames);
    const int row = m_systemList.FindExact(chosen);
    m_systemList.Choose(m_systemNames.empty() ? -1 : std::max(row, 0));
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::System);
}

bool CDuctView::FindSystemRecord(const std::wstring& division, const std::wstring& use,
                                 const std::wstring& type, const std::wstring& material,
                                 const std::wstring& system, const host::StringList& keys,
                                 const host::StringList& names, const host::StringList& layers,
                                 const host::StringList& colors, const host::StringList& heights,
                                 std::wstring& layer, std::wstring& color,
                                 std::wstring& height) const
{
    const std::size_t count = names.size();
    if (count == 0 || keys.size() != count || layers.size() != count || colors.size() != count ||
        heights.size() != count)
        return false;
    const std::wstring key = division + use + type + material + system;
    for (std::size_t i = 0; i < count; ++i) {
        if (keys[i] != key)
            continue;
        layer = layers[i];
        color = colors[i];
        height = heights[i];
        return true;
    }
    return false;
}

void CDuctView::ApplySystemRecord()
{
    std::wstring layer;
    std::wstring color;
    std::wstring height;
    if (!FindSystemRecord(m_strDivision, m_strUse, m_strType, m_strMaterial, m_strSystem,
                          m_systemKeys, m_systemNames, m_systemLayers, m_systemColors,
                          m_systemHeights, layer, color, height))
        return;
    if (tarvo::duct::DuctEngine().routeHeightHeld)
        return;
    (void)DuctView_SetIntegerCombo(this, ids::kFLList, height, m_strFL, nullptr);
}
