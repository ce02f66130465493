// The variable-part dialog's pattern table: reading the patterns, the sleeve rows, the model line
// of modes 2 and 3, the grid that shows the chosen pattern and the diagonal drawing's row types.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/variable_part_texts.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace vp = tarvo::ui::variablepart;
namespace vids = tarvo::ui::variablepart::ids;

std::wstring NumberText(const std::wstring& value)
{
    return host::Format(L"%.1f", host::WtoF(value));
}

bool KeepsText(int type)
{
    return type == vp::kListType || type == vp::kFreeTextType;
}

// The display text of the entry whose code is code; empty when none.
std::wstring TextOfCode(const vp::ParamRow& row, const std::wstring& code)
{
    for (std::size_t i = 0; i < row.codes.size() && i < row.texts.size(); ++i)
        if (row.codes[i] == code)
            return row.texts[i];
    return {};
}

// The code of the entry whose display text is text; empty when none.
std::wstring CodeOfText(const vp::ParamRow& row, const std::wstring& text)
{
    for (std::size_t i = 0; i < row.codes.size() && i < row.texts.size(); ++i)
        if (row.texts[i] == text)
            return row.codes[i];
    return {};
}

}  // namespace

bool CWPMetricDlg::LoadPatterns(const std::wstring& file)
{
    m_patterns.clear();
    (void)host::Send(Item(vids::kModel), host::msg::kComboResetContent);
    const std::optional<vp::PatternFileContent> content = vp::ReadPatternFile(file);
    if (!content)
        return true;
    if (content->leftOut > 0)
        host::Print(host::Format(L"\n%s: %d パターンを超える %d 行は読み込みません。", file,
                                 vp::kPatternCapacity, content->leftOut));
    const std::wstring table = ChoiceTable();
    const CAttributeData attributes;
    for (const vp::PatternLine& line : content->patterns) {
        ParamPattern pattern{line.model, line.number, 0, {}};
        const vp::ParameterFile parameters(
            vp::ParameterFilePath(PartFolder(), m_strPartName, line.number));
        for (const vp::PatternLine::Triple& triple : line.triples) {
            vp::ParamRow row{triple.title, {}, triple.id, parameters.TypeOf(triple.id), {}, {}};
            if (row.type == vp::kListType) {
                vp::ChoiceList list = vp::ReadChoiceList(table, row.id);
                row.codes = std::move(list.codes);
                row.texts = std::move(list.texts);
                row.value = TextOfCode(row, triple.value);
            } else if (!m_env.editedPart.IsNull()) {
                row.value = CAttributeData().GetValueAttID(m_env.editedPart, row.id);
            } else {
                row.value = NumberText(triple.value);
            }
            pattern.rows.push_back(std::move(row));
        }
        pattern.patternRowCount = pattern.RowCount();
        m_patterns.push_back(std::move(pattern));
    }
    (void)attributes;
    for (const ParamPattern& pattern : m_patterns)
        (void)host::Send(Item(vids::kModel), host::msg::kComboAddString, 0,
                         host::LParamFromPointer(pattern.model.c_str()));
    const int chosen = vp::ChosenPatternIndex(*content);
    (void)host::Send(Item(vids::kModel), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(chosen));
    FillGrid(chosen);
    return true;
}

void CWPMetricDlg::FillGrid(int pattern)
{
    m_grid.SetRowCount(0);
    if (pattern < 0 || pattern >= PatternCount())
        return;
    ParamPattern& shown = m_patterns[static_cast<std::size_t>(pattern)];
    m_grid.SetRowCount(shown.RowCount());
    for (int row = 0; row < shown.RowCount(); ++row) {
        // The grid hands each text back through the cell-text notification, which stores it.
        std::wstring title = shown.rows[static_cast<std::size_t>(row)].title;
        std::wstring value = shown.rows[static_cast<std::size_t>(row)].value;
        m_grid.SetCellText(0, row, &title);
        m_grid.SetCellText(1, row, &value);
    }
}

void CWPMetricDlg::AddSleeveRows(std::size_t fromPattern, bool growGrid)
{
    const bool pipeSleeve = IsPipeSleeve();
    if (pipeSleeve && fromPattern == 0) {
        for (ParamPattern& pattern : m_patterns)
            if (!pattern.rows.empty()) {
                pattern.rows.pop_back();
                pattern.patternRowCount = std::max(0, pattern.patternRowCount - 1);
            }
        if (growGrid)
            m_grid.SetRowCount(std::max(0, m_grid.GetRowCount() - 1));
    }
    const struct {
        const wchar_t* title;
        const wchar_t* id;
    } sleeveRows[] = {
        {L"カテゴリ名", L"NKCA"}, {L"サイズ", L"NKSZ"}, {L"タイプ", L"NKTP"}, {L"貫通孔番号", L"NKNO"}};
    const std::wstring table = ChoiceTable();
    const std::wstring ductSleeve = tarvo::ui::UiText(vp::text::kDuctSleeve, L"ダクト用貫通孔");
    const std::wstring instrumentSleeve =
        tarvo::ui::UiText(vp::text::kInstrumentSleeve, L"計装用貫通孔");
    const bool duct = m_strPartName.find(ductSleeve) != std::wstring::npos;
    const bool instrument = m_strPartName.find(instrumentSleeve) != std::wstring::npos;
    for (std::size_t p = fromPattern; p < m_patterns.size(); ++p) {
        ParamPattern& pattern = m_patterns[p];
        const vp::ParameterFile parameters(
            vp::ParameterFilePath(PartFolder(), m_strPartName, pattern.number));
        for (const auto& sleeve : sleeveRows) {
            vp::ParamRow row{sleeve.title, {}, sleeve.id, parameters.TypeOf(sleeve.id), {}, {}};
            if (row.type == vp::kListType) {
                const vp::ChoiceList list = vp::ReadChoiceList(table, row.id);
                for (std::size_t i = 0; i < list.codes.size(); ++i) {
                    const std::wstring& text = list.texts[i];
                    const bool kept = row.id != L"NKSZ"   ? true
                                      : duct              ? text == L"DUCT"
                                      : instrument        ? text == L"INST"
                                                          : !text.empty() && text.back() == L'A';
                    if (kept) {
                        row.codes.push_back(list.codes[i]);
                        row.texts.push_back(text);
                    }
                }
            }
            if (row.id != L"NKNO" && !row.texts.empty())
                row.value = row.texts.front();
            pattern.rows.push_back(std::move(row));
        }
    }
    if (!growGrid || m_patterns.empty())
        return;
    const int first = m_grid.GetRowCount();
    m_grid.SetRowCount(first + 4);
    const ParamPattern& shown = m_patterns.front();
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = static_cast<std::size_t>(shown.RowCount() - 4 + i);
        std::wstring title = shown.rows[at].title, value = shown.rows[at].value;
        m_grid.SetCellText(0, first + i, &title);
        m_grid.SetCellText(1, first + i, &value);
    }
}

void CWPMetricDlg::FillFromModelLine()
{
    const std::size_t triples = m_aModelFields.size() < 2 ? 0 : (m_aModelFields.size() - 2) / 3;
    if (triples >= static_cast<std::size_t>(vp::kPatternCapacity)) {
        (void)host::ShowMessageBox(
            Handle(),
            host::Format(tarvo::ui::UiText(vp::text::kTooManyPatterns, L"パターン数は%d個までです。"),
                         vp::kPatternCapacity),
            tarvo::ui::UiText(vp::text::kCaption, L"Tarvo"), host::MessageBoxButtons::Ok);
        return;
    }
    m_patterns.clear();
    if (m_aModelFields.empty())
        return;
    const std::wstring table = ChoiceTable();
    // The types of a model line come from the first parameter file, whatever its number.
    const vp::ParameterFile parameters(vp::ParameterFilePath(PartFolder(), m_strPartName, 1));
    ParamPattern pattern{m_aModelFields[0], 1, 0, {}};
    for (std::size_t t = 0; t < triples; ++t) {
        const std::wstring& field = m_aModelFields[2 + 3 * t + 2];
        vp::ParamRow row{m_aModelFields[2 + 3 * t], {}, host::Left(m_aModelFields[3 + 3 * t], 4),
                         0, {}, {}};
        row.type = parameters.TypeOf(row.id);
        if (row.type == vp::kListType) {
            vp::ChoiceList list = vp::ReadChoiceList(table, row.id);
            row.codes = std::move(list.codes);
            row.texts = std::move(list.texts);
            row.value = TextOfCode(row, field);
        } else {
            row.value = NumberText(field);
        }
        pattern.rows.push_back(std::move(row));
    }
    pattern.patternRowCount = pattern.RowCount();
    m_patterns.push_back(std::move(pattern));
    FillGrid(0);
}

std::wstring CWPMetricDlg::ResultLine() const
{
    const bool adding = m_env.paramEditMode == 2;
    const std::wstring model =
        adding ? Item(vids::kModelEdit).Text()
               : (m_aModelFields.empty() ? std::wstring() : m_aModelFields[0]);
    const std::wstring number = adding ? std::to_wstring(m_nNewNumber)
                                       : (m_aModelFields.size() > 1 ? m_aModelFields[1] : L"");
    std::wstring line = model + L"|" + number;
    if (m_patterns.empty())
        return line;
    const ParamPattern& pattern = m_patterns.front();
    for (std::size_t j = 0; j < pattern.rows.size(); ++j) {
        const vp::ParamRow& row = pattern.rows[j];
        const std::size_t titleAt = 2 + 3 * j, idAt = 3 + 3 * j;
        line += L"|" + (titleAt < m_aModelFields.size() ? m_aModelFields[titleAt] : row.title);
        line += L"|" + (idAt < m_aModelFields.size() ? m_aModelFields[idAt] : row.id);
        line += L"|" + (row.type == vp::kListType ? CodeOfText(row, row.value) : row.value);
    }
    return line;
}

std::wstring CWPMetricDlg::StoredValue(const vp::ParamRow& row)
{
    return row.type == vp::kListType ? CodeOfText(row, row.value) : row.value;
}

void CWPMetricDlg::UpdateRowTypes()
{
    const int current = CurrentPattern();
    if (current >= PatternCount())
        return;
    ParamPattern& pattern = m_patterns[static_cast<std::size_t>(current)];
    const bool diagonal = Checked(vids::kDiagonal);
    const vp::ParameterFile parameters(ParameterFileOf(current));
    const int view = static_cast<int>(host::Send(Item(vids::kView), host::msg::kComboGetCurSel));
    for (vp::ParamRow& row : pattern.rows) {
        if (!diagonal)
            row.type = parameters.TypeOf(row.id);
        else if (view <= 0 && (row.id == L"SSW0" || row.id == L"SSL0"))
            row.type = vp::kReadOnlyType;
    }
    EnableItem(vids::kDiagonal, true);
    m_grid.Handle().Invalidate();
}

void CWPMetricDlg::UpdateDiagonalButton(bool forModel)
{
    if (!m_bAllHaveBoxSize)
        return;
    if (forModel)
        m_bDiagonalAvailable = vp::ParameterFile(ParameterFileOf(CurrentPattern())).Names(L"TAI2");
    const int view = static_cast<int>(host::Send(Item(vids::kView), host::msg::kComboGetCurSel));
    const bool shown = m_bDiagonalAvailable && view <= 0;
    ShowItem(vids::kDiagonal, shown);
    if (!shown)
        SetChecked(vids::kDiagonal, false);
    UpdateRowTypes();
}

void CWPMetricDlg::OnModelChange()
{
    (void)TransferData(true);
    FillGrid(CurrentPattern());
    UpdateDiagonalButton(true);
    Handle().Invalidate();
    RedrawPreview();
    (void)TransferData(false);
}

void CWPMetricDlg::OnViewChange()
{
    UpdateDiagonalButton(false);
}

void CWPMetricDlg::OnDiagonalClick()
{
    if (!m_bAllHaveBoxSize)
        return;
    UpdateRowTypes();
    Handle().Invalidate();
    RedrawPreview();
}

void CWPMetricDlg::SetRowValue(int pattern, std::wstring_view id, const std::wstring& value)
{
    if (pattern < 0 || pattern >= PatternCount())
        return;
    const ParamPattern& rows = m_patterns[static_cast<std::size_t>(pattern)];
    for (int row = 0; row < rows.RowCount(); ++row)
        if (rows.rows[static_cast<std::size_t>(row)].id == id) {
            std::wstring text = value;
            m_grid.SetCellText(1, row, &text);
        }
}

host::LResult CWPMetricDlg::OnGridNotify(NMVIRTUALGRID& record)
{
    const int current = CurrentPattern();
    if (current >= PatternCount() || record.row < 0 || record.row >= m_grid.GetRowCount())
        return 0;
    ParamPattern& pattern = m_patterns[static_cast<std::size_t>(current)];
    if (record.row >= pattern.RowCount())
        return 0;
    vp::ParamRow& row = pattern.rows[static_cast<std::size_t>(record.row)];
    const bool embedded = IsEmbeddedHardware();
    switch (record.hdr.code) {
    case GVN_GETCELLDATA:
        // Before the loading ends the controls still hold nothing the members could take.
        if (m_loaded)
            (void)TransferData(true);
        if (record.column == 0)
            record.text = row.title;
        else if (record.column == 1)
            record.text = KeepsText(row.type) ? row.value : NumberText(row.value);
        if (row.type == vp::kReadOnlyType || embedded)
            record.cellFlags &= static_cast<unsigned char>(~kxcomn::kCellFlagReadOnly);
        else
            record.cellFlags |= kxcomn::kCellFlagReadOnly;
        return 0;
    case GVN_SETCELLTEXT:
        if (record.column == 0)
            row.title = record.text;
        else if (record.column == 1)
            row.value = KeepsText(row.type) ? record.text : NumberText(record.text);
        return 0;
    case GVN_CELLCLICK:
    case GVN_TABMOVE:
        if (record.column < 1 || embedded || row.type == vp::kReadOnlyType)
            return 0;
        if (row.type == vp::kListType)
            (void)m_grid.ShowComboBox(record.row, record.column, row.texts);
        else
            (void)m_grid.ShowEditBox(record.row, record.column,
                                     row.type == vp::kFreeTextType ? 3 : -1);
        return 0;
    default: return 0;
    }
}
