// The route defaults an opener gives its palette: the part folder of the route kind, the layer
// and colour of that folder from the route layer table, the linetype, the layer list and the
// owner palette's height. The RVM variant takes a duct's layer and colour from the project's duct
// system records instead.
#include "kxcomn/data/settings.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_linetype_list.h"
#include "tarvo/equipment/palette/kiki_setup_values.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/aci_colors.h"

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;

constexpr int kDuctSystemList = 442;

}  // namespace

bool CKikiDlg::FindProjectDuctSystem(std::wstring& layer, std::wstring& colour) const
{
    const std::wstring& project = tarvo::CurrentProjectName();
    if (project.empty())
        return false;
    const std::wstring system =
        m_ownerWindow.IsNull() ? std::wstring() : m_ownerWindow.Child(kDuctSystemList).Text();
    host::StringList keys, names, layers, colours, heights, ceilings, uppers, references;
    KxPrj_ReadDuctSystemRecords(project, m_category1, m_category2, m_subCategory1,
                                m_subCategory2, L"", keys, names, layers, colours, heights,
                                ceilings, uppers, references);
    const std::wstring key = m_category1 + m_category2 + m_subCategory1 + m_subCategory2 + system;
    for (std::size_t i = 0; i < keys.size() && i < layers.size() && i < colours.size(); ++i) {
        if (keys[i] != key)
            continue;
        layer = layers[i];
        colour = colours[i];
        return true;
    }
    return false;
}

int CKikiDlg::ApplyRouteDefaults(int routeKind)
{
    using namespace tarvo::equipment;
    const std::wstring parts = tarvo::ReadSetting(L"環境設定", L"標準部品");
    if (parts.empty())
        return -1;
    const int row = ctl::Selection(Item(ids::kLinetypeCombo));
    const KikiLinetypes& linetypes = KikiLinetypeList();
    m_linetype = row >= 0 && static_cast<std::size_t>(row) < linetypes.names.size()
                     ? linetypes.names[static_cast<std::size_t>(row)]
                     : std::wstring(L"CONTINUOUS");

    RouteFolderInput in;
    in.standardParts = parts;
    in.c1 = m_category1;
    in.c2 = m_category2;
    in.s1 = m_subCategory1;
    in.s2 = m_subCategory2;
    in.linkText = m_linkText;
    in.busDuct = tarvo::duct::DuctPaletteGlobals().busDuctMode != 0;
    in.riser = host::EqualCaseless(m_partName, L"RBS");
    if (!m_ownerWindow.IsNull())
        in.ownerCaption = m_ownerWindow.Text();
    m_partFolder = RoutePartFolder(routeKind, in);

    // The route layer table names whole folders (field 6), matched by their longest left part;
    // the RVM variant's ducts take the project's duct system record instead.
    std::wstring layer, colour, red, green, blue;
    const bool projectDucts = routeKind == kRouteDuct && tarvo::duct::DuctOptions().rvmVariant &&
                              !tarvo::CurrentProjectName().empty();
    const bool found = projectDucts ? FindProjectDuctSystem(layer, colour)
                                    : !m_partFolder.empty() &&
                                          LookUpLayerSettings(m_partFolder + L"\\", layer, colour,
                                                              red, green, blue, 1);
    m_layer = found ? layer : std::wstring();
    m_colourIndex = found ? colour : std::wstring();
    m_colourRgb = {static_cast<std::uint8_t>(host::WtoI(red)),
                   static_cast<std::uint8_t>(host::WtoI(green)),
                   static_cast<std::uint8_t>(host::WtoI(blue))};
    if (found && routeKind == kRouteDuct)
        m_colourRgb = host::AciToRgb(host::WtoI(colour));
    (void)ResolveLayerColor(m_colourRgb, m_colourIndex);
    if (m_layer.empty())
        m_layer = L"0";
    if (m_colourRgb.r == 0 && m_colourRgb.g == 0 && m_colourRgb.b == 0) {
        m_colourIndex = L"0";
        m_colourRgb = {0, 0, 0};
    }
    FillLayerCombo();
    ShowColour();
    m_height = host::WtoF(m_initHeight);
    (void)TransferData(false);
    return 0;
}
