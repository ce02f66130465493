/*
 * Gets a room name from a pick in the drawing and hands it to the palette. SeikiList_GetRoomName
 * opens the command scope and lets SeikiList_PickRoomName loop until a pick gives a name or the
 * prompt ends otherwise. A pick is first tried as a custom room object, then by RoomOfPick as
 * text, outlet or external reference. A name the palette's list lacks is added there and appended
 * to the file. The custom-object test and the reading of that object's name share the module the
 * test leaves in place, so the test has to run first.
 */
#include "AddIn/KxAinSeikiList/attributes/room_name_pick.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/attributes/command_scope.h"
#include "AddIn/KxAinSeikiList/attributes/layer_checks.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/shared/custom_object_api.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text_file.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace seikilist {

namespace {

constexpr int kNormal = static_cast<int>(host::Status::Normal);
constexpr int kError = static_cast<int>(host::Status::Error);

// The text of a single-line or multi-line text (its contents as stored); nullopt otherwise.
std::optional<std::wstring> TextOf(host::ObjectId id)
{
    // A failed open is taken to mean another type of entity, so the next type is tried.
    if (auto text = host::OpenForRead<host::Text>(id))
        return text->TextString();
    if (auto mtext = host::OpenForRead<host::MText>(id))
        return mtext->Contents();
    return std::nullopt;
}

bool IsFromExternalReference(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
    return block && block->IsFromExternalReference();
}

// The room name of one nested pick; nullopt when the pick names none.
std::optional<std::wstring> RoomOfPick(const host::NestedPick& pick)
{
    // No containers means the entity lies in the drawing itself, where only a text gives a name.
    if (pick.containers.empty())
        return TextOf(pick.entity);
    // The outermost reference decides: an outlet gives its room, an external reference the text
    // picked inside it; texts of ordinary blocks are no room names.
    const host::ObjectId outer = pick.containers.back();
    int kind = -1;
    if (RootComn_GetBlockRootKind(outer, kind) == 0 && kind == 0) {
        CAttributeData attributes;
        // Returned even when it is empty: the optional then still holds a value, so the picking
        // ends with an empty name.
        return attributes.GetValueAttID(outer, L"S966");
    }
    if (IsFromExternalReference(outer))
        return TextOf(pick.entity);
    return std::nullopt;
}

}  // namespace

bool SeikiList_IsCustomRoomObject(host::ObjectId id)
{
    std::wstring system, proxy;
    // Both settings are needed to build the table's path; when either cannot be read, the object
    // counts as no room.
    if (!kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system) ||
        !kxaddin::MainConfigData(L"環境設定", L"ﾌﾟﾛｷｼ", proxy))
        return false;
    const auto rows = kxaddin::ReadProxyKindRows(kxaddin::ProxyTablePath(system, proxy));
    // The first row that matches returns before the reset below, which keeps its module for
    // ModuleRoomName.
    if (rows)
        for (const kxaddin::ProxyKindRow& row : *rows)
            if (kxaddin::RowSaysRoom(row, id))
                return true;
    kxaddin::ResetCustomObjectModule();
    return false;
}

int SeikiList_PickRoomName(std::wstring& name)
{
    for (;;) {
        ActivateDrawingWindow();
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = L"文字か機器を選択:"});
        if (pick.status != host::Status::Normal)
            return static_cast<int>(pick.status);
        const host::ObjectId picked = pick.value.entity;
        // Only 1, the locked layer, asks again here; -1, for an entity or layer that cannot be
        // opened, goes on to the tests below.
        if (picked.IsNull() || SeikiList_CheckEntityLayer(picked) == 1)
            continue;
        if (SeikiList_IsCustomRoomObject(picked)) {
            const std::optional<std::wstring> room = kxaddin::ModuleRoomName(picked);
            // kError leaves the loop, and SeikiList_GetRoomName then sends its command again.
            if (!room)
                return kError;
            name = *room;
            return kNormal;
        }
        // nullopt, for instance from a text inside an ordinary block, goes round the loop to
        // another pick.
        if (const std::optional<std::wstring> room = RoomOfPick(pick.value)) {
            name = *room;
            return kNormal;
        }
    }
}

bool AppendRoomName(const std::wstring& file, const std::wstring& name)
{
    host::TextFile out;
    if (file.empty() || out.Open(file, L"a", host::TextFile::kAnsi) != host::Status::Ok) {
        host::Print(L"\nファイルに書き込めません");
        return false;
    }
    const bool written = out.Write(name + L"\n") == host::Status::Ok;
    // Close stands first in the test, so the file is closed after a failed write too, and a failed
    // close also counts as failure.
    return out.Close() == host::Status::Ok && written;
}

void SeikiList_GetRoomName()
{
    int status = kError;
    {
        // The scope has a block of its own so that the drawing's lock is released and the busy
        // flag cleared before the command is sent again below.
        const AttributeCommandScope scope(true);
        CAinSeikiList* palette = SeikiPalette();
        if (!scope.HasDrawing() || palette == nullptr)
            return;
        std::wstring name;
        status = SeikiList_PickRoomName(name);
        if (status == kNormal) {
            (void)palette->TransferData(true);
            // The controls were read just before, so filling them again changes the room name and
            // keeps what was typed in the other fields.
            palette->m_roomName = name;
            (void)palette->TransferData(false);
            if (!name.empty()) {
                // A name already listed is only selected; the file gets a line just for a name new
                // to the list.
                const int entry = palette->FindRoomEntry(name, true);
                if (entry >= 0) {
                    palette->SelectRoomEntry(entry);
                } else {
                    palette->AddRoomEntry(name);
                    (void)AppendRoomName(State().roomNameFile, name);
                }
            }
        } else if (status == static_cast<int>(host::Status::Cancel) ||
                   status == static_cast<int>(host::Status::None)) {
            (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
        }
    }
    // A pick that gave nothing: the user picks again in a command of its own.
    if (status != kNormal && status != static_cast<int>(host::Status::Cancel) &&
        status != static_cast<int>(host::Status::None))
        (void)ApiComn_sendCommand(L"KX_AIN_SEIKILIST_GETNAME", true, false, true);
}

}  // namespace seikilist
