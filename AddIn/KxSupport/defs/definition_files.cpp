/*
 * Builds SupportDefinition records from files of sections and keys. LoadAllDefinitions gets the
 * folder, lists its files, has SortDefinitionFiles order them and passes each path to
 * ReadDefinitionFile, which parses the file once and hands that snapshot to the small readers. The
 * name tables at the top decide at which index a value lands, so their order is part of the
 * record's layout. The functions keep no state between calls, and each list or record they fill is
 * emptied first.
 */
#include "AddIn/KxSupport/defs/definition_files.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <cwchar>

namespace kxsupport {

namespace {

// A section's position is its index in definition.specs and in the overrides of every member set,
// so moving a name here moves the data of both.
constexpr wchar_t kShapeSections[kMemberSpecs][8] = {L"天井部材形状", L"側部形状", L"下部形状",
                                                     L"上部形状", L"斜部形状"};
// The position is the index in MemberSet::members. ReadDefinitionFile runs to the size of that
// array, so the two must keep the same length.
constexpr const wchar_t* kSetMembers[] = {L"吊り棒", L"主材", L"流し材", L"副材", L"斜材"};
// Only these names are read from the parameter sections, and definition.parameters keeps this
// order.
constexpr const wchar_t* kParameterNames[] = {L"W",  L"H",  L"M",  L"L",  L"T",  L"N",  L"CA",
                                              L"CB", L"CC", L"CD", L"CE", L"LA", L"LB", L"RA"};

void CannotRead()
{
    (void)host::ShowMessageBox(host::WindowHandle{}, L"定義ファイルを読み込めません。", L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// An empty folder comes back as a lone backslash, the root of the drive, so callers have to rule
// out a blank folder beforehand.
std::wstring WithBackslash(const std::wstring& folder)
{
    return !folder.empty() && folder.back() == L'\\' ? folder : folder + L"\\";
}

std::wstring FileNameOf(const std::wstring& path)
{
    const size_t at = path.rfind(L'\\');
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

bool SameCaseless(std::wstring_view a, std::wstring_view b)
{
    return host::CompareCaseless(a, b) == 0;
}

// One parse of the file for all its keys; values cut as the stored files were written for.
std::wstring Key(const host::ProfileSnapshot& ini, const std::wstring& section,
                 const std::wstring& key)
{
    constexpr size_t kIniBufferChars = 260;
    return ini.ReadString(section, key, L"", kIniBufferChars);
}

// The text of a key, or the fall-back key's when it is blank.
std::wstring ReadOr(const std::wstring& section, const std::wstring& key,
                    const std::wstring& fallbackKey, const host::ProfileSnapshot& ini)
{
    std::wstring value = Key(ini, section, key);
    return Trimmed(value).empty() ? Key(ini, section, fallbackKey) : value;
}

int ToInt(const std::wstring& text)
{
    // Text without a leading number, blank included, gives 0, and anything after the digits is
    // ignored.
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

MemberSpec ReadSpec(const std::wstring& section, const host::ProfileSnapshot& ini)
{
    MemberSpec spec;
    spec.role = Key(ini, section, L"部材");
    spec.leftMember = Key(ini, section, L"左部材");
    spec.rightMember = Key(ini, section, L"右部材");
    spec.rotation = ToNumber(Key(ini, section, L"回転角度"));
    // A side without a value of its own takes the general one: with 回転角度=90 and only 左回転角度=45
    // given, the left side gets 45 and the right side 90.
    spec.leftRotation = ToNumber(ReadOr(section, L"左回転角度", L"回転角度", ini));
    spec.rightRotation = ToNumber(ReadOr(section, L"右回転角度", L"回転角度", ini));
    spec.mirror = ToInt(Key(ini, section, L"ミラー有無"));
    spec.leftMirror = ToInt(ReadOr(section, L"左ミラー有無", L"ミラー有無", ini));
    spec.rightMirror = ToInt(ReadOr(section, L"右ミラー有無", L"ミラー有無", ini));
    spec.addBackMember = ToInt(Key(ini, section, L"裏面部材付加"));
    spec.endCut = ToInt(Key(ini, section, L"端部カット有無"));
    return spec;
}

// The keys carry the set's name in front, so set L2 reads L2左回転角度 and falls back to L2回転角度, not to
// the section's general key. The values stay texts, which keeps a blank one distinct from "0".
SetOverride ReadOverride(const std::wstring& section, const std::wstring& set,
                         const host::ProfileSnapshot& ini)
{
    const std::wstring rotation = set + L"回転角度";
    const std::wstring mirror = set + L"ミラー有無";
    // The values are assigned by position, so this order has to follow the fields of SetOverride.
    return {Key(ini, section, rotation),
            ReadOr(section, set + L"右回転角度", rotation, ini),
            ReadOr(section, set + L"左回転角度", rotation, ini),
            Key(ini, section, mirror),
            ReadOr(section, set + L"右ミラー有無", mirror, ini),
            ReadOr(section, set + L"左ミラー有無", mirror, ini)};
}

}  // namespace

std::wstring DefinitionFolder()
{
    std::wstring system;
    if (!kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system) || Trimmed(system).empty()) {
        CannotRead();
        return {};
    }
    // The subfolder is appended as it is; code that adds a file name passes the result through
    // WithBackslash first.
    return WithBackslash(system) + CurrentTexts().definitionFolder;
}

bool ReadSortOrder(const std::wstring& folder, std::vector<std::wstring>& names)
{
    names.clear();
    auto file = host::ReadTextFile(WithBackslash(folder) + L"ソート順定義.csv");
    if (!file)
        return false;
    std::vector<std::wstring> fields;
    for (std::wstring line : host::Split(file->text, L"\n")) {
        // Splitting at the line feed leaves the carriage return of a CRLF line behind. It would
        // make an empty line look filled and cling to the last field.
        std::erase(line, L'\r');
        if (line.empty() || line.front() == L'#')
            continue;
        if (SplitFields(line, L"|", fields) > 0)
            names.push_back(fields.front());
    }
    return true;
}

namespace {

// "\U+XXXX" escapes, as the stored number files write characters outside their code page.
std::wstring UnescapeUnicode(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test guarantees four characters after the prefix. An incomplete or malformed
        // escape is copied unchanged, character by character.
        if (text.compare(i, 3, L"\\U+") == 0 && i + 7 <= text.size()) {
            const std::wstring digits = text.substr(i + 3, 4);
            // Checking for hex digits first keeps std::stoul from throwing, or from accepting just
            // the leading part of a text such as "12G4".
            if (digits.find_first_not_of(L"0123456789abcdefABCDEF") == std::wstring::npos) {
                out.push_back(static_cast<wchar_t>(std::stoul(digits, nullptr, 16)));
                // An escape is seven characters long: six are skipped here and the seventh by the
                // loop's own increment.
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

bool ReadSupportNumbers(const std::wstring& folder, std::vector<std::wstring>& numbers)
{
    numbers.clear();
    auto file = host::ReadTextFile(WithBackslash(folder) + L"サポート番号.tbl");
    if (!file)
        return false;
    std::vector<std::wstring> fields;
    for (std::wstring line : host::Split(file->text, L"\n")) {
        std::erase(line, L'\r');
        if (line.empty() || line.front() == L'#')
            continue;
        // The "#" test above sees the raw line, so a number that begins with an escaped "#" is
        // kept.
        if (SplitFields(UnescapeUnicode(line), L"|", fields) > 0)
            numbers.push_back(fields.front());
    }
    return true;
}

// Works in two passes: first the files the sort list names, in its order, then the remaining ones
// as found. With B.dat and X.dat listed and A.dat, B.dat and C.dat found, the result is B, A, C;
// the listed X.dat has no file and is passed over.
bool SortDefinitionFiles(const std::wstring& folder, const std::vector<std::wstring>& found,
                         std::vector<std::wstring>& sorted)
{
    sorted.clear();
    std::vector<std::wstring> names;
    if (!ReadSortOrder(folder, names)) {
        sorted = found;
        return false;
    }
    // Keeps a path from entering twice, both when the sort list repeats a name and when the second
    // pass meets files already placed.
    auto taken = [&sorted](const std::wstring& path) {
        for (const std::wstring& done : sorted)
            if (SameCaseless(done, path))
                return true;
        return false;
    };
    // Names are compared with the whole file name, extension included, so an entry "A01" does not
    // match A01.dat.
    for (const std::wstring& name : names)
        for (const std::wstring& path : found)
            if (!taken(path) && SameCaseless(FileNameOf(path), name)) {
                sorted.push_back(path);
                break;
            }
    for (const std::wstring& path : found)
        if (!taken(path))
            sorted.push_back(path);
    return true;
}

bool ReadDefinitionFile(const std::wstring& path, SupportDefinition& definition)
{
    // The reset keeps member sets and parameters of a record used before from mixing with those of
    // this file.
    definition = SupportDefinition{};
    definition.path = path;
    const host::ProfileSnapshot ini(path);
    definition.kind = Key(ini, L"DUCT", L"種別");
    definition.direction = ToInt(Key(ini, L"DUCT", L"支持方向"));
    definition.restraint = Key(ini, L"DUCT", L"拘束");
    definition.supportType = Key(ini, L"DUCT", L"サポートタイプ");
    definition.catalogueType = Key(ini, L"DUCT", L"カタログタイプ");
    definition.supportNumber = Key(ini, L"DUCT", L"サポートNo");
    // Sets are numbered L1, L2 and so on without a fixed limit, and the first one with no member
    // filled ends the list. A file with L1 and L3 but a blank L2 therefore yields L1 alone.
    for (int n = 1;; ++n) {
        MemberSet set;
        set.name = L"L" + std::to_wstring(n);
        bool any = false;
        for (size_t i = 0; i < set.members.size(); ++i) {
            set.members[i] = Key(ini, set.name, kSetMembers[i]);
            any = any || !Trimmed(set.members[i]).empty();
        }
        if (!any)
            break;
        // Overrides are read only for a set that is kept; those of a set without members do not
        // count.
        for (size_t s = 0; s < kMemberSpecs; ++s)
            set.overrides[s] = ReadOverride(kShapeSections[s], set.name, ini);
        definition.memberSets.push_back(std::move(set));
    }
    for (size_t s = 0; s < kMemberSpecs; ++s)
        definition.specs[s] = ReadSpec(kShapeSections[s], ini);
    for (const wchar_t* name : kParameterNames) {
        SupportParameter parameter{.name = name,
                                   .value = Key(ini, L"標準値", name),
                                   .minimum = Key(ini, L"最小値", name),
                                   .maximum = Key(ini, L"最大値", name)};
        // The limit is tested as text before it is converted, so an explicit "0" still keeps a
        // parameter whose other three values are blank.
        const std::wstring limit = Key(ini, L"入力制限", name);
        if (Trimmed(parameter.value).empty() && Trimmed(parameter.minimum).empty() &&
            Trimmed(parameter.maximum).empty() && Trimmed(limit).empty())
            continue;
        parameter.inputLimit = ToInt(limit);
        definition.parameters.push_back(std::move(parameter));
    }
    return true;
}

bool LoadAllDefinitions(std::vector<SupportDefinition>& definitions)
{
    definitions.clear();
    const std::wstring folder = DefinitionFolder();
    // DefinitionFolder has already shown its message by now, so the caller only needs to stop.
    if (Trimmed(folder).empty())
        return false;
    std::vector<std::wstring> found;
    for (const std::wstring& name : host::ListFiles(folder, L"*.dat")) {
        // The pattern matches caselessly; keep only what ends in exactly ".dat" in any case.
        const size_t dot = name.rfind(L'.');
        if (dot != std::wstring::npos && SameCaseless(name.substr(dot + 1), L"dat"))
            found.push_back(WithBackslash(folder) + name);
    }
    std::vector<std::wstring> sorted;
    (void)SortDefinitionFiles(folder, found, sorted);
    // The sort result can be ignored above because the list is filled with the found order even
    // without a sort file.
    for (const std::wstring& path : sorted) {
        SupportDefinition definition;
        (void)ReadDefinitionFile(path, definition);
        definitions.push_back(std::move(definition));
    }
    return true;
}

std::wstring DataSheetPath(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        return {};
    // The dot is kept and only the extension replaced.
    const std::wstring sheet = path.substr(0, dot + 1) + L"PDF";
    return host::PathExists(sheet) ? sheet : std::wstring{};
}

}  // namespace kxsupport
