/*
 * Takes the floor and project from the records on the drawing's frame block into the shared module
 * state, and reads a project's floor table from its profile-style text file. The two public
 * functions do not call each other: RefreshProject writes the module state, while ReadFloorList
 * works from the project text and the two lists it is handed. Missing data ends a read early
 * instead of raising an error.
 */
#include "AddIn/3DBlockMake/floors/project_floors.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/frame_reference.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/db/database.h"

namespace block3d {

namespace {

constexpr wchar_t kFloorApp[] = L"KX_FLOOR";
constexpr wchar_t kProjectApp[] = L"KX_PROJECT";

// Element 0 of the entity's record of the application; nullopt when it has none.
std::optional<std::wstring> FirstElement(host::ObjectId id, const wchar_t* app)
{
    host::StringList items;
    // A failed read and a record without elements both give nullopt, so front() below has an
    // element to return.
    if (ApiComn_extractAttributesArrayID(id, app, &items, false) != 0 || items.empty())
        return std::nullopt;
    return items.front();
}

std::wstring StoreFolder()
{
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return {};
    // The settings path is made by plain concatenation, so the folder must end in a backslash
    // first.
    if (system.back() != L'\\')
        system += L'\\';
    return host::ReadProfileString(system + L"KxConfig.ini", BlockText(text::kProjectSection),
                                   BlockText(text::kStoreKey), L"");
}

}  // namespace

int RefreshProject()
{
    const host::Database* db = host::WorkingDatabase();
    const host::ObjectId frame = db != nullptr ? kxcomn::FindFrameReference(*db) : host::ObjectId{};
    if (frame.IsNull())
        return -1;
    if (std::optional<std::wstring> floor = FirstElement(frame, kFloorApp))
        State().floorName = *floor;
    State().projectName = FirstElement(frame, kProjectApp).value_or(L"");
    return 0;
}

void ReadFloorList(const std::wstring& project, host::StringList& names, host::StringList& heights)
{
    names.clear();
    heights.clear();
    // Without a bar, find gives npos and substr keeps the whole text. "P1|Main" gives "P1";
    // "|Main" gives an empty name and the lists stay empty.
    const std::wstring name = project.substr(0, project.find(L'|'));
    if (name.empty())
        return;
    const std::wstring store = StoreFolder();
    if (store.empty())
        return;
    const std::wstring file = host::Format(L"%s\\%s.prj", store, name);
    if (host::ReadProfileString(file, L"PROJECT", L"NAME", L"").empty())
        return;
    // No count is read, so a gap ends the table: with KIKI-001 and KIKI-003 set but not KIKI-002,
    // one floor is listed.
    for (int number = 1;; ++number) {
        const std::wstring section = host::Format(L"KIKI-%03d", number);
        std::wstring floor = host::ReadProfileString(file, section, L"FLOOR", L"");
        std::wstring height = host::ReadProfileString(file, section, L"ELEV", L"");
        if (floor.empty() || height.empty())
            return;
        // Both lists grow together, so names[i] and heights[i] belong to the same floor.
        names.push_back(std::move(floor));
        heights.push_back(std::move(height));
    }
}

}  // namespace block3d
