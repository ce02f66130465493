// The palette's seams and the values it reads from the rest of the program.
#include "tarvo/equipment/palette/kiki_seams.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_linetype_list.h"
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "host/base/numbers.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;

}  // namespace

void HideVariablePartLevelControls(CKikiDlg& /*palette*/)
{
    // The pointer alone is not enough: the dialog object can be there while its window does not
    // exist.
    if (g_pVariableDlg != nullptr && g_pVariableDlg->Handle().Exists())
        CWPMetricDlg_HideLevelControls(g_pVariableDlg->Handle());
}

namespace tarvo::equipment {

// Each branch handles one control and an id without a branch is ignored. The members are set
// directly here, without a transfer of the whole dialog.
void OnComboSelChange(CKikiDlg& palette, int id)
{
    if (id == kiki::kFloorCombo) {
        palette.SyncFloorLevel(2);
        return;
    }
    if (id == kiki::kLinetypeCombo) {
        const int row = ctl::Selection(palette.Item(id));
        const KikiLinetypes& list = KikiLinetypeList();
        // A row outside the list, such as no selection, leaves the earlier linetype in force.
        if (row >= 0 && static_cast<std::size_t>(row) < list.names.size())
            palette.m_linetype = list.names[static_cast<std::size_t>(row)];
        return;
    }
    if (id == kiki::kOperationList) {
        // The reset must come before SelectOperation: for index 2 that call replaces the zero
        // pitches with the part's width and depth, which a later reset would wipe out. Fields and
        // members are both written so that they agree.
        const int index = ctl::Selection(palette.Item(id));
        // "接触", "連結" and "一括" start from one part and no pitch.
        if (index >= 1 && index <= 3) {
            for (const auto& [field, text] :
                 {std::pair{kiki::kCountFrontEdit, L"1"}, std::pair{kiki::kPitchFrontEdit, L"0"},
                  std::pair{kiki::kCountDepthEdit, L"1"}, std::pair{kiki::kPitchDepthEdit, L"0"}})
                (void)palette.Item(field).SetText(text);
            palette.m_countFront = palette.m_countDepth = 1;
            palette.m_pitchFront = palette.m_pitchDepth = 0;
        }
        palette.SelectOperation(index);
        return;
    }
    if (id == kiki::kLayerCombo)
        palette.m_layer = palette.Item(id).Text();
}

void OnComboEditChange(CKikiDlg& palette, int id)
{
    if (id == kiki::kLayerCombo)
        palette.m_layer = palette.Item(id).Text();
}

bool IsProjectCurrent()
{
    return !tarvo::CurrentProjectName().empty();
}

bool HasParametricSymbol(const std::wstring& tablePath, int doubleLine)
{
    // An empty path, a file not found and a failed read all answer false, so a caller cannot tell
    // them from a table without the symbol.
    if (tablePath.empty() || KxComn_findFile(tablePath.c_str()) == 0)
        return false;
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return false;
    const CAttributeData data;
    const std::wstring symbol = data.GetValueAtt(&fields, doubleLine == 0 ? L"SSNM" : L"SDNM");
    // The symbol is tested for being empty before its first character is read.
    return !data.GetValueAtt(&fields, L"SPRM").empty() && !symbol.empty() && symbol[0] == L'P';
}

namespace {

// The add-ins' decimals when given, else the real-precision setting; none when neither is set.
std::optional<int> ConfiguredDecimals()
{
    // Zero is a given value here; only a negative one passes the choice on to the setting.
    if (tarvo::AddInSettings().realDecimals >= 0)
        return tarvo::AddInSettings().realDecimals;
    std::wstring value;
    if (KxComn_readEnvConfig(value, L"実数精度桁数") < 0 || value.empty())
        return std::nullopt;
    // A negative setting counts as 0 decimals.
    return std::max(0, host::WtoI(value));
}

}  // namespace

bool LevelHasDecimals()
{
    const std::optional<int> decimals = ConfiguredDecimals();
    // With neither source set this answers true, while RecordDecimals gives 0 for the same state;
    // the two must not be derived from each other.
    return !decimals || *decimals != 0;
}

int RecordDecimals()
{
    return ConfiguredDecimals().value_or(0);
}

}  // namespace tarvo::equipment
