/*
 * Gathers the air outlets for a table and prepares what its rows need. SeikiList_CollectOutlets is
 * the entry: it takes the room from the palette and the mode from State(), selects parts, filters
 * them into State().outlets and calls SeikiList_PlaceTable. The row builders then work from
 * State().outlets, so they must run after a collection. Kind codes and uses come from the
 * attribute table and from part attributes.
 */
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"

#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/KxAinSeikiList/tables/table_placement.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/status_progress.h"

namespace seikilist {

namespace {

void Tell(const wchar_t* text)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// The outlets among the selection, the status-bar meter running; a user break ends early.
host::ObjectIdList CollectFrom(const host::ObjectIdList& ids, TableMode mode,
                               const std::wstring& room)
{
    // Ids are passed to OutletsAmong one at a time so that the meter can move and a user break can
    // be noticed between them. After a break the outlets found so far are still returned, and the
    // meter is restored either way.
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"制気口情報取得中…", 0, static_cast<int>(ids.size()));
    host::ObjectIdList outlets;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const host::ObjectIdList one{ids[i]};
        for (host::ObjectId outlet : OutletsAmong(one, mode, room))
            outlets.push_back(outlet);
        (void)meter.SetPosition(static_cast<int>(i + 1));
        if (host::UserBreak())
            break;
    }
    (void)meter.Restore();
    return outlets;
}

// With withRouteUse the use that ReadOutletValues gave is replaced by the one from
// SeikiList_GetOutletUse, which looks at the route first. Room rows ask for this; list rows do
// not.
std::vector<OutletValues> ValuesOfCollected(bool withRouteUse)
{
    std::vector<OutletValues> values;
    values.reserve(State().outlets.size());
    for (host::ObjectId outlet : State().outlets) {
        values.push_back(ReadOutletValues(outlet));
        if (withRouteUse)
            values.back().use = SeikiList_GetOutletUse(outlet);
    }
    return values;
}

}  // namespace

host::CodedList PartRecordFilter()
{
    const std::wstring apps = host::Format(L"%s,%s", kxcomn::kLinkApp, kxcomn::kAttributeApp);
    // In a selection filter -3 introduces the extended data and 1001 the application name; the
    // comma between the two names lets either one match.
    return {{-3, {}}, {1001, apps}};
}

std::optional<host::SelectionSet> SelectPartsWithRecords()
{
    const host::CodedList filter = PartRecordFilter();
    // The order gives the pick-first set priority: "X" searches the drawing only when "I" yields
    // no selection.
    for (const wchar_t* mode : {L"I", L"X"})
        if (auto chosen = host::SelectionSet::Select(mode, &filter))
            return std::move(*chosen);
    return std::nullopt;
}

bool IsAirOutlet(host::ObjectId id)
{
    int kind = -1;
    // The link kind is tested first, so attributes are read only for parts of kind 0. A failed
    // query also means no outlet.
    if (RootComn_GetBlockRootKind(id, kind) != 0 || kind != 0)
        return false;
    CAttributeData attributes;
    return attributes.GetValueAttID(id, L"SNAM") == kOutletName;
}

host::ObjectIdList OutletsAmong(const host::ObjectIdList& ids, TableMode mode,
                                const std::wstring& room)
{
    host::ObjectIdList outlets;
    CAttributeData attributes;
    for (host::ObjectId id : ids) {
        if (!IsAirOutlet(id))
            continue;
        // In list mode the room is not compared and may be anything.
        if (mode == TableMode::Room && attributes.GetValueAttID(id, L"S966") != room)
            continue;
        outlets.push_back(id);
    }
    return outlets;
}

int SeikiList_GetOutletKindCodes(const std::wstring& attributeTable, int& supplyCode,
                                 int& returnCode)
{
    // -1 marks a code as not found yet, so a table that really held -1 would count as missing.
    supplyCode = -1;
    returnCode = -1;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(attributeTable.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* row : rows) {
            // Fields 1 and 2 are read below, so shorter rows are skipped. A row "x|5|吹出口" sets
            // supplyCode to 5. Should a name come twice before the other one is found, the later
            // row wins.
            if (row == nullptr || row->size() < 3)
                continue;
            if ((*row)[2] == L"吹出口")
                supplyCode = host::WtoI((*row)[1]);
            else if ((*row)[2] == L"吸込口")
                returnCode = host::WtoI((*row)[1]);
            if (supplyCode != -1 && returnCode != -1)
                break;
        }
    }
    KxComn_RemoveAllFree(rows);
    return supplyCode != -1 && returnCode != -1 ? 0 : -1;
}

int SeikiList_GetOutletKindCodes(int& supplyCode, int& returnCode)
{
    std::wstring parts;
    (void)kxaddin::MainConfigData(L"環境設定", L"標準部品", parts);
    return SeikiList_GetOutletKindCodes(parts + L"\\属性IDパラメータ.csv", supplyCode, returnCode);
}

std::wstring SeikiList_GetOutletUse(host::ObjectId outlet)
{
    CAttributeData attributes;
    std::wstring use;
    host::ObjectIdList route;
    (void)RuleComn_getGroupRootIDs(outlet, route, 1, 2);
    // The result of the group query is not looked at; an empty route list is what leads to the
    // outlet's own value.
    if (!route.empty())
        use = attributes.GetValueAttID(route.front(), L"S303");
    if (IsUnset(use))
        use = attributes.GetValueAttID(outlet, L"S303");
    return IsUnset(use) ? std::wstring(L"-") : use;
}

// The old rows are cleared before the check, so a run without outlets cannot leave the rows of an
// earlier table behind. SeikiList_BuildRoomRows keeps the same order.
int SeikiList_BuildListRows()
{
    State().listRows.clear();
    if (State().outlets.empty())
        return -1;
    State().listRows = BuildListRows(ValuesOfCollected(false));
    return 0;
}

int SeikiList_BuildRoomRows()
{
    State().roomRows.clear();
    if (State().outlets.empty())
        return -1;
    // State().uses is filled when the palette opens and has to be loaded by then, since it groups
    // the rows.
    State().roomRows = BuildRoomRows(ValuesOfCollected(true), State().uses);
    return 0;
}

void SeikiList_ClearPickFirst()
{
    (void)host::MainWindow().TakeFocus();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

void SeikiList_CollectOutlets()
{
    CAinSeikiList* palette = SeikiPalette();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (palette == nullptr || doc == nullptr)
        return;
    (void)palette->TransferData(true);
    const std::wstring room = palette->m_roomName;
    // The room name is required in both modes, although the filter compares it only in room mode.
    if (room.empty()) {
        Tell(L"室名が入力されていません");
        return;
    }
    const TableMode mode = State().tableMode;
    // Each message comes once the drawing is released.
    const wchar_t* reason = nullptr;
    {
        // The lock lasts to the end of this block and so covers the selection, the new layers and
        // the placing of the table.
        const host::DocumentLock lock(*doc);
        std::optional<host::SelectionSet> chosen = SelectPartsWithRecords();
        const host::ObjectIdList ids = chosen ? chosen->Ids() : host::ObjectIdList{};
        if (!chosen) {
            reason = L"要素がありません";
        } else if (!ids.empty()) {
            State().outlets = CollectFrom(ids, mode, room);
            // The selection set is released before the pick-first selection is emptied. ids is a
            // separate list and does not depend on it.
            chosen.reset();
            SeikiList_ClearPickFirst();
            if (State().outlets.empty()) {
                reason = mode == TableMode::List ? L"制気口がありません"
                                                 : L"室名が一致する制気口がありません";
            } else {
                // Both layers are created before SeikiList_PlaceTable runs, and not at all when no
                // outlet was found.
                for (const wchar_t* layer : {L"_KX_作表枠", L"_KX_作表文字"})
                    (void)KxComn_createLayer(layer, nullptr);
                SeikiList_PlaceTable(*palette);
            }
        }
    }
    if (reason != nullptr)
        Tell(reason);
}

}  // namespace seikilist
