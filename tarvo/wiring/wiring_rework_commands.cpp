// The wiring rework commands.
#include "tarvo/wiring/wiring_rework_commands.h"

#include "hostutil/commands.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/wire_routes.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <string>

namespace tarvo::wiring {
namespace {

// A wiring route piece or symbol (KX_LINK field 0 "3"); equipment wired by it is none.
bool IsWiringPieceOfRework(host::ObjectId id)
{
    // Objects that are no part are turned away before their link record is read.
    if (PipeComn_PgetPartsType(id) <= 0)
        return false;
    const auto fields = routeedit::LinkFields(id);
    return fields && !fields->empty() && (*fields)[0] == L"3";
}

bool HoldsReworkPiece(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const host::CodedList& ReworkProgramBlockFilter()
{
    // Static because the selection is handed its address. Code 0 limits the pick to block
    // references, -3 opens the extended data part and each 1001 names an application.
    static const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                        {-3, {}},
                                        {1001, std::wstring(L"KX_LINK")},
                                        {1001, std::wstring(L"KX_ATTR")}};
    return filter;
}

}  // namespace

host::ObjectIdList WireOf(host::ObjectId piece)
{
    host::ObjectIdList wire;
    // On failure whatever was collected is dropped and the piece stands as its own wire, so
    // callers still have something to work on.
    if (KxComn_GetWireRoots(piece, wire, 0) < 0)
        wire = {piece};
    return wire;
}

bool GiveCurrentLinetype(host::ObjectId piece)
{
    const std::wstring linetype = KxComn_GetCurCeltype();
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference)
        return false;
    hostutil::SetEntityLinetype(*reference, linetype);
    // The definition's id is taken while the reference is still open; after Close the reference
    // can no longer be asked for it.
    const host::ObjectId definition = reference->BlockRecordId();
    reference.Close();
    // These entities belong to the block definition, so any other reference to the same block
    // would show the change too. A definition or member that cannot be opened is passed over and
    // the result stays true.
    if (auto block = host::OpenForRead<host::BlockRecord>(definition))
        for (const host::ObjectId memberId : block->EntityIds()) {
            auto member = host::OpenForWrite<host::Entity>(memberId);
            if (member && (host::Cast<host::Line>(member.get()) != nullptr ||
                           host::Cast<host::Arc>(member.get()) != nullptr))
                hostutil::SetEntityLinetype(*member, linetype);
        }
    PipeComn_UpdateDisplay();
    return true;
}

void WiringChangeCommand()
{
    CWiringView* palette = WiringPalette();
    host::ObjectIdList selected;
    {
        // The inner scope ends the selection set once its ids are copied, before any piece is
        // changed.
        auto set = host::SelectionSet::Select(L"", &ReworkProgramBlockFilter());
        if (!set)
            return;
        selected = set->Ids();
    }
    host::ObjectIdList picked;
    host::ObjectIdList collected;
    for (const host::ObjectId id : selected) {
        // Keeps one piece per wire. If pieces 1, 2 and 3 form one wire and 7 belongs to another, 1
        // brings in 2 and 3, which are then skipped, and picked holds 1 and 7.
        if (!IsWiringPieceOfRework(id) || HoldsReworkPiece(collected, id))
            continue;
        picked.push_back(id);
        for (const host::ObjectId member : WireOf(id))
            if (!HoldsReworkPiece(collected, member))
                collected.push_back(member);
    }
    if (picked.empty())
        return;
    if (palette != nullptr) {
        // The palette is read once before the loop, so all picked wires get the same table, height
        // and radius.
        const std::wstring wireTable = palette->m_strSpecCsv;
        const std::wstring height = palette->Item(view_ids::kHeight).Text();
        const double radius = host::WtoF(palette->Item(view_ids::kRadius).Text());
        for (const host::ObjectId reference : picked) {
            if (reference.IsErased())
                continue;
            // The wire is traced again here rather than kept from the first pass, because
            // re-typing an earlier wire may have changed the drawing since.
            host::ObjectIdList wire = WireOf(reference);
            RetypeWiringPieces(reference, wire, wireTable, height, radius);
        }
    }
    (void)ApiComn_sendCommand(L"KX_WIRING_CHANGE", false, true, false);
}

void WiringLineTypeCommand()
{
    PostActivateToDocument();
    // No entity type is asked for, so other objects can come through; the piece test in the loop
    // sorts them out.
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    for (;;) {
        host::ObjectIdList selected;
        {
            // Cancel is the way out of the loop. Any other failed pick, such as a click on
            // nothing, asks again.
            auto set = host::SelectionSet::Select(L":S", &filter);
            if (!set && set.status() == host::Status::Cancel)
                return;
            if (!set)
                continue;
            selected = set->Ids();
        }
        // Wires are gathered in full before a linetype changes, and a piece reached from two picks
        // is listed once. Members that are no part are left out.
        host::ObjectIdList wires;
        for (const host::ObjectId id : selected)
            if (IsWiringPieceOfRework(id))
                for (const host::ObjectId member : WireOf(id))
                    if (PipeComn_PgetPartsType(member) > 0 && !HoldsReworkPiece(wires, member))
                        wires.push_back(member);
        // A piece that cannot be opened does not stop the others.
        for (const host::ObjectId piece : wires)
            (void)GiveCurrentLinetype(piece);
    }
}

void WireHeightCommand()
{
    if (CWiringView* palette = WiringPalette())
        palette->PickHeightFromDrawing();
}

}  // namespace tarvo::wiring
