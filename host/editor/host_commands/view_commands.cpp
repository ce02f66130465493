// REGEN regenerates the current drawing; MDITILE lays the drawing windows side by side.
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"

namespace host::commands {

namespace {

void Regen()
{
    if (Document* doc = DocumentManager::Get().Current())
        doc->Regen();
}

void MdiTile()
{
    (void)TileMdiChildren();
}

}  // namespace

void AddViewCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"REGEN", CommandFlags::Modal, Regen);
    AddHostCommand(stack, L"MDITILE", CommandFlags::Modal, MdiTile);
}

}  // namespace host::commands
