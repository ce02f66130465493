// COPYCLIP and PASTECLIP: the selection is written to a clipboard drawing, based at the lower
// left corner of its extents; pasting inserts that drawing with its base at the chosen point.
#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"

#include <memory>

namespace host::commands {

namespace {

// One clipboard for the session, as the platform's system clipboard is.
std::unique_ptr<Database>& Clipboard()
{
    static std::unique_ptr<Database> clipboard;
    return clipboard;
}

Point3d LowerLeft(const ObjectIdList& ids)
{
    Extents3d box;
    for (const ObjectId id : ids)
        if (auto entity = OpenForRead<Entity>(id))
            if (auto extents = entity->GeomExtents())
                box.AddExtents(*extents);
    return box.IsValid() ? box.Min() : Point3d::kOrigin;
}

void RunCopyClip()
{
    auto ids = SelectObjects();
    if (!ids)
        return;
    Database* source = nullptr;
    if (auto first = OpenForRead<Entity>(ids->front()))
        source = first->GetDatabase();
    if (source == nullptr)
        return;
    auto copied = source->Wblock(*ids, LowerLeft(*ids));
    if (!copied) {
        Print(L"The objects could not be copied to the clipboard.");
        MarkCommandFailed();
        return;
    }
    Clipboard() = std::make_unique<Database>(std::move(*copied));
}

void RunPasteClip()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    if (!Clipboard()) {
        Print(L"The clipboard is empty.");
        return;
    }
    auto at = AskPoint(L"Insertion point: ", {}, {}, kNoNull);
    if (Ended(at.status))
        return;
    if (db->Insert(Matrix3d::Translation(at.value - Point3d::kOrigin), *Clipboard()) !=
        Status::Ok) {
        Print(L"The clipboard could not be pasted.");
        MarkCommandFailed();
    }
}

}  // namespace

void AddClipboardCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"COPYCLIP", CommandFlags::UsePickSet, RunCopyClip);
    AddHostCommand(stack, L"PASTECLIP", CommandFlags::Modal, RunPasteClip);
}

}  // namespace host::commands

void host::state::ResetClipboard()
{
    commands::Clipboard().reset();
}
