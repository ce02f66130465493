/*
 * Collects the nozzles of model space into a sorted table and places it as a block. The command
 * first settles what happens to existing lists, then gathers candidate references, reduces them to
 * nozzle rows and asks for the box the table is to fill. The finished table is moved to the origin
 * of a new block, which is then referenced at the box's lower left corner. The extended data put
 * on that reference is what a later run looks for to find the list again.
 */
#include "AddIn/KxArgNozzle/list/nozzle_list_command.h"

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/list/nozzle_list_table.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/blocks.h"
#include "hostutil/commands.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/table_style.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/geom/matrix.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <optional>

namespace kxnozzle {

namespace {

// Used both to mark the placed list and to find earlier ones; changing it would leave lists in
// existing drawings unrecognised.
constexpr wchar_t kListApp[] = L"KX_NOZZLE_LIST";
constexpr wchar_t kListLayer[] = L"KX_NOZZLELIST";
constexpr wchar_t kAlreadyPlaced[] = L"ノズルリストは既に配置されています。再配置しますか？";
constexpr wchar_t kNoNozzles[] = L"\n図面内にノズル要素が存在しません。\n";
constexpr wchar_t kLowerLeft[] = L"\nリストの左下位置を指示：";
constexpr wchar_t kUpperRight[] = L"\nリストの右上位置を指示：";
constexpr wchar_t kBadCorner[] = L"\n指示した位置は不正です。\n";
constexpr wchar_t kNotPlaced[] = L"\nノズルリストが配置出来ませんでした。\n";

// Null when no document is open, which ends the command before anything is asked.
host::Database* CurrentDatabase()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? &doc->GetDatabase() : nullptr;
}

// The block references of model space carrying data of one of the applications.
host::ObjectIdList ReferencesWith(host::Database& db, std::initializer_list<const wchar_t*> apps)
{
    host::ObjectIdList found;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return found;
    for (host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        for (const wchar_t* app : apps) {
            // One match is enough, and the break keeps a reference that carries data of several of
            // the applications from being listed twice.
            if (!reference->XData(app).empty()) {
                found.push_back(id);
                break;
            }
        }
    }
    return found;
}

// An existing list is replaced only when the user says so; false ends the command.
bool ReplaceExistingLists(host::Database& db)
{
    const host::ObjectIdList lists = ReferencesWith(db, {kListApp});
    // With no list in the drawing the question is not asked.
    if (lists.empty())
        return true;
    // Anything but Yes, closing the box included, leaves the lists alone and ends the command.
    if (host::ShowMessageBox({}, kAlreadyPlaced, L"", host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Information) != host::kIdYes)
        return false;
    for (host::ObjectId id : lists) {
        if (auto list = host::OpenForWrite<host::Entity>(id))
            (void)list->Erase();
    }
    return true;
}

// The rows of the nozzles (references whose SNZ2 is set), sorted; nullopt, said, when the
// B sizes cannot be read.
std::optional<std::vector<NozzleListRow>> NozzleRows(const host::ObjectIdList& candidates)
{
    namespace ex = kxaddin::exports;
    // Stays off when the export is not there, so the B sizes are used only on an explicit answer
    // of 1.
    bool bSizeSwitch = false;
    if (const auto asks =
            kxaddin::MainExportAs<ex::IsAnnoInfoPipeSiDrawFn>(L"IsAnnoInfoPipeSiDraw"))
        bSizeSwitch = asks() == 1;
    BSizeTable bSizes;
    // The file is read only with the switch on, so an unreadable file stops the list only then;
    // otherwise the rows are built with an empty table.
    if (bSizeSwitch) {
        std::optional<BSizeTable> read = ReadBSizeTable(Settings().bSizeFile);
        if (!read) {
            host::Print(kBSizesUnread);
            return std::nullopt;
        }
        bSizes = std::move(*read);
    }
    std::vector<NozzleListRow> rows;
    CAttributeData attributes;
    for (host::ObjectId id : candidates) {
        // Link or attribute data alone does not make a nozzle, as the candidates are any
        // references carrying either; a filled SNZ2 does.
        if (attributes.GetValueAttID(id, L"SNZ2").empty())
            continue;
        // Gives the row builder access to this reference's attributes by item id. It refers to the
        // loop's id and to the shared reader, so it must not outlive the pass.
        const NozzleItemOf item = [&](std::wstring_view itemId) {
            return attributes.GetValueAttID(id, std::wstring(itemId));
        };
        rows.push_back(NozzleListRowOf(item, bSizeSwitch, bSizes));
    }
    SortNozzleListRows(rows);
    return rows;
}

// AskBox returns it only with upperRight not below lowerLeft in x or y; equal values pass, so a
// width or height of 0 is possible.
struct Box {
    host::Point3d lowerLeft, upperRight;
};

// The two corners; nullopt when the user ends.
std::optional<Box> AskBox()
{
    Box box;
    for (;;) {
        const host::Answer<host::Point3d> first = host::PromptPoint({.prompt = kLowerLeft});
        if (first.status == host::Status::Normal) {
            box.lowerLeft = first.value;
            break;
        }
        // An empty answer ends the first prompt just as a cancel does; any other failed answer
        // asks again.
        if (first.status == host::Status::Cancel || first.status == host::Status::None)
            return std::nullopt;
    }
    // Set only once the first corner is given, so a user who ends at the first prompt keeps the
    // ortho setting.
    const std::int16_t orthoOff = 0;
    (void)ApiComn_SetVariable(L"ORTHOMODE", kApiComnVarInt16, &orthoOff);
    for (;;) {
        const host::Answer<host::Point3d> second =
            host::PromptCorner({.prompt = kUpperRight, .basePoint = box.lowerLeft});
        if (second.status == host::Status::Cancel)
            return std::nullopt;
        // Here an empty answer asks again; only a cancel ends the second prompt.
        if (second.status != host::Status::Normal)
            continue;
        // With the lower left at (100, 100), the point (90, 300) is refused because its x is
        // smaller, and the prompt comes back.
        if (second.value.x < box.lowerLeft.x || second.value.y < box.lowerLeft.y) {
            host::Print(kBadCorner);
            continue;
        }
        box.upperRight = second.value;
        return box;
    }
}

// The table and arrows moved into a new "NZLLIST-n" block, referenced at the box's corner on
// the list layer and marked as the list.
bool PlaceAsBlock(host::Database& db, NozzleListEntities list, const host::Point3d& corner)
{
    // The drawing's standard table style, made when the drawing has none yet.
    const host::Result<host::ObjectId> style = host::StandardTableStyle(db, true);
    if (!style)
        return false;
    (void)list.table->SetTableStyle(*style);
    // The call works on the name in place: the buffer goes in with the prefix, and what it then
    // holds names both the block record and the insert.
    wchar_t name[256] = L"NZLLIST";
    if (ApiComn_SpaceBlockName(name, 4) != 0)
        return false;
    host::ObjectId block, tableId;
    {
        // The scope closes the block table before the new record is opened for writing.
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return false;
        block = *added;
    }
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return false;
        // Takes the corner back out of the coordinates: for a corner at (500, 300, 0) everything
        // moves by (-500, -300, 0), and the insert at that corner brings it back to where it was
        // laid out. Without this the corner would count twice.
        const host::Matrix3d toOrigin =
            host::Matrix3d::Translation({-corner.x, -corner.y, -corner.z});
        (void)list.table->TransformBy(toOrigin);
        const host::Result<host::ObjectId> table = definition->AppendEntity(std::move(list.table));
        if (!table)
            return false;
        // The append takes over the table, so list.table is no longer usable and the id is the way
        // back to it.
        tableId = *table;
        for (auto& arrow : list.arrows) {
            (void)arrow->TransformBy(toOrigin);
            (void)definition->AppendEntity(std::move(arrow));
        }
    }
    // Its picture for readers that draw tables from their block.
    if (auto table = host::OpenForWrite<host::Table>(tableId))
        (void)table->RecomputeBlock();
    host::BlockReference* reference = nullptr;
    // Inserted unrotated at factor 1, because the drawing's global scale already went into
    // MakeNozzleList.
    if (ApiComn_CreateInsert(&reference, name, corner, 0.0, 1.0, 1.0, 1.0) != 0 || !reference)
        return false;
    (void)ApiComn_SetLayer(reference, kListLayer);
    host::ObjectId id;
    if (ApiComn_AddEntity(reference, &id) != 0)
        return false;
    (void)host::RegisterApp(db, kListApp);
    // Extended data needs its application name registered beforehand, hence the call just above.
    // ReferencesWith tests only that such data exists, so the 0 stored here carries no meaning for
    // the search.
    if (auto placed = host::OpenForWrite<host::Entity>(id))
        (void)placed->SetXData({{1001, std::wstring(kListApp)}, {1070, std::int16_t{0}}});
    return true;
}

}  // namespace

void NozzleListCommand()
{
    host::Database* db = CurrentDatabase();
    if (db == nullptr || !ReplaceExistingLists(*db))
        return;
    const double scale = KxComn_GetGlobalScale();
    // A reference with either kind of data qualifies; NozzleRows then narrows the candidates down
    // to nozzles.
    const host::ObjectIdList candidates = ReferencesWith(*db, {L"KX_LINK", L"KX_ATTR"});
    std::optional<std::vector<NozzleListRow>> rows = NozzleRows(candidates);
    // The reason was already printed by NozzleRows, unlike the case of an empty result below.
    if (!rows)
        return;
    if (rows->empty()) {
        host::Print(kNoNozzles);
        return;
    }
    const std::optional<Box> box = AskBox();
    if (!box)
        return;
    // The lower left corner goes to both calls and must be the same point, since the table is laid
    // out from it and then shifted back by it.
    if (!PlaceAsBlock(*db, MakeNozzleList(*rows, scale, box->lowerLeft, box->upperRight),
                      box->lowerLeft))
        host::Print(kNotPlaced);
}

}  // namespace kxnozzle
