#include "AddIn/WireBundle/common/files/pattern_project.h"

#include "AddIn/WireBundle/common/files/ansi_escapes.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <filesystem>

namespace wirebundle {

namespace {

constexpr wchar_t kProjectSection[] = L"PROJECT";
constexpr wchar_t kLastSection[] = L"ORMUND_WIREBUNDLE";
constexpr std::size_t kValueChars = 128;

// The row keys in the order written, each with its member.
struct RowKey {
    const wchar_t* key;
    std::wstring PatternRow::*text;  // null: the rack flag
};
constexpr RowKey kRowKeys[] = {
    {L"KOUJI", &PatternRow::kouji},   {L"KEITOU", &PatternRow::keitou},
    {L"BAN", &PatternRow::ban},       {L"HSIZE1", &PatternRow::hsize1},
    {L"HSIZE2", &PatternRow::hsize2}, {L"HSIZE3", &PatternRow::hsize3},
    {L"HSIZE4", &PatternRow::hsize4}, {L"ONRACK", nullptr},
    {L"MEMO", &PatternRow::memo},
};

std::wstring Numbered(const wchar_t* key, int n)
{
    return host::Format(L"%s-%03d", std::wstring(key), n);
}

// An INI text built in order: sections and keys as the product writes them.
class IniText {
public:
    void Section(const std::wstring& name) { m_text += L"[" + name + L"]\r\n"; }
    void Key(const std::wstring& key, const std::wstring& value)
    {
        m_text += key + L"=" + value + L"\r\n";
    }
    const std::wstring& Text() const { return m_text; }

private:
    std::wstring m_text;
};

std::wstring Read(const host::ProfileSnapshot& file, const std::wstring& section,
                  const std::wstring& key)
{
    return UnescapeFromAnsi(file.ReadString(section, key, L"", kValueChars));
}

// Writes text over path in the file's own encoding, escaping for CP932.
bool WriteWhole(const std::filesystem::path& path, const std::wstring& text)
{
    const host::TextEncoding encoding = EncodingToKeep(path);
    const std::wstring stored = encoding == host::TextEncoding::Cp932 ? EscapeForAnsi(text) : text;
    return host::WriteTextFile(path, stored, encoding) == host::Status::Ok;
}

}  // namespace

bool PatternRow::Empty() const
{
    for (const RowKey& key : kRowKeys)
        if (key.text != nullptr && !(this->*key.text).empty())
            return false;
    return onRack == 0;
}

std::filesystem::path PatternProjectFolder(const std::wstring& systemFolder)
{
    // The settings name the folder as "C:\..."; the file calls below take real paths only.
    return host::NormalizePath(systemFolder) / host::ToPath(L"プロジェクト");
}

std::filesystem::path PatternProjectPath(const std::filesystem::path& folder,
                                         const std::wstring& name)
{
    return folder / host::ToPath(name + L".tpr");
}

std::wstring ProjectTimeText(std::time_t at)
{
    std::tm local{};
    (void)localtime_r(&at, &local);
    return host::Format(L"%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int ReadPatternProject(const std::filesystem::path& folder, const std::wstring& name,
                       std::vector<Pattern>& patterns)
{
    const std::filesystem::path path = PatternProjectPath(folder, name);
    if (!std::filesystem::exists(path))
        return -1;
    const host::ProfileSnapshot file(path);
    int read = 0;
    for (int n = 1; n <= kMaxPatterns; ++n) {
        const std::wstring patternName = Read(file, kProjectSection, Numbered(L"PATTERN", n));
        if (patternName.empty())
            break;
        Pattern pattern{.name = patternName};
        const std::wstring section = Numbered(L"PATTERN", n);
        const std::wstring type = Read(file, section, L"TYPE");
        if (!type.empty())
            pattern.trunk = type == kTrunkType;
        if (const std::wstring pipe = Read(file, section, L"PIPESEL"); !pipe.empty())
            pattern.pipeSel = host::WtoI(pipe);
        for (int r = 1; r <= kMaxPatternRows; ++r) {
            PatternRow row;
            bool any = false;
            for (const RowKey& key : kRowKeys) {
                const std::wstring value = Read(file, section, Numbered(key.key, r));
                any = any || !value.empty();
                if (key.text != nullptr)
                    row.*key.text = value;
                else
                    row.onRack = host::WtoI(value);
            }
            if (!any)
                break;
            pattern.rows.push_back(std::move(row));
        }
        patterns.push_back(std::move(pattern));
        ++read;
    }
    return read;
}

ProjectOutcome WritePatternProject(const std::filesystem::path& folder, const std::wstring& name,
                                   const std::vector<Pattern>& patterns, std::time_t now)
{
    const std::filesystem::path path = PatternProjectPath(folder, name);
    const bool existed = std::filesystem::exists(path);
    std::wstring created = ProjectTimeText(now);
    if (existed) {
        const host::ProfileSnapshot old(path);
        created = UnescapeFromAnsi(old.ReadString(kProjectSection, L"CREATEDATE", L"", 64));
    }
    IniText ini;
    ini.Section(kProjectSection);
    ini.Key(L"NAME", name);
    ini.Key(L"CREATEDATE", created);
    if (existed)
        ini.Key(L"UPDATEDATE", ProjectTimeText(now));
    std::vector<const Pattern*> stored;
    for (const Pattern& pattern : patterns)
        if (!pattern.name.empty() && pattern.name != kSearchPattern &&
            static_cast<int>(stored.size()) < kMaxPatterns)
            stored.push_back(&pattern);
    for (std::size_t i = 0; i < stored.size(); ++i)
        ini.Key(Numbered(L"PATTERN", static_cast<int>(i) + 1), stored[i]->name);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const Pattern& pattern = *stored[i];
        ini.Section(Numbered(L"PATTERN", static_cast<int>(i) + 1));
        ini.Key(L"TYPE", pattern.trunk ? kTrunkType : kGeneralType);
        ini.Key(L"PIPESEL", std::to_wstring(pattern.pipeSel));
        for (std::size_t r = 0; r < pattern.rows.size() && r < kMaxPatternRows; ++r) {
            const PatternRow& row = pattern.rows[r];
            if (row.Empty())
                break;
            for (const RowKey& key : kRowKeys)
                ini.Key(Numbered(key.key, static_cast<int>(r) + 1),
                        key.text != nullptr ? row.*key.text : std::to_wstring(row.onRack));
        }
    }
    if (!WriteWhole(path, ini.Text()))
        return {false, host::Format(L"ファイル書込みエラー(%d)", host::LastSystemError())};
    return {true, {}};
}

LastProject ReadLastProject(const std::filesystem::path& folder)
{
    const host::ProfileSnapshot file(folder / "LastProj.ini");
    return {UnescapeFromAnsi(file.ReadString(kLastSection, L"NAME", L"", 260)),
            UnescapeFromAnsi(file.ReadString(kLastSection, L"PATTERN", L"", 260))};
}

bool WriteLastProject(const std::filesystem::path& folder, const LastProject& last)
{
    const std::filesystem::path path = folder / "LastProj.ini";
    // A new file is made in CP932, as the palette's other readers expect; a file there keeps its
    // own encoding and its other keys.
    if (!std::filesystem::exists(path))
        return WriteWhole(path, L"[" + std::wstring(kLastSection) + L"]\r\nNAME=" + last.name +
                                    L"\r\nPATTERN=" + last.pattern + L"\r\n");
    return host::WriteProfileString(path, kLastSection, L"NAME", last.name) &&
           host::WriteProfileString(path, kLastSection, L"PATTERN", last.pattern);
}

bool WriteLastPaletteState(const std::filesystem::path& folder, bool autoRollup, int opacity)
{
    const std::filesystem::path path = folder / "LastProj.ini";
    const std::wstring rollup = autoRollup ? L"ON" : L"OFF";
    const std::wstring shown = host::Format(L"%d", opacity);
    if (!std::filesystem::exists(path))
        return WriteWhole(path, L"[" + std::wstring(kLastSection) + L"]\r\nAUTOROLLUP=" + rollup +
                                    L"\r\nOPACITY=" + shown + L"\r\n");
    return host::WriteProfileString(path, kLastSection, L"AUTOROLLUP", rollup) &&
           host::WriteProfileString(path, kLastSection, L"OPACITY", shown);
}

}  // namespace wirebundle
