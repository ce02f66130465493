// The editor's files: the folders from the main settings file, the two attribute ID tables and
// the pattern files, all read with the library's table reader ("|"-separated).
#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"

namespace kxattredit {

namespace {

// The fields of a pattern line: 3 ID, 4 value, 5 type, 6 input flag, 7 number, 8 display flag;
// field 9 is the text after the bar that ends field 8.
constexpr std::size_t kPatternFieldCount = 9;

std::wstring EnvironmentValue(const std::wstring& mainFile, const wchar_t* key)
{
    return KxComn_GetEnv(mainFile.c_str(), L"環境設定", key);
}

}  // namespace

void AttrEditModel::ResolvePaths(const std::wstring& mainFile)
{
    const std::wstring system = EnvironmentValue(mainFile, L"ｼｽﾃﾑ");
    const std::wstring parts = EnvironmentValue(mainFile, L"標準部品");
    m_patternFolder = system + L"\\Custom\\パターンファイル\\";
    m_titlePath = parts + L"\\属性IDタイトル.csv";
    m_parameterPath = parts + L"\\属性IDパラメータ.csv";
}

bool AttrEditModel::LoadTables()
{
    m_titles = kxcomn::ReadIdTable(m_titlePath);
    if (m_titles.empty())
        return false;
    m_parameters = kxcomn::ReadIdTable(m_parameterPath);
    return !m_parameters.empty();
}

host::StringList AttrEditModel::PatternNames() const
{
    host::StringList names;
    for (const std::wstring& file : host::ListFiles(m_patternFolder, L"*.csv"))
        if (file.size() > 4)
            names.push_back(file.substr(0, file.size() - 4));
    return names;
}

bool AttrEditModel::ReadPattern(const std::wstring& path)
{
    const std::vector<host::StringList> lines = kxcomn::ReadIdTable(path);
    if (lines.empty())
        return false;
    for (const host::StringList& line : lines)
        if (line.size() < kPatternFieldCount)
            return false;
    std::vector<AttrEditItem> items;
    items.reserve(lines.size());
    for (const host::StringList& line : lines) {
        AttrEditItem item;
        item.fields = {line[2], line[3], line[4], line[5], host::Trim(line[6], L" "), line[7]};
        items.push_back(std::move(item));
    }
    for (AttrEditBlock& block : m_blocks) {
        block.hasRecord = true;
        block.items = items;
        block.shownCount = static_cast<int>(items.size());
    }
    return true;
}

}  // namespace kxattredit
