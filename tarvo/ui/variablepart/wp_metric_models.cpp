// The variable-part dialog's 型番編集: the model-number editor run on copies of the parameter
// files in the editing folder, and the patterns read again from the edited pattern file with the
// sleeve rows they had kept.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/variable_part_texts.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

namespace vp = tarvo::ui::variablepart;

void EmptyFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
}

void RemoveFolder(const std::filesystem::path& folder)
{
    EmptyFolder(folder);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

}  // namespace

void CWPMetricDlg::OnModelEditing()
{
    const auto& edit = vp::CurrentVariablePartHooks().editModels;
    if (!edit)
        return;
    const std::wstring editing = host::Format(
        tarvo::ui::UiText(vp::text::kModelEditingFolder, L"%s\\パラメトリック部品\\Temp"),
        m_env.systemFolder);
    const std::filesystem::path folder = host::NormalizePath(editing);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    EmptyFolder(folder);
    int largest = 0;
    for (const ParamPattern& pattern : m_patterns)
        largest = std::max(largest, pattern.number);
    const std::wstring editingPrefix = editing + L"\\";
    for (int i = 0; i <= largest; ++i) {
        const std::wstring from = vp::ParameterFilePath(PartFolder(), m_strPartName, i);
        if (host::PathExists(from))
            (void)host::CopyFileTo(from, vp::ParameterFilePath(editingPrefix, m_strPartName, i), true);
    }
    // The rows past each pattern's own rows (the sleeve rows), kept by pattern number.
    std::map<int, std::vector<vp::ParamRow>> kept;
    for (const ParamPattern& pattern : m_patterns)
        kept[pattern.number].assign(pattern.rows.begin() + pattern.patternRowCount, pattern.rows.end());
    if (edit(m_strPartName, m_strPatternFile, editing) != host::kIdOk) {
        RemoveFolder(folder);
        return;
    }
    std::wstring patternFile = m_strPartFile;
    if (const std::optional<std::size_t> dot = host::FileNameDot(patternFile))
        patternFile = patternFile.substr(0, *dot) + L".pat";
    (void)LoadPatterns(patternFile);
    int unused = 1;
    while (std::any_of(m_patterns.begin(), m_patterns.end(),
                       [&](const ParamPattern& p) { return p.number == unused; }))
        ++unused;
    for (int i = 0; i <= unused; ++i) {
        const std::wstring from = vp::ParameterFilePath(editingPrefix, m_strPartName, i);
        if (host::PathExists(from))
            (void)host::CopyFileTo(from, vp::ParameterFilePath(PartFolder(), m_strPartName, i), true);
    }
    RemoveFolder(folder);
    (void)LoadPatterns(patternFile);
    if (m_env.sleevePart && IsPipeSleeve())
        for (ParamPattern& pattern : m_patterns)
            if (!pattern.rows.empty()) {
                pattern.rows.pop_back();
                pattern.patternRowCount = std::max(0, pattern.patternRowCount - 1);
            }
    std::size_t fresh = m_patterns.size();
    for (std::size_t p = 0; p < m_patterns.size(); ++p) {
        const auto snapshot = kept.find(m_patterns[p].number);
        if (snapshot != kept.end())
            m_patterns[p].rows.insert(m_patterns[p].rows.end(), snapshot->second.begin(),
                                      snapshot->second.end());
        else if (fresh == m_patterns.size())
            fresh = p;
    }
    if (m_env.sleevePart && fresh < m_patterns.size())
        AddSleeveRows(fresh, false);
    if (IsEmbeddedHardware())
        for (ParamPattern& pattern : m_patterns)
            for (vp::ParamRow& row : pattern.rows)
                row.type = vp::kReadOnlyType;
    OnModelChange();
}
