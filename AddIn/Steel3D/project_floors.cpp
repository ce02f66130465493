/*
 * Finds which project and floor a drawing belongs to and turns the project's storey heights into
 * floor levels. Floor and project names come from data attached to drawing objects, and the
 * project name leads to a profile file whose numbered sections fill two parallel lists.
 * Steel3D_FindFloorReference must run over these lists before Steel3D_GetFloorLevel, which needs
 * its results to place level 0. The customer variant changes where the project file lies and
 * forces EL mode.
 */
#include "AddIn/Steel3D/project_floors.h"

#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/frame_reference.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace {

constexpr wchar_t kFloorApp[] = L"KX_FLOOR";
constexpr wchar_t kProjectApp[] = L"KX_PROJECT";
constexpr wchar_t kElRow[] = L"EL";
constexpr wchar_t kGroundFloor[] = L"1F";
constexpr std::size_t kProfileBuffer = 512;

// A project name read from drawing data is a file name in the store folder: one that names
// another folder (a separator, a drive or a parent step) names no project file.
bool IsPlainProjectName(const std::wstring& name)
{
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}

// The project file of the name: the customer variant's own below the system folder, else the
// store folder's; empty when there is none.
std::wstring ProjectFileOf(const std::wstring& name)
{
    std::wstring systemFolder;
    std::wstring store;
    if (KxComn_GetSystemPath(systemFolder)) {
        // The paths below are joined without a separator of their own, so the folder must end in
        // one.
        if (systemFolder.back() != L'\\')
            systemFolder += L'\\';
        const std::wstring config = host::Format(L"%s%s", systemFolder, L"KxConfig.ini");
        store = host::ReadProfileString(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L"", kProfileBuffer);
    }
    // The variant keeps a folder per project with a fixed file name: project "A1" is
    // Custom\A1\RVM.prj, where otherwise it is A1.prj in the store folder. The store setting plays
    // no part for it.
    if (steel3d::Steel3D_State().isCustomerVariant)
        return host::Format(L"%sCustom\\%s\\RVM.prj", systemFolder, name);
    if (store.empty())
        return {};
    return host::Format(L"%s\\%s.prj", store, name);
}

double StoreyHeight(const host::StringList& heights, std::size_t row)
{
    // A row without a height counts as 0, so a height list shorter than the names is not read past
    // its end.
    return row < heights.size() ? host::WtoF(heights[row]) : 0.0;
}

}  // namespace

host::ObjectId Steel3D_FindFrameBlock()
{
    // With no working database the id is null, which callers have to test.
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr ? kxcomn::FindFrameReference(*db) : host::ObjectId{};
}

// Returns 0 on success and -1 without a frame or its floor data; on -1 the strings keep their old
// values. Either pointer may be null, and an item that is absent gives an empty string.
int Steel3D_GetDrawingFloor(std::wstring* floor, std::wstring* second)
{
    const host::ObjectId frame = Steel3D_FindFrameBlock();
    if (frame.IsNull())
        return -1;
    host::StringList items;
    if (ApiComn_extractAttributesArrayID(frame, kFloorApp, &items, false) != 0)
        return -1;
    if (floor != nullptr)
        *floor = items.size() > 0 ? items[0] : std::wstring();
    if (second != nullptr)
        *second = items.size() > 1 ? items[1] : std::wstring();
    return 0;
}

std::wstring Steel3D_GetDrawingProject(host::ObjectId id)
{
    host::StringList items;
    if (ApiComn_extractAttributesArrayID(id, kProjectApp, &items, false) != 0 || items.empty() ||
        items[0].empty())
        return {};
    host::StringList fields;
    if (KxComn_GetSplitString(items[0].c_str(), fields, nullptr, L"|") != 0 || fields.empty())
        return {};
    // The stored text is a list separated by "|", with the project name first: "P12|A" gives
    // "P12".
    return fields[0];
}

bool Steel3D_IsCustomerVariant()
{
    // Asks the settings file on every call, whereas ProjectFileOf goes by the flag held in the
    // state.
    const std::wstring& file = steel3d::Steel3D_State().mainSettingsFile;
    return KxComn_GetEnv(file.c_str(), L"CUSTOM", L"CUSTOMNAME") == L"RVM";
}

bool Steel3D_IsElMode()
{
    // The variant is in EL mode whatever the EL_ROUTE option says.
    if (Steel3D_IsCustomerVariant())
        return true;
    const std::wstring& file = steel3d::Steel3D_State().mainSettingsFile;
    return KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", L"EL_ROUTE") == L"ON";
}

void Steel3D_ReadProjectFloors(const std::wstring& project, host::StringList& floorNames,
                               host::StringList& storeyHeights)
{
    // Cleared before any check, so every early return leaves both lists empty, which the placement
    // window takes as having no floors.
    floorNames.clear();
    storeyHeights.clear();
    if (project.empty())
        return;
    // Accepts the whole stored text as well as the bare name; without a "|" the full string is
    // used.
    const std::wstring name = project.substr(0, project.find(L'|'));
    if (!IsPlainProjectName(name))
        return;
    const std::wstring file = ProjectFileOf(name);
    if (file.empty())
        return;
    // A file that is missing or has no project name ends the reading here.
    if (host::ReadProfileString(file, L"PROJECT", L"NAME", L"", kProfileBuffer).empty())
        return;
    for (int n = 1;; ++n) {
        const std::wstring section = host::Format(L"KIKI-%03d", n);
        std::wstring floor = host::ReadProfileString(file, section, L"FLOOR", L"", kProfileBuffer);
        std::wstring elev = host::ReadProfileString(file, section, L"ELEV", L"", kProfileBuffer);
        // Sections must be numbered from 001 without a gap: the first one lacking a floor or a
        // height ends the list, so KIKI-005 is not read if KIKI-004 is absent. Names and heights
        // are added in pairs and stay equal in number.
        if (floor.empty() || elev.empty())
            return;
        floorNames.push_back(std::move(floor));
        storeyHeights.push_back(std::move(elev));
    }
}

void Steel3D_FindFloorReference(const host::StringList& floorNames,
                                const host::StringList& storeyHeights, int& hasEl,
                                double& referenceSum, double& elValue)
{
    // hasEl and referenceSum must come in as 0, since they are tested and added to without being
    // set first. With rows B1F 3000, EL 200, 1F 4000 the reference becomes 3000 and elValue 200.
    for (std::size_t row = 0; row < floorNames.size(); ++row) {
        if (floorNames[row] == kElRow) {
            hasEl = 1;
            elValue = StoreyHeight(storeyHeights, row);
            break;
        }
        referenceSum += StoreyHeight(storeyHeights, row);
    }
    if (hasEl == 0) {
        // Without an EL row the ground floor "1F" is level 0; without that, the first row.
        referenceSum = 0.0;
        double belowGround = 0.0;
        for (std::size_t row = 0; row < floorNames.size(); ++row) {
            if (floorNames[row] == kGroundFloor) {
                // Without an EL row, B1F 3000, 1F 4000, 2F 3500 give a reference of 3000, which
                // puts B1F at -3000, 1F at 0 and 2F at 4000.
                referenceSum = belowGround;
                break;
            }
            belowGround += StoreyHeight(storeyHeights, row);
        }
    }
    referenceSum = KxComn_C4O5I(referenceSum);
}

// Sums the heights of the rows before the floor and subtracts the reference. hasEl is cleared in
// the caller's variable once the EL row is reached, so it must be set again before asking for
// another floor.
double Steel3D_GetFloorLevel(const std::wstring& floor, const host::StringList& floorNames,
                             const host::StringList& storeyHeights, int& hasEl, double referenceSum,
                             double elValue)
{
    double runningSum = 0.0;
    for (std::size_t row = 0; row < floorNames.size(); ++row) {
        // The EL value counts only for the floors listed before the EL row.
        if (hasEl != 0 && floorNames[row] == kElRow)
            hasEl = 0;
        if (floorNames[row] != floor) {
            runningSum += StoreyHeight(storeyHeights, row);
            continue;
        }
        // Floors after the EL row already have its value in the running sum. With B1F 3000, EL
        // 200, 1F 4000, B1F gets 0 + 200 - 3000 = -2800 and 1F gets 3200 - 3000 = 200, both
        // shifted by the same 200.
        if (hasEl != 0)
            runningSum += elValue;
        const double level = runningSum - referenceSum;
        const int precision = steel3d::Steel3D_State().realPrecision;
        if (precision > 0)
            return host::WtoF(KxComn_RealFormat(level, precision, 1));
        return KxComn_C4O5I(level);
    }
    // An unknown floor gives 0, which a caller cannot tell from a floor that really lies at level
    // 0.
    return 0.0;
}

int Steel3D_GetRealPrecision()
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, L"実数精度桁数");
    // Eight decimals apply when the setting is absent; a setting of 0 makes the lists work in
    // whole numbers.
    return text.empty() ? 8 : host::WtoI(text);
}

int Steel3D_AddComboValue(host::ComboBox& combo, const std::wstring& text, int mode)
{
    // The result is the row callers pass on to SetSelection; the placement window gives its
    // precision as the mode.
    return Steel3D_AddSortedComboNumber(combo, text, mode);
}
