/*
 * Stores the process-wide pattern list as an INI project file, reads it back, and remembers the
 * last project and pattern in the settings. The PROJECT section lists the pattern names under
 * numbered keys, and each key is also the name of the section with that pattern's rows. Reading
 * and writing share this numbering and stop at the first row without a size text, so rows after
 * such a gap are not carried over. Linetypes are stored by title and looked up again on loading,
 * which keeps a file valid when table positions change.
 */
#include "AddIn/WireMark/patterns/pattern_project.h"

#include "AddIn/WireMark/projects/project_listing.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "kxcomn/data/one_decimal.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace wiremark {

namespace {

constexpr wchar_t kProjectSection[] = L"PROJECT";
constexpr std::size_t kValueBuffer = 128;  // values are read with room for 127 characters
constexpr std::size_t kDateBuffer = 64;

std::wstring Numbered(const wchar_t* key, int number)
{
    // "SIZE" and 7 give "SIZE-007". Reader and writer both build their keys here, so a change of
    // the format would cut off existing files.
    return host::Format(L"%s-%03d", key, number);
}

std::wstring NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    (void)localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 99 and 11 stand for December 1999.
    return host::Format(L"%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::wstring ProjectFolder(const std::wstring& systemFolder)
{
    return systemFolder + L"\\" + LoadText(res::kProjectFolder);
}

WiringPattern ReadPattern(const std::wstring& file, const std::wstring& section,
                          const std::wstring& name)
{
    WiringPattern pattern;
    pattern.name = name;
    // The fallback texts match the defaults of WiringPattern, so a file without these keys loads
    // like a newly added pattern.
    pattern.textHeight =
        host::WtoF(host::ReadProfileString(file, section, L"HEIGHT", L"2.5", kValueBuffer));
    pattern.markScale =
        host::WtoF(host::ReadProfileString(file, section, L"JSCALE", L"1.0", kValueBuffer));
    const kxcomn::WireLinetypes& linetypes = WireLinetypeTable();
    for (int r = 1; r <= kPatternRowCount; ++r) {
        std::wstring size =
            host::ReadProfileString(file, section, Numbered(L"SIZE", r), L"", kValueBuffer);
        // A row is recognised by its size text alone: a linetype or symbol stored without one is
        // not read, and the remaining rows keep their empty defaults.
        if (size.empty())
            break;
        PatternRow& row = pattern.rows[static_cast<std::size_t>(r - 1)];
        row.sizeText = std::move(size);
        // A title the linetype table does not know gives -1. The row keeps its size text and is
        // then reported as incomplete by FirstIncompleteRow.
        row.linetype = LinetypeByTitle(
            linetypes,
            host::ReadProfileString(file, section, Numbered(L"KIND", r), L"", kValueBuffer));
        row.symbolFile =
            host::ReadProfileString(file, section, Numbered(L"JDXF", r), L"", kValueBuffer);
    }
    return pattern;
}

bool Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
           const std::wstring& value)
{
    return host::WriteProfileString(file, section, key, value);
}

// The pattern's section: heights with one decimal, then its rows up to the first without size.
bool WritePattern(const std::wstring& file, const std::wstring& section,
                  const WiringPattern& pattern)
{
    if (!Write(file, section, L"HEIGHT", kxcomn::OneDecimalText(pattern.textHeight)) ||
        !Write(file, section, L"JSCALE", kxcomn::OneDecimalText(pattern.markScale)))
        return false;
    const kxcomn::WireLinetypes& linetypes = WireLinetypeTable();
    for (int r = 1; r <= kPatternRowCount; ++r) {
        const PatternRow& row = pattern.rows[static_cast<std::size_t>(r - 1)];
        if (row.sizeText.empty())
            break;
        // A position outside the table is written as an empty KIND instead of indexing past the
        // titles.
        const bool known =
            row.linetype >= 0 && row.linetype < static_cast<int>(linetypes.titles.size());
        if (!Write(file, section, Numbered(L"SIZE", r), row.sizeText) ||
            !Write(file, section, Numbered(L"KIND", r),
                   known ? linetypes.titles[static_cast<std::size_t>(row.linetype)] : L"") ||
            !Write(file, section, Numbered(L"JDXF", r), row.symbolFile))
            return false;
    }
    return true;
}

// Writes the header and then each pattern to temp, stopping at the first failed write. The target
// is only read here, for its creation date, so a failure leaves it untouched.
bool WriteProject(const std::wstring& temp, const std::wstring& target, const std::wstring& name,
                  bool asNew, bool targetExisted)
{
    const std::wstring now = NowText();
    // Saving over an existing project carries its creation date along, since the temporary file
    // starts without one. Saving as new, or to a name with no file yet, takes the present time.
    const std::wstring created =
        asNew || !targetExisted
            ? now
            : host::ReadProfileString(target, kProjectSection, L"CREATEDATE", L"", kDateBuffer);
    if (!Write(temp, kProjectSection, L"NAME", name) ||
        !Write(temp, kProjectSection, L"CREATEDATE", created) ||
        !Write(temp, kProjectSection, L"UPDATEDATE", asNew ? std::wstring() : now))
        return false;
    int number = 1;
    for (const WiringPattern& pattern : Patterns().patterns) {
        // "PATTERN-001" serves twice: as the key in the PROJECT section whose value is the
        // pattern's name, and as the section with its heights and rows.
        const std::wstring section = Numbered(L"PATTERN", number++);
        if (!Write(temp, kProjectSection, section, pattern.name) ||
            !WritePattern(temp, section, pattern))
            return false;
    }
    return true;
}

// Returns -1 so that SaveProject can pass the result straight on as its own failure code.
int ShowWriteError(int code)
{
    (void)host::ShowMessageBox({}, host::Format(LoadText(res::kFileWriteError), code),
                               LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    return -1;
}

}  // namespace

std::wstring ProjectFilePath(const std::wstring& systemFolder, const std::wstring& name)
{
    return ProjectFolder(systemFolder) + L"\\" + name + L".prj";
}

int LinetypeByTitle(const kxcomn::WireLinetypes& table, const std::wstring& text)
{
    // All titles are tried before any name, so a title match at position 5 wins over a name match
    // at position 2. The writer stores titles; names are the second choice.
    for (std::size_t i = 0; i < table.titles.size(); ++i)
        if (host::CompareCaseless(table.titles[i], text) == 0)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < table.names.size(); ++i)
        if (host::CompareCaseless(table.names[i], text) == 0)
            return static_cast<int>(i);
    return -1;
}

int LoadProject(const std::wstring& name)
{
    // Both tests stand before the list is replaced, so a bad name or an absent file leaves the
    // open project in memory.
    if (!IsProjectName(name))
        return -1;
    const std::wstring file = ProjectFilePath(kxcomn::ReadSystemFolder(), name);
    if (!host::IsRegularFile(file))
        return -1;
    PatternList& list = Patterns();
    list = PatternList{};
    for (int n = 1;; ++n) {
        const std::wstring section = Numbered(L"PATTERN", n);
        const std::wstring patternName =
            host::ReadProfileString(file, kProjectSection, section, L"", kValueBuffer);
        // An empty name ends the list like a missing key. A file without PATTERN-001 therefore
        // gives 0, an empty list with current at -1, and still sets the project's name;
        // OpenChosenProject treats that 0 as a failure.
        if (patternName.empty())
            break;
        list.patterns.push_back(ReadPattern(file, section, patternName));
        list.current = static_cast<int>(list.patterns.size()) - 1;
    }
    list.project = name;
    return static_cast<int>(list.patterns.size());
}

int SaveProject(const std::wstring& name, bool asNew)
{
    // A name is one file of the project folder: a separator or ".." would write outside it, and
    // "PrjTemp" is the file every save writes first.
    if (!IsProjectName(name)) {
        (void)host::ShowMessageBox({}, L"プロジェクト名が不正です。", LoadText(res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return -1;
    }
    const std::wstring system = kxcomn::ReadSystemFolder();
    const std::wstring temp = ProjectFolder(system) + L"\\" + LoadText(res::kProjectTempFile);
    const std::wstring target = ProjectFilePath(system, name);
    std::error_code error;
    // The folder may not exist before the first save. The old temporary file is removed next
    // because values are written key by key: rows left from an earlier failed save would otherwise
    // turn up in this project.
    std::filesystem::create_directories(host::NormalizePath(ProjectFolder(system)), error);
    (void)host::RemoveFile(temp);
    // Looked up before anything is written; it decides both which creation date is kept and
    // whether the overwrite question is asked.
    const bool targetExisted = host::PathExists(target);
    if (!WriteProject(temp, target, name, asNew, targetExisted))
        return ShowWriteError(host::LastSystemError());
    // By now the project is complete in the temporary file, so any answer but Yes costs only that
    // file. The target stays as it was, and the list no longer counts as belonging to a project.
    if (asNew && targetExisted &&
        host::ShowMessageBox({}, LoadText(res::kOverwriteProject), LoadText(res::kCaption),
                             host::MessageBoxButtons::YesNoCancel,
                             host::MessageBoxIcon::Question) != host::kIdYes) {
        Patterns().project.clear();
        (void)host::RemoveFile(temp);
        return 0;
    }
    // One rename: readers see the old project or the new one, never a part.
    std::filesystem::rename(host::NormalizePath(temp), host::NormalizePath(target), error);
    // The rename sets error afresh and clears it on success, so a value left by create_directories
    // cannot be mistaken for a failed rename.
    if (error)
        return ShowWriteError(error.value());
    Patterns().project = name;
    return 1;
}

bool RememberProject(const std::wstring& project, const std::wstring* pattern)
{
    const std::wstring section = LoadText(res::kSettingsSection);
    // The project is written first; when that fails, the pattern key is not tried, so it cannot
    // end up beside the name of another project.
    if (KxComn_writeConfig(section.c_str(), L"PROJECT", project.c_str(), nullptr) == 0)
        return false;
    return pattern == nullptr ||
           KxComn_writeConfig(section.c_str(), L"PATTERN", pattern->c_str(), nullptr) != 0;
}

bool RememberPattern(const std::wstring& pattern)
{
    return KxComn_writeConfig(LoadText(res::kSettingsSection).c_str(), L"PATTERN", pattern.c_str(),
                              nullptr) != 0;
}

std::wstring RememberedProject()
{
    return KxComn_readConfig(nullptr, LoadText(res::kSettingsSection).c_str(), L"PROJECT");
}

std::wstring RememberedPattern()
{
    return KxComn_readConfig(nullptr, LoadText(res::kSettingsSection).c_str(), L"PATTERN");
}

}  // namespace wiremark
