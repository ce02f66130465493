/*
 * Runs the drag that places a table: SeikiList_PlaceTable makes the table and starts the drag, and
 * the palette passes the drag's messages to OnTableDragMessage. The handlers share no variables of
 * their own; they work on the dragdata that comes with each message, which holds the preview, the
 * cursor point and the picked table. Moving shows the preview, picking judges a candidate, and
 * accepting or cancelling ends the drag.
 */
#include "AddIn/KxAinSeikiList/tables/table_placement.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/attributes/layer_checks.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/KxAinSeikiList/tables/table_making.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace seikilist {

namespace {

// The only layer a table to be replaced can be picked from.
constexpr wchar_t kReplaceableLayer[] = L"_KX_制気口リスト";

host::BlockReference* PreviewOf(dragdata& drag)
{
    // The table is the first entity because SeikiList_PlaceTable appends it to a new drag; null
    // when there is none or it is no block reference.
    return drag.entities.empty() ? nullptr : host::Cast<host::BlockReference>(drag.entities[0]);
}

void ForgetPicks(dragdata& drag)
{
    if (drag.drag != nullptr)
        drag.drag->locateClear();
}

host::LResult OnMove(dragdata& drag)
{
    // With a table picked, the preview jumps to that table's insertion point instead of following
    // the cursor.
    const host::Point3d at =
        drag.locate.ids.empty() ? drag.point : RuleComn_getInsertPos(drag.locate.ids.front());
    if (host::BlockReference* preview = PreviewOf(drag)) {
        SeikiList_SetTableLayers(preview);
        (void)preview->SetPosition(at);
    }
    if (drag.drag != nullptr)
        drag.drag->SetLocate(1, 1, nullptr, nullptr);
    return 1;
}

host::LResult OnCancel(dragdata& drag)
{
    ForgetPicks(drag);
    if (drag.drag != nullptr)
        drag.drag->RemoveAll(1);  // the table's block goes with it
    return 0;
}

host::LResult OnAccept(dragdata& drag)
{
    // The picked table is erased while the pick is still held, so this must come before
    // ForgetPicks. The new table is not moved here: it keeps the position of the last OnMove.
    if (!drag.locate.ids.empty())
        (void)RuleComn_eraseAll(drag.locate.ids.front());
    if (host::BlockReference* preview = PreviewOf(drag)) {
        (void)preview->SetLinetype(L"ByLayer");
        (void)preview->SetLineWeight(host::LineWeight::ByLayer);
        (void)preview->SetColorIndex(256);
        (void)preview->SetLayer(kTableFrameLayer);
        SeikiList_SetTableLayers(preview);
        (void)KxComn_addEntity(preview, nullptr);
    }
    ForgetPicks(drag);
    if (drag.drag != nullptr)
        drag.drag->RemoveAll(0);  // the table stays in the drawing
    return 0;
}

host::LResult OnPicked(dragdata& drag)
{
    // Gives 0 for a reference on kReplaceableLayer, 1 for anything else, including what cannot be
    // opened, and -1 with the picks dropped when the layer check answers 1.
    const host::ObjectId candidate = drag.locate.id;
    if (SeikiList_CheckEntityLayer(candidate) == 1) {
        ForgetPicks(drag);
        return -1;
    }
    auto reference = host::OpenForRead<host::BlockReference>(candidate);
    return reference && host::EqualCaseless(reference->Layer(), kReplaceableLayer) ? 0 : 1;
}

}  // namespace

void SeikiList_PlaceTable(host::Window& palette)
{
    host::BlockReference* table = nullptr;
    if (State().tableMode == TableMode::List) {
        if (SeikiList_MakeListTable(&table) != 0)
            return;
    } else {
        // The room name stays empty without a palette; otherwise the fields are transferred first,
        // so that m_roomName holds what is typed there now.
        std::wstring room;
        if (CAinSeikiList* shown = SeikiPalette()) {
            (void)shown->TransferData(true);
            room = shown->m_roomName;
        }
        if (SeikiList_MakeRoomTable(&table, room) != 0)
            return;
    }
    CDrag drag(0);
    // The handlers reach the drag through this pointer to a local object, so it is valid only
    // until this function returns.
    drag.Data().drag = &drag;
    (void)drag.Append(table, nullptr, 1);
    // Set only once a table exists, so the early returns above leave the flag alone, and cleared
    // as soon as Dynamic returns.
    State().busy = true;
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    drag.SetLocate(1, 1, nullptr, nullptr);
    (void)drag.Dynamic(&palette, L"室別記入", true, nullptr, 0.0, 1.0, 1.0, 1.0);
    State().busy = false;
}

bool IsTableDragMessage(const host::Message& m)
{
    // The ids must match the cases of OnTableDragMessage; one missing here would not be recognised
    // as the drag's.
    return m.id == DRAGMSG_MOVE || m.id == DRAGMSG_CANCEL || m.id == DRAGMSG_ACCEPT ||
           m.id == DRAGMSG_LOCATE;
}

host::LResult OnTableDragMessage(const host::Message& m)
{
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    // Without drag data a pick gets 1, the answer OnPicked gives to an unsuitable candidate, and
    // the other messages get 0.
    if (drag == nullptr)
        return m.id == DRAGMSG_LOCATE ? 1 : 0;
    switch (m.id) {
        case DRAGMSG_MOVE:
            return OnMove(*drag);
        case DRAGMSG_CANCEL:
            return OnCancel(*drag);
        case DRAGMSG_ACCEPT:
            return OnAccept(*drag);
        case DRAGMSG_LOCATE:
            return OnPicked(*drag);
        default:
            return 0;
    }
}

}  // namespace seikilist
