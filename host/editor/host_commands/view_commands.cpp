// REGEN, the transparent ZOOM (Extents, or a factor of the current view), MDITILE, which lays
// the drawing windows side by side, the transparent SETVAR, and the IFC import command, which only
// reports that it imports nothing: plug-ins watch for its name.
#include "host/base/numbers.h"
#include "host/db/drawing_extents.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"

#include <algorithm>

namespace host::commands {

namespace {

void RunRegen()
{
    Regen();
}

// Fits the view around the model-space objects, with the view's proportions kept.
void ZoomExtents()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    auto box = ModelSpaceExtents(doc->GetDatabase());
    if (!box || !box->IsValid()) {
        Print(L"Nothing to zoom to.");
        return;
    }
    ViewParams view = CurrentView();
    const double widthMm = std::max(box->Max().x - box->Min().x, 1e-6);
    const double heightMm = std::max(box->Max().y - box->Min().y, 1e-6);
    const double aspect = view.width / view.height;
    view.height = std::max(heightMm, widthMm / aspect);
    view.width = view.height * aspect;
    view.target = Point3d(0, 0, 0);
    view.direction = Vector3d(0, 0, 1);
    view.twistRad = 0.0;
    view.center = Point2d((box->Min().x + box->Max().x) / 2, (box->Min().y + box->Max().y) / 2);
    (void)SetCurrentView(view);
}

void RunZoom()
{
    PromptOptions options;
    options.prompt = L"Enter a scale factor or [Extents] <Extents>: ";
    options.keywords = L"Extents";
    options.flags = kNoZero | kNoNegative;
    const auto answer = PromptReal(options);
    if (answer.status == Status::None || answer.status == Status::Keyword) {
        ZoomExtents();
        return;
    }
    if (Ended(answer.status))
        return;
    ViewParams view = CurrentView();
    view.height /= answer.value;
    view.width /= answer.value;
    (void)SetCurrentView(view);
}

void RunMdiTile()
{
    (void)TileMdiChildren();
}

// SETVAR: a system variable by name, then its new value typed as the variable's kind reads it
// (points are not taken here). An unknown name or a refused value is reported on the command line.
void RunSetVar()
{
    PromptOptions nameOptions;
    nameOptions.prompt = L"Enter variable name: ";
    const auto name = PromptString(nameOptions);
    if (Ended(name.status) || name.value.empty())
        return;
    const auto info = DescribeSysVar(name.value);
    if (!info || info->type == SysVarType::Point) {
        Print(L"Unknown variable name.");
        return;
    }
    PromptOptions valueOptions;
    valueOptions.prompt = L"Enter new value for " + info->name + L": ";
    valueOptions.allowSpaces = true;  // a string value may hold blanks (annotation scale names)
    const auto value = PromptString(valueOptions);
    if (Ended(value.status))
        return;
    Status status = Status::Error;
    switch (info->type) {
    case SysVarType::String: status = SetVarString(info->name, value.value); break;
    case SysVarType::Real: status = SetVarReal(info->name, WtoF(value.value)); break;
    default: status = SetVarInt(info->name, WtoI(value.value)); break;
    }
    if (status != Status::Normal)
        Print(L"Invalid value for " + info->name + L".");
}

// The name stands in for the IFC import so that plug-ins can tell it apart; there is no IFC
// reader in the host.
void RunIfcImport()
{
    Print(L"IFC import: nothing imported.");
}

}  // namespace

void AddViewCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"REGEN", CommandFlags::Modal, RunRegen);
    AddHostCommand(stack, L"ZOOM", CommandFlags::Transparent, RunZoom);
    AddHostCommand(stack, L"MDITILE", CommandFlags::Modal, RunMdiTile);
    AddHostCommand(stack, L"SETVAR", CommandFlags::Transparent, RunSetVar);
    AddHostCommand(stack, L"AecifcImport", CommandFlags::Modal, RunIfcImport);
}

}  // namespace host::commands
