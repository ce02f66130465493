// Finding and walking project files.
#include "tarvo/common/files/project_file.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

#include <algorithm>

namespace tarvo::project {

// Turns a project text into the path of a project file and answers questions from that file's
// numbered sections. The name is cut from the text, checked and joined to a folder; a ProjectFile
// then holds the parsed contents, and Key, Walk and ChooseHeight all read from that one object. A
// failed step in finding the file gives an empty string, which the next step passes on, so a
// caller can test the final path alone. Heights that refer to a ceiling or an upper floor are
// corrected from the KIKI sections of the same file.
bool IsPlainName(std::wstring_view name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring_view::npos;
}

std::wstring NameOf(std::wstring_view project)
{
    // Without a bar, find gives npos and substr keeps the whole text. "P1|2F" gives "P1", while
    // "..|2F" gives an empty name.
    const std::wstring_view name = project.substr(0, project.find(L'|'));
    return IsPlainName(name) ? std::wstring(name) : std::wstring();
}

std::wstring StoreFolder()
{
    return ReadKey(ConfigFile(), LoadText(res::kProjectManagementSection),
                   LoadText(res::kProjectStoreKey))
        .value_or(std::wstring());
}

std::wstring FilePath(std::wstring_view name, bool customer)
{
    if (name.empty())
        return {};
    if (customer && Settings().rvmCustomer) {
        // This branch does not fall back to the store folder: without a system folder the result
        // is empty even when a store folder is set.
        const std::wstring system = SystemFolder();
        if (system.empty())
            return {};
        return JoinPath(JoinPath(JoinPath(system, L"Custom"), name), L"RVM.prj");
    }
    const std::wstring store = StoreFolder();
    if (store.empty())
        return {};
    return JoinPath(store, std::wstring(name) + L".prj");
}

ProjectFile::ProjectFile(std::wstring path) : m_path(std::move(path))
{
    if (!m_path.empty())
        m_profile = host::ProfileSnapshot(host::PathArg(m_path));
}

std::wstring CheckedFile(std::wstring_view project, bool customer)
{
    const std::wstring file = FilePath(NameOf(project), customer);
    // The path converts to a temporary ProjectFile here, so the file is parsed for this one key; a
    // caller that reads on builds its own from the returned path.
    if (file.empty() || Key(file, L"PROJECT", L"NAME").empty())
        return {};
    return file;
}

std::wstring Key(const ProjectFile& file, const std::wstring& section, std::wstring_view key,
                 std::wstring_view defaultText, std::size_t bufferChars)
{
    return file.Profile().ReadString(section, key, defaultText, bufferChars);
}

std::wstring Section(std::wstring_view prefix, int number)
{
    // The three digits are a minimum width: 7 gives "KIKI-007", 1000 gives "KIKI-1000".
    return host::Format(L"%s-%03d", prefix, number);
}

void Walk(const ProjectFile& file, std::wstring_view prefix, std::wstring_view walkKey,
          const std::function<bool(const std::wstring& section, const std::wstring& value)>& visit)
{
    if (file.empty())
        return;
    // The numbers must run without a gap: if section 003 lacks its walk key, section 004 is never
    // visited.
    for (int n = 1;; ++n) {
        const std::wstring section = Section(prefix, n);
        const std::wstring value = Key(file, section, walkKey);
        if (value.empty() || !visit(section, value))
            return;
    }
}

std::wstring FloorOr(const wchar_t* floor)
{
    if (floor != nullptr && *floor != L'\0')
        return floor;
    std::wstring current;
    KxceComn_GetFloor(&current, nullptr);
    return current;
}

bool FloorBasedHeight(const ProjectFile& file, std::wstring_view project, std::wstring_view floor,
                      int mode, int height, int* result)
{
    if (NameOf(project).empty() || result == nullptr || (mode != 1 && mode != 2))
        return false;
    bool found = false;
    Walk(file, L"KIKI", L"FLOOR", [&](const std::wstring& section, const std::wstring& value) {
        // True keeps the walk going and false ends it, so the first section of a repeated floor
        // wins.
        if (value != floor)
            return true;
        // With ELEV 4000, HEIGHT 2700 and a height of -300, mode 1 gives 2400 and mode 2 gives
        // 3700.
        const int storey = host::WtoI(Key(file, section, L"ELEV"));
        const int ceiling = host::WtoI(Key(file, section, L"HEIGHT"));
        *result = height + (mode == 1 ? ceiling : storey);
        found = true;
        return false;
    });
    return found;
}

std::wstring ChooseHeight(const ProjectFile& file, const std::wstring& section,
                          std::wstring_view project, std::wstring_view floor,
                          std::size_t bufferChars, OnFailedCorrection failed)
{
    const std::wstring cardinal = Key(file, section, L"CARDINAL", LoadText(res::kOwnFloor));
    int mode = 0;
    std::wstring value;
    if (cardinal == LoadText(res::kCeiling)) {
        value = Key(file, section, L"HEIGHT-2", {}, bufferChars);
        mode = 1;
    } else if (cardinal == LoadText(res::kUpperFloor)) {
        value = Key(file, section, L"HEIGHT-3", {}, bufferChars);
        mode = 2;
    } else {
        // A height measured from the own floor needs no correction; a missing or unknown CARDINAL
        // ends here too.
        return Key(file, section, L"HEIGHT", L"0", bufferChars);
    }
    if (!value.empty()) {
        int corrected = 0;
        // "-300" under a ceiling of 2700 becomes "2400". When the floor is not found, KeepValue
        // returns the uncorrected text, while ReadHeight clears it so that the fallback below
        // reads HEIGHT.
        if (FloorBasedHeight(file, project, floor, mode, host::WtoI(value), &corrected))
            value = host::Format(L"%d", corrected);
        else if (failed == OnFailedCorrection::ReadHeight)
            value.clear();
    }
    if (value.empty())
        value = Key(file, section, L"HEIGHT", L"0", bufferChars);
    return value;
}

std::wstring StandardPartsFolder()
{
    return ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
}

std::optional<std::wstring> TableS401(const std::wstring& table)
{
    // The palette asks at every change of its choice: the shared rows are scanned, not copied.
    return host::Guarded(std::optional<std::wstring>(), [&]() -> std::optional<std::wstring> {
        const auto rows = kxcomn::ReadSharedTable(host::PathArg(table), 0, L'|');
        if (!rows)
            return std::nullopt;
        // The field after the first that starts with S401, the rows read as one list.
        bool any = false;
        // Declared outside both loops so that it survives the end of a row: an S401 in the last
        // field takes the first field of the next row.
        bool atValue = false;
        for (const kxcomn::NumberedRow& row : **rows)
            for (const std::wstring& field : row.fields) {
                any = true;
                if (atValue)
                    return host::EqualCaseless(field, L"-") ? std::wstring() : field;
                atValue = field.starts_with(L"S401");
            }
        // A table without a single field counts as unreadable; one with fields but no value after
        // an S401 gives an empty text.
        return any ? std::optional<std::wstring>(std::wstring()) : std::nullopt;
    });
}

std::wstring& CurrentDuctFolder()
{
    // One string for the whole program, handed out by reference so that a reader can store its
    // folder here for later calls.
    static std::wstring folder;
    return folder;
}

}  // namespace tarvo::project

bool KxPrj_GetFloorBasedHeight(std::wstring project, std::wstring floor, int mode, int height,
                               int* result)
{
    using namespace tarvo::project;
    const std::wstring name = NameOf(project);
    // FloorBasedHeight makes the same tests, but only after its file argument has been built;
    // testing here first spares reading the file for arguments that must fail.
    if (name.empty() || result == nullptr || (mode != 1 && mode != 2))
        return false;
    return FloorBasedHeight(FilePath(name), project, floor, mode, height, result);
}

bool KxPrj_ArrayContains(const host::StringList& array, const std::wstring& text)
{
    return std::find(array.begin(), array.end(), text) != array.end();
}
