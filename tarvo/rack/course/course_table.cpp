// The minimum-pitch tables of equally spaced routes.
#include "tarvo/rack/course/course_table.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <array>

namespace tarvo::rack {
namespace {

// Reads text tables below the system folder and keeps one shared state of names, choice and loaded
// rows. CurrentCourseLists ties the steps together: it refreshes the names, falls back to the
// first one and reloads the rows when the choice differs from what was loaded. The other readers
// and the writer don't touch that state unless the caller passes its members in, so code that
// loads into the shared lists itself must also keep the loaded name in step.
constexpr wchar_t kCourseFolder[] = L"\\経路編集\\最小ピッチ";
constexpr wchar_t kTableList[] = L"\\最小ピッチ.odr";
constexpr wchar_t kLastChoice[] = L"\\前回値.txt";

// A name from the data that names a file inside the folder and nothing else.
bool IsPlainFileName(const std::wstring& name)
{
    // Refusing separators and the colon stops a name from leading out of the folder: "..\x" fails
    // on its backslash, while "a.b" passes.
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring::npos;
}

std::vector<host::StringList> ReadRows(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    // A table that cannot be read gives no rows, so callers treat it like an empty file.
    return rows ? std::move(*rows) : std::vector<host::StringList>{};
}

std::vector<host::StringList>* ListOfKeyword(const std::wstring& field, CourseLists& lists)
{
    // Built on each call because the entries point into the caller's lists. The pointers are to
    // the vectors themselves, so they stay valid while rows are added.
    const std::array<std::pair<const wchar_t*, std::vector<host::StringList>*>, 5> keywords{{
        {L"PIPE", &lists.pipe},
        {L"KAKUDUCT", &lists.squareDuct},
        {L"MARUDUCT", &lists.roundDuct},
        {L"BUSDUCT", &lists.busDuct},
        {L"CABLERACK", &lists.cableRack},
    }};
    const std::wstring trimmed = host::Trim(field);
    for (const auto& [keyword, list] : keywords)
        if (host::EqualCaseless(trimmed, keyword))
            return list;
    return nullptr;
}

}  // namespace

CourseTableState& CourseTables()
{
    static CourseTableState state;  // main thread only
    return state;
}

void ResetCourseTables()
{
    CourseTables() = {};
}

std::wstring CourseTableFolder()
{
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : system + kCourseFolder;
}

int ReadCourseTableList(host::StringList& names)
{
    names.clear();
    const std::wstring folder = CourseTableFolder();
    if (folder.empty())
        return 0;
    for (const host::StringList& row : ReadRows(folder + kTableList))
        for (const std::wstring& field : row)
            if (IsPlainFileName(host::Trim(field)))
                names.push_back(host::Trim(field));
    return static_cast<int>(names.size());
}

void ReadLastCourseTable(std::wstring& name)
{
    const std::wstring folder = CourseTableFolder();
    if (folder.empty())
        return;
    for (const host::StringList& row : ReadRows(folder + kLastChoice))
        if (!row.empty()) {
            name = row.front();
            return;
        }
}

void SaveLastCourseTable(const std::wstring& name)
{
    const std::wstring folder = CourseTableFolder();
    if (folder.empty())
        return;
    // Written whole and swapped in, so that a reader never sees half a name; an unwritable
    // folder leaves the old file.
    (void)host::WriteTextFile(folder + kLastChoice, name, host::TextEncoding::Cp932);
}

void LoadCourseTable(const std::wstring& name, CourseLists& lists)
{
    lists = {};
    const std::wstring folder = CourseTableFolder();
    // Tested after the clearing, so a refused name leaves empty lists and not the previous table's
    // rows.
    if (!IsPlainFileName(name) || folder.empty())
        return;
    std::vector<host::StringList>* current = &lists.pipe;
    for (host::StringList& row : ReadRows(folder + L"\\" + name + L".csv")) {
        // The whole row is scanned before it is stored, so a keyword row lands in the list it
        // opens. Rows {20}, {BUSDUCT}, {50} put the first in pipe and the other two in busDuct.
        for (const std::wstring& field : row)
            if (std::vector<host::StringList>* opened = ListOfKeyword(field, lists))
                current = opened;
        current->push_back(std::move(row));
    }
}

const CourseLists& CurrentCourseLists()
{
    CourseTableState& state = CourseTables();
    (void)ReadCourseTableList(state.names);
    if (!state.names.empty() && state.chosen.empty())
        state.chosen = state.names.front();
    // An empty choice equals the initial loaded name, so it is tested separately; loading it just
    // empties the lists.
    if (state.loaded != state.chosen || state.chosen.empty()) {
        LoadCourseTable(state.chosen, state.lists);
        state.loaded = state.chosen;
    }
    return state.lists;
}

}  // namespace tarvo::rack
