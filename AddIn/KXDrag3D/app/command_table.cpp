#include "AddIn/KXDrag3D/app/command_table.h"

#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/double_click_3d.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/joins.h"
#include "AddIn/KXDrag3D/display/display_modes.h"
#include "AddIn/KXDrag3D/display/remake.h"
#include "AddIn/KXDrag3D/display/screen_moves.h"
#include "AddIn/KXDrag3D/display/viewport_pair.h"
#include "AddIn/KXDrag3D/display/viewport_show.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

namespace kxdrag3d {

namespace {

using host::CommandFlags;

constexpr CommandFlags kEveryCommand = CommandFlags::Transparent | CommandFlags::NoHistory;

// _kx_Elev: the current drawing's elevation back to 0.
void ResetElevation()
{
    (void)host::SetVarReal(L"ELEVATION", 0.0);
}

// _KcDclick3d: the double-click editing of the first entity of the implied selection, at the
// last point the user gave.
void DoubleClickPickFirst()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    CKxDrag3D* companion = AddInState().companion.get();
    if (doc == nullptr || companion == nullptr)
        return;
    for (const host::ObjectId id : doc->PickFirst()) {
        if (auto entity = host::OpenForRead<host::Entity>(id)) {
            StartDoubleClickEdit(*companion, *entity, host::GetVarPoint(L"LASTPOINT"));
            return;
        }
    }
}

// _kx_Disp2d, _kx_Disp3d, _kx_Disp23d: the whole drawing as plan, model or both.
void SwitchDisplayTo(int mode)
{
    if (CKxDrag3D* companion = AddInState().companion.get())
        (void)SwitchDisplay(companion->display, mode, companion->Option().visualStyle);
}
void Display2d()
{
    SwitchDisplayTo(kDisplay2d);
}
void Display3d()
{
    SwitchDisplayTo(kDisplay3d);
}
void DisplayBoth()
{
    SwitchDisplayTo(kDisplayBoth);
}

// _kx_Remake3d: the 3D model made again from the plan.
void Remake3d()
{
    (void)Remake3dModel();
}

// _Show2d, _Show3d, _Showal: what the current viewport's 3D view shows.
void Show2d()
{
    (void)ShowInCurrentViewport(kShow2dOnly);
}
void Show3d()
{
    (void)ShowInCurrentViewport(kShow3dOnly);
}
void ShowAll()
{
    (void)ShowInCurrentViewport(kShowAll);
}

// The companion's commands do nothing before it exists (a failed start-up unloads the add-in).
template <auto Body>
void WithCompanion()
{
    if (CKxDrag3D* companion = AddInState().companion.get())
        (void)Body(*companion);
}

constexpr CommandRow kRows[] = {
    {kCommandGroup, L"kx_Elev", kEveryCommand | CommandFlags::Interruptible, ResetElevation},
    {kCommandGroup, L"KcDclick3d", kEveryCommand | CommandFlags::UsePickSet,
     DoubleClickPickFirst},
    {kCommandGroup, L"kx_Disp2d", kEveryCommand, Display2d},
    {kCommandGroup, L"kx_Disp3d", kEveryCommand, Display3d},
    {kCommandGroup, L"kx_Disp23d", kEveryCommand, DisplayBoth},
    {kCommandGroup, L"Show2d", kEveryCommand, Show2d},
    {kCommandGroup, L"Show3d", kEveryCommand, Show3d},
    {kCommandGroup, L"Showal", kEveryCommand, ShowAll},
    {kCommandGroup, L"View2d", kEveryCommand, WithCompanion<View2d>},
    {kCommandGroup, L"View3d", kEveryCommand, WithCompanion<View3d>},
    {kCommandGroup, L"Joint", kEveryCommand, WithCompanion<RunJoint>},
    {kCommandGroup, L"Ejoin", kEveryCommand, WithCompanion<RunEjoin>},
    {kCommandGroup, L"Cmove", kEveryCommand, WithCompanion<MoveOtherViewports>},
    {kCommandGroup, L"Smove", kEveryCommand, WithCompanion<MoveOtherViewportsToPick>},
    {kCommandGroup, L"kx_Remake3d", kEveryCommand, Remake3d},
    {kCommandGroup, L"Refresh3d", kEveryCommand, WithCompanion<Refresh3d>},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

}  // namespace kxdrag3d
