#include "AddIn/KXOStdInfo/info/choice_lists.h"

#include "AddIn/KXOStdInfo/takeoff/code_assignment.h"
#include "AddIn/KXOStdInfo/takeoff/code_template.h"
#include "hostutil/files_core.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"

namespace kxostd {

namespace {

constexpr std::size_t kTextListLineLimit = 259;
constexpr std::size_t kBMaterialMemberColumn = 0;
constexpr std::size_t kBMaterialMaterialColumn = 2;
constexpr std::size_t kBMaterialTemplateColumn = 5;
constexpr std::size_t kAttributeNameColumn = 2;

std::wstring InfoEnvFolder(const std::wstring& mainSettingsFile, const wchar_t* key)
{
    if (mainSettingsFile.empty())
        return {};
    return hostutil::ReadEnvText(mainSettingsFile, L"環境設定", key).value_or(L"");
}

}  // namespace

InfoFolders InfoFoldersOf(const std::wstring& mainSettingsFile)
{
    InfoFolders folders;
    const std::wstring system = InfoEnvFolder(mainSettingsFile, L"ｼｽﾃﾑ");
    if (!system.empty())
        folders.addinFolder = system + L"\\Addin\\標準図";
    folders.partsFolder = InfoEnvFolder(mainSettingsFile, L"標準部品");
    if (!mainSettingsFile.empty())
        folders.dataFolder =
            host::ReadProfileString(host::PathArg(mainSettingsFile), L"Custom", L"標準図ﾃﾞｰﾀ", L"");
    return folders;
}

std::wstring InInfoFolder(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    return folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

std::optional<host::StringList> ReadTextList(const std::wstring& path)
{
    auto text = host::ReadTextFile(host::PathArg(path));
    if (!text)
        return std::nullopt;
    host::StringList entries = host::Split(text->text, L"\n");
    // The break after the last line ends it; it starts no entry of its own.
    if (!entries.empty() && entries.back().empty())
        entries.pop_back();
    for (std::wstring& entry : entries) {
        if (!entry.empty() && entry.back() == L'\r')
            entry.pop_back();
        if (entry.size() > kTextListLineLimit)
            entry.resize(kTextListLineLimit);
    }
    if (entries.empty())
        entries.push_back(L" ");
    return entries;
}

std::array<std::wstring, 3> MaterialListFiles(const std::wstring& aMaterialValue)
{
    if (IsAMaterial(aMaterialValue))
        return {L"A材-部材.txt", L"A材-材質.txt", L"A材-仕様.txt"};
    return {L"B材-部材.txt", L"B材-材質.txt", L"B材-仕様.txt"};
}

AttributeLists ReadAttributeLists(const std::wstring& partsFolder)
{
    AttributeLists lists;
    if (partsFolder.empty())
        return lists;
    const CodeTable table = ReadCodeTable(InInfoFolder(partsFolder, L"属性IDパラメータ.csv"));
    for (std::size_t line = 0; line < table.Size(); ++line) {
        const std::wstring& name = table.Field(line, kAttributeNameColumn);
        lists.constructionNames.push_back(name);
        if (host::EqualCaseless(table.Field(line, 0), L"S501"))
            lists.workItems.push_back(name);
    }
    return lists;
}

std::optional<std::wstring> FindConstructionName(const AttributeLists& lists,
                                                 const std::wstring& text)
{
    for (const std::wstring& name : lists.constructionNames)
        if (host::EqualCaseless(name, text))
            return name;
    return std::nullopt;
}

std::wstring BMaterialTemplate(const CodeTable& bMaterialSettings, const std::wstring& member,
                               const std::wstring& material)
{
    for (std::size_t line = 0; line < bMaterialSettings.Size(); ++line) {
        if (!host::EqualCaseless(bMaterialSettings.Field(line, kBMaterialMemberColumn), member) ||
            !host::EqualCaseless(bMaterialSettings.Field(line, kBMaterialMaterialColumn), material))
            continue;
        const std::wstring& codeTemplate = bMaterialSettings.Field(line, kBMaterialTemplateColumn);
        return codeTemplate.empty() ? std::wstring(kNoCinetCode) : codeTemplate;
    }
    return kNoCinetCode;
}

std::wstring ExpandWithDimensions(const std::wstring& codeTemplate,
                                  const std::array<std::wstring, 3>& dimensions)
{
    // The take-off list's rule, its line's columns 6, 8 and 10 holding the dimension fields.
    TakeoffLine line;
    line[6] = dimensions[0];
    line[8] = dimensions[1];
    line[10] = dimensions[2];
    return ExpandCodeTemplate(codeTemplate, SizeSource{.line = &line});
}

std::optional<std::wstring> UpdatedBMaterialCode(const CodeTable& bMaterialSettings,
                                                 const std::wstring& aMaterialValue,
                                                 const std::wstring& currentCode,
                                                 const std::wstring& member,
                                                 const std::wstring& material,
                                                 const std::array<std::wstring, 3>& dimensions)
{
    if (!aMaterialValue.empty() || currentCode.empty())
        return std::nullopt;
    return ExpandWithDimensions(BMaterialTemplate(bMaterialSettings, member, material), dimensions);
}

}  // namespace kxostd
