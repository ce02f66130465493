// The variable-part dialog's OK: the edited model line in modes 2 and 3; otherwise the chosen
// pattern's parameters, the sleeve's data, the diagonal drawing's values, the level fields and
// the nozzle request handed to the caller, and KX_KIKI_VARIABLE_OK sent.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/pattern_choice.h"
#include "tarvo/ui/variablepart/variable_part_texts.h"

#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace vp = tarvo::ui::variablepart;
namespace vids = tarvo::ui::variablepart::ids;
using tarvo::ui::UiText;

using vids::kAddingMode;
using vids::kModifyingMode;

}  // namespace

// Only adding compares the entered number with m_aExistingModels; modifying goes straight to the
// result line. False tells OnAccept to leave the dialog open, so the user can enter another
// number.
bool CWPMetricDlg::AcceptModelLine()
{
    if (m_env.paramEditMode == kAddingMode) {
        const std::wstring model = Item(vids::kModelEdit).Text();
        for (const std::wstring& existing : m_aExistingModels)
            if (existing.starts_with(model)) {
                (void)host::ShowMessageBox(Handle(),
                                           UiText(vp::text::kDuplicateModel, L"型番が重複しています。"),
                                           UiText(vp::text::kCaption, L"Tarvo"),
                                           host::MessageBoxButtons::Ok,
                                           host::MessageBoxIcon::Warning);
                return false;
            }
    }
    m_strResultLine = ResultLine();
    return true;
}

// The sleeve rows give the sleeve's data; false (the dialog stays open) when one is empty.
bool CWPMetricDlg::TakeSleeveRows()
{
    // OnAccept has already returned when there are no patterns, so CurrentPattern() is a valid
    // index here even without a selection in the combo.
    const ParamPattern& pattern = m_patterns[static_cast<std::size_t>(CurrentPattern())];
    const auto valueOf = [&](std::wstring_view id) {
        // The search starts behind the pattern's own patternRowCount rows, so a pattern parameter
        // that happens to share an id is not mistaken for sleeve data. An id that is not found
        // gives an empty string, which the check below treats as not filled in.
        for (std::size_t i = static_cast<std::size_t>(pattern.patternRowCount);
             i < pattern.rows.size(); ++i)
            if (pattern.rows[i].id == id)
                return pattern.rows[i].value;
        return std::wstring();
    };
    m_strSleeveCategory = valueOf(L"NKCA");
    m_strSleeveSize = valueOf(L"NKSZ");
    m_strSleeveType = valueOf(L"NKTP");
    m_strSleeveNo = valueOf(L"NKNO");
    if (m_strSleeveCategory.empty() || m_strSleeveSize.empty() || m_strSleeveType.empty() ||
        m_strSleeveNo.empty()) {
        (void)host::ShowMessageBox(Handle(),
                                   UiText(vp::text::kSleeveIncomplete, L"貫通孔情報を設定してください。"),
                                   UiText(vp::text::kCaption, L"Tarvo"), host::MessageBoxButtons::Ok);
        return false;
    }
    // The diameter lookup is for pipe sleeves only; for other sleeves the four values above are
    // enough.
    if (!IsPipeSleeve())
        return true;
    // The separator is added only when the folder is non-empty and lacks one: "C:\sys" and
    // "C:\sys\" both lead to "C:\sys\Custom\...".
    const std::wstring table =
        m_env.systemFolder + (m_env.systemFolder.empty() || m_env.systemFolder.back() == L'\\' ? L"" : L"\\") +
        UiText(vp::text::kSleeveSizeTable, L"Custom\\貫通孔_配管サイズテーブル.txt");
    std::optional<std::wstring> diameter = vp::SleeveDiameter(table, m_strSleeveSize);
    if (!diameter) {
        host::Print(UiText(vp::text::kSleeveDiameterMissing,
                           L"貫通孔サイズテーブル.txtより、径の取得に失敗しました。"));
        // A failed lookup does not stop the OK: the user is told on the command line and the part
        // goes on with a diameter of "0.0".
        diameter = L"0.0";
    }
    // The three lists and m_nParamCount must grow together, as they are read by a common index.
    // With 5 pattern rows, PM04 lands at index 5 and the count becomes 6.
    m_aParamIds.push_back(L"PM04");
    m_aParamTitles.push_back(UiText(vp::text::kDiameterTitle, L"径"));
    m_aParamValues.push_back(*diameter);
    ++m_nParamCount;
    return true;
}

// Needs m_strPartFile to be the chosen pattern's parameter file already, and the parameter lists
// to be filled, because the box height is looked up in them.
void CWPMetricDlg::TakeDiagonal()
{
    m_bDiagonal = Checked(vids::kDiagonal) ? 1 : 0;
    if (!m_bDiagonal)
        return;
    // TAI2 holds up to three fields: "150/A/80" gives 150 as the first value, "A" as the second
    // and 80 as the third. A missing field leaves its member as it was, so "150/A" keeps
    // m_dDiagonal3 at its initial 100.
    const host::StringList fields =
        host::Split(vp::ParameterFile(m_strPartFile).ValueAfter(L"TAI2"), L"/");
    if (fields.size() > 0)
        m_dDiagonal1 = host::WtoF(fields[0]);
    if (fields.size() > 1)
        m_strDiagonal2 = fields[1];
    if (fields.size() > 2)
        m_dDiagonal3 = host::WtoF(fields[2]);
    for (int i = 0; i < m_nParamCount && i < static_cast<int>(m_aParamIds.size()); ++i)
        if (m_aParamIds[static_cast<std::size_t>(i)] == L"SSH0")
            m_dBoxHeight = host::WtoF(m_aParamValues[static_cast<std::size_t>(i)]);
    (void)TransferData(true);
    (void)KxComn_writeConfig(L"KIKI_TAIKAKU", L"XYHOSEI", host::Format(L"%g", m_dXYCorrection).c_str(), nullptr);
}

// Returning without End or Hide leaves the dialog open for another try. A later OK runs through
// all steps again, so each one overwrites or rebuilds what an earlier, refused OK left behind.
void CWPMetricDlg::OnAccept()
{
    (void)TransferData(true);
    // Emptied first because the rows are appended below: after an OK refused for incomplete sleeve
    // data, the next one would otherwise hand over each parameter twice.
    m_aParamIds.clear();
    m_aParamTitles.clear();
    m_aParamValues.clear();
    if (m_env.paramEditMode == kAddingMode || m_env.paramEditMode == kModifyingMode) {
        if (AcceptModelLine())
            End(host::kIdOk);
        return;
    }
    if (m_patterns.empty())
        return;
    const int current = CurrentPattern();
    // The choice is kept both in the dialog and in the shared PatternFiles() record, so the two
    // must be set together.
    m_nPatternChoice = current;
    vp::PatternFiles().choice = current;
    const ParamPattern& pattern = m_patterns[static_cast<std::size_t>(current)];
    m_nParamCount = pattern.patternRowCount;
    for (int i = 0; i < pattern.patternRowCount; ++i) {
        const vp::ParamRow& row = pattern.rows[static_cast<std::size_t>(i)];
        m_aParamIds.push_back(row.id);
        m_aParamTitles.push_back(row.title);
        m_aParamValues.push_back(StoredValue(row));
    }
    // From here m_strPartFile names the parameter file of the chosen pattern instead of the
    // attribute file the dialog was opened with. ParameterFileOf builds it from the folder and
    // part name, so repeating the OK gives the same path.
    m_strPartFile = ParameterFileOf(current);
    if (m_env.airOutlet) {
        // Without the arrow the two options are not read, and m_nSuction and m_nOnePlace keep
        // their values, -1 unless set before.
        if (m_bArrow) {
            m_nSuction = Checked(vids::kSuction) ? 1 : 0;
            m_nOnePlace = Checked(vids::kOnePlace) ? 1 : 0;
        }
        m_nBottom = Checked(vids::kBottom) ? 1 : 0;
    }
    if (m_env.sleevePart && !m_env.airOutlet && !TakeSleeveRows())
        return;
    TakeDiagonal();
    m_strKikiNo = Item(vids::kNumber).Text();
    m_strHeight = Item(vids::kHeight).Text();
    m_strEL = Item(vids::kEl).Text();
    m_strFloor = Item(vids::kFloor).Text();
    // A hidden nozzle button counts as unchecked. The hook is called in both cases, with an empty
    // number when nothing is requested, and needs m_strKikiNo to have been read above.
    const bool nozzleShown = Item(vids::kNozzle).IsVisible();
    m_bNozzlePlace = nozzleShown && Checked(vids::kNozzle);
    if (const auto& nozzle = vp::CurrentVariablePartHooks().setNozzleRequest; nozzle)
        nozzle(m_bNozzlePlace, m_bNozzlePlace ? m_strKikiNo : std::wstring());
    if (m_bModal) {
        End(host::kIdOk);
        return;
    }
    // The modeless window only hides: KX_KIKI_VARIABLE_OK reads its members.
    (void)Handle().Show(host::ShowCommand::Hide);
    const bool busy = host::GetVarInt(L"CMDACTIVE") != 0;
    (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE_OK", busy, true, false);
}
