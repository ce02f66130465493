// What the project readers share: the project name from the project text, the project file of
// the store folder (or of the customer variant), the walk over numbered sections, and the
// mounting height chosen by its reference and corrected by floor. Every call reads the files
// again (through the host's file cache). Main thread only; nothing is reported to the user.
#pragma once

#include "host/base/profile.h"
#include "host/base/text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::project {

// Whether name can stand as one part of a path: not empty, no "\" or "/", no ":" and not "." or
// "..". A name from a drawing or a list that is not plain must not reach outside its folder.
bool IsPlainName(std::wstring_view name);

// The project name of a project text: the text before the first "|" (all of it without one);
// empty (no project) when that is not a plain name.
std::wstring NameOf(std::wstring_view project);

// [ﾌﾟﾛｼﾞｪｸﾄ管理] 保管場所 of KxConfig.ini; empty without a system folder or the key.
std::wstring StoreFolder();

// The project file of name: "<system>\Custom\<name>\RVM.prj" for the RVM customer (when customer
// allows it), else "<store>\<name>.prj"; empty when name or the store folder is empty.
std::wstring FilePath(std::wstring_view name, bool customer = true);

// A project file for one reader call: its path (empty: no project file) and the file as parsed
// when the call began, so that the many keys of a walk cost one look at the file.
class ProjectFile {
public:
    ProjectFile() = default;
    ProjectFile(std::wstring path);  // NOLINT: a path stands for its file

    bool empty() const { return m_path.empty(); }
    const std::wstring& Path() const { return m_path; }
    const host::ProfileSnapshot& Profile() const { return m_profile; }

private:
    std::wstring m_path;
    host::ProfileSnapshot m_profile;
};

// FilePath of the project text's name, empty also when [PROJECT] NAME is empty or missing.
std::wstring CheckedFile(std::wstring_view project, bool customer = true);

// A key of the project file, cut to bufferChars - 1 characters; defaultText when missing.
std::wstring Key(const ProjectFile& file, const std::wstring& section, std::wstring_view key,
                 std::wstring_view defaultText = {}, std::size_t bufferChars = 512);

// "<prefix>-%03d".
std::wstring Section(std::wstring_view prefix, int number);

// Calls visit with each section name "<prefix>-001", "-002" ... and its walk key's value, until
// a section whose walk key is empty or missing, or until visit returns false.
void Walk(const ProjectFile& file, std::wstring_view prefix, std::wstring_view walkKey,
          const std::function<bool(const std::wstring& section, const std::wstring& value)>& visit);

// The floor the readers use: floor when given and not empty, else the working drawing's KX_FLOOR.
std::wstring FloorOr(const wchar_t* floor);

// KxPrj_GetFloorBasedHeight on a project file already found: the readers correct with the file
// they walk, which is the one the correction would find.
bool FloorBasedHeight(const ProjectFile& file, std::wstring_view project, std::wstring_view floor,
                      int mode, int height, int* result);

// How a failed floor correction is treated by ChooseHeight.
enum class OnFailedCorrection { KeepValue, ReadHeight };

// The mounting height of a matching section: CARDINAL 天井 reads HEIGHT-2 corrected by the
// ceiling height, 上階 HEIGHT-3 corrected by the storey height, anything else HEIGHT ("0" when
// missing). An empty HEIGHT-2/HEIGHT-3 falls back to HEIGHT.
std::wstring ChooseHeight(const ProjectFile& file, const std::wstring& section,
                          std::wstring_view project, std::wstring_view floor,
                          std::size_t bufferChars = 512,
                          OnFailedCorrection failed = OnFailedCorrection::KeepValue);

// Whether a caller's text is null or empty.
inline bool Empty(const wchar_t* text)
{
    return text == nullptr || *text == L'\0';
}

// [環境設定] 標準部品 of the main settings file; empty when missing.
std::wstring StandardPartsFolder();

// The S401 value of a "|" table (a size, route or wiring table); nullopt when the table cannot
// be read, empty when it has none.
std::optional<std::wstring> TableS401(const std::wstring& table);

// The duct folder last used by a duct reader (empty until one ran).
std::wstring& CurrentDuctFolder();

}  // namespace tarvo::project

// height corrected by the floor's KIKI section: + HEIGHT (ceiling height) in mode 1, + ELEV
// (storey height) in mode 2. False without a project name or out value, with another mode, or
// when the floor is not in the project; result untouched then.
bool KxPrj_GetFloorBasedHeight(std::wstring project, std::wstring floor, int mode, int height,
                               int* result);

// Whether an element of array equals text (exact, case-sensitive).
bool KxPrj_ArrayContains(const host::StringList& array, const std::wstring& text);
