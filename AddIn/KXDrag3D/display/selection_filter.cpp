// What CSSGetFilter3D does to a selection: during a command listed in KX3DCOM.csv, the 3D blocks
// picked are replaced by their 2D sources, and the command's normal end is watched so that the
// viewport pair is built again after it.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/blocks.h"
#include "hostutil/command_state.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/database.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kFiltered3dPrefix = L"_KX_3D";
constexpr int kOrdinaryCommandActive = 1;  // CMDACTIVE bit: an ordinary command runs

host::ObjectId PickedEntityOf(const host::CodedList& item)
{
    for (const host::CodedValue& value : item)
        if (value.code == host::rt::kEntityName)
            if (const auto* id = std::get_if<host::ObjectId>(&value.value))
                return *id;
    return {};
}

// The 2D source of a 3D block: the handle after "_KX_3D" in the working drawing; null for any
// other entity or a handle that no longer resolves.
host::ObjectId SourceOfPicked3dBlock(host::ObjectId id)
{
    wchar_t name[512] = {};
    if (ApiComn_GetIDByBlockName(id, name) != 0)
        return {};
    const std::wstring_view blockName(name);
    if (!blockName.starts_with(kFiltered3dPrefix))
        return {};
    const auto handle = host::Handle::FromText(blockName.substr(kFiltered3dPrefix.size()));
    const host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return {};
    const auto source = db->IdFromHandle(*handle);
    return source ? *source : host::ObjectId{};
}

// The pick description of an entity picked at a point.
host::CodedList PickDescription(host::ObjectId entity, const host::Point3d& at)
{
    return {{host::rt::kListBegin, {}},
            {host::rt::kShort, static_cast<std::int16_t>(1)},
            {host::rt::kEntityName, entity},
            {host::rt::kLong, static_cast<std::int32_t>(0)},
            {host::rt::kListBegin, {}},
            {host::rt::kShort, static_cast<std::int16_t>(0)},
            {host::rt::kPoint3d, at},
            {host::rt::kListEnd, {}},
            {host::rt::kListEnd, {}}};
}

// The watched command ended normally: the viewport pair is built again.
void OnListedCommandEnded()
{
    ApiComn_CommandStateEnd();
    Drag3dState& state = AddInState();
    if (state.filter)
        state.filter->mode = 0;
    if (state.companion)
        state.companion->Steps().BuildViewportPair(*state.companion);
}

void WatchCommandEnd(CSSGetFilter3D& filter, const std::wstring& command)
{
    if (filter.mode != 0)
        return;
    ApiComn_CommandStateBegin(command.c_str(), OnListedCommandEnded, nullptr, nullptr, nullptr,
                              nullptr);
    filter.mode = 1;
}

}  // namespace

void CSSGetFilter3D::OnSelectionEnd(host::Status /*status*/, unsigned /*flags*/,
                                    host::SelectionService& service,
                                    host::SelectionSetName /*set*/)
{
    if (!HasRunningCommandName())
        return;
    const std::wstring command = RunningCommandName();
    if ((host::GetVarInt(L"CMDACTIVE") & kOrdinaryCommandActive) == 0 ||
        std::find(commands.begin(), commands.end(), command) == commands.end())
        return;
    CKxDrag3D* companion = AddInState().companion.get();
    if (companion != nullptr)
        companion->Steps().SwitchLinkOffWithout3dView(*companion);
    std::vector<host::ObjectId> sources;
    for (int i = service.ItemCount() - 1; i >= 0; --i) {
        const auto item = service.Item(i);
        const host::ObjectId source =
            item ? SourceOfPicked3dBlock(PickedEntityOf(*item)) : host::ObjectId{};
        if (source.IsNull())
            continue;
        (void)service.RemoveItem(i);
        sources.push_back(source);
    }
    for (const host::ObjectId source : sources)
        (void)service.AddItem(PickDescription(source, RuleComn_getInsertPos(source)));
    if (!sources.empty() || (companion != nullptr && companion->PaneStyle() == kPaneStyle3d))
        WatchCommandEnd(*this, command);
}

}  // namespace kxdrag3d
