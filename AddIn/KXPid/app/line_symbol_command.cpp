/*
 * Converts selected lightweight polylines into block references, one block per polyline. The
 * command loops over selections and hands one id at a time to MakeLineSymbol, which copies the
 * polyline relative to its first vertex, puts the copy into a new block and adds a reference at
 * that vertex, so the shape stays where it was drawn. The source polyline is erased last, once the
 * symbol has an id and the dialog was asked to attach its records.
 */
#include "AddIn/KXPid/app/line_symbol_command.h"

#include "AddIn/KXPid/palette/pid_dialog.h"
#include "AddIn/KXPid/palette/pid_palette.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "AddIn/KXPid/symbols/symbol_blocks.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/entities.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxpid {

namespace {

// The polylines of one selection, in selection order; empty when nothing was picked.
host::ObjectIdList SelectPolylines()
{
    // Code 0 is the entity type in DXF terms, so the selection takes in lightweight polylines and
    // nothing else.
    const host::CodedList filter = {{0, std::wstring(L"LWPOLYLINE")}};
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(nullptr, nullptr, nullptr, &filter, name) !=
        static_cast<int>(host::Status::Normal))
        return {};
    return host::SelectionSet(name).Ids();
}

// A copy of the polyline on layer "0" whose first vertex is the origin, with that vertex in
// world coordinates; null for one that cannot be read or has no vertex.
std::unique_ptr<host::Polyline> CopyAtOrigin(host::ObjectId id, host::Point3d& first)
{
    auto picked = host::OpenForRead<host::Polyline>(id);
    if (!picked || picked->NumVerts() == 0)
        return nullptr;
    std::unique_ptr<host::Polyline> copy(static_cast<host::Polyline*>(picked->Clone().release()));
    (void)copy->SetLayer(L"0");
    first = *picked->PointAt(0);
    // Reads come from the original and writes go to the copy, so the offset stays the same
    // throughout: with first at (100, 50), the vertex (130, 70) becomes (30, 20) and vertex 0
    // becomes (0, 0).
    for (int i = 0; i < picked->NumVerts(); ++i) {
        const host::Point3d p = *picked->PointAt(i);
        (void)copy->SetPointAt(i, host::Point2d{p.x - first.x, p.y - first.y});
    }
    return copy;
}

}  // namespace

host::ObjectId MakeLineSymbol(host::ObjectId polyline)
{
    host::Point3d first;
    std::unique_ptr<host::Polyline> copy = CopyAtOrigin(polyline, first);
    if (!copy)
        return {};
    std::unique_ptr<host::BlockReference> reference;
    if (PidCreateSymbolBlockRef(reference, host::Point3d{0, 0, 0}) != 0 || !reference)
        return {};
    {
        // The inner scope lets go of the block record before the reference is changed and added to
        // the drawing.
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!block || !block->AppendEntity(std::move(copy)))
            return {};
    }
    (void)reference->SetPosition(first);
    (void)reference->SetColorIndex(256);
    (void)PidMoveEntityToLayer(*reference, kSymbolLayer, 0);
    host::ObjectId id;
    host::BlockReference* handed = reference.release();
    const int added = ApiComn_AddEntity(handed, &id);
    // A nonzero result that still delivered an id counts as added, and that id is returned.
    if (added != 0 && id.IsNull()) {
        if (added == 1 || added == 2)
            reference.reset(handed);  // refused before it was taken: still ours to free
        return {};
    }
    return id;
}

void PidInLSym_Command()
{
    CPidDialog* dialog = PidDialog();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (dialog == nullptr || doc == nullptr)
        return;
    const host::DocumentLock lock(*doc);
    // The drawing takes the input although the palette had the focus.
    (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    for (;;) {
        const host::ObjectIdList picked = SelectPolylines();
        if (picked.empty())
            return;
        bool converted = false;
        for (const host::ObjectId id : picked) {
            // An id that does not open as a polyline is skipped without ending the command. The
            // object opened for this test is closed again before the conversion and the erase.
            if (!host::OpenForRead<host::Polyline>(id))
                continue;
            const host::ObjectId symbol = MakeLineSymbol(id);
            // A failed conversion ends the whole command; polylines converted earlier stay
            // converted.
            if (symbol.IsNull())
                return;
            (void)dialog->AttachLineSymbolRecords(symbol);
            (void)PidEraseEntity(id);
            converted = true;
        }
        if (converted)
            host::Print(L"機器属性を設定しました\n");
    }
}

}  // namespace kxpid
