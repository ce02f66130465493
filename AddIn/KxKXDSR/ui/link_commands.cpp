#include "AddIn/KxKXDSR/ui/link_commands.h"

#include "AddIn/KxKXDSR/notes/load_notes.h"
#include "AddIn/KxKXDSR/records/load_writing.h"
#include "AddIn/KxKXDSR/ui/link_dialog.h"
#include "AddIn/KxKXDSR/ui/link_window.h"

#include "host/editor/command_loop.h"

#include <string>
#include <vector>

namespace kxdsr {

namespace {

void RunHostCommand(const wchar_t* name)
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{name});
}

}  // namespace

void LinkAllSetCommand()
{
    cKXDSR_LinkDlg* window = LinkWindow();
    if (window == nullptr)
        return;
    (void)ApplyRowsToAll(window->RowStore(), MainPlugInQueries());
    RunHostCommand(L".REDRAW");
}

void LinkSetCommand()
{
    cKXDSR_LinkDlg* window = LinkWindow();
    if (window == nullptr || window->SelectedValues() == nullptr)
        return;
    const NoteGeometry geometry = NoteGeometryForScale(NoteScale());
    (void)ApplyRowToPicked(*window->SelectedValues(), MainPlugInQueries(),
                           [&](host::ObjectId equipment, const std::wstring& symbol) {
                               (void)PlaceOrUpdateNote(equipment, symbol, geometry);
                           });
    RunHostCommand(L".REDRAW");
}

void LinkEraseCommand()
{
    (void)EraseNotes(MainPlugInQueries());
    RunHostCommand(L".REGEN");
}

}  // namespace kxdsr
