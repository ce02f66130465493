// REGEN, the transparent ZOOM (Extents, of the floating viewport the user entered on a layout,
// a Window of two corners, or a factor of the current view), -VIEW, which turns the view to one
// of the standard directions, MDITILE, which lays the drawing windows side by side, the
// transparent SETVAR, the visual style and its edges (VSCURRENT, VSEDGES), the orbit (3DORBIT,
// recorded only), and the IFC import command, which only reports that it imports nothing:
// plug-ins watch for its name.
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/drawing_extents.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/model_viewports.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>

namespace host::commands {

namespace {

void RunRegen()
{
    Regen();
}

// Repaints the current drawing's window; nothing is regenerated.
void RunRedraw()
{
    if (Document* doc = DocumentManager::Get().Current())
        doc->Redraw();
}

// Sets the current view as a ZOOM chose it; zoomed: the job's pictures show it, else the whole
// drawing (Extents).
void SetZoomedView(const ViewParams& view, bool zoomed = true)
{
    if (SetCurrentView(view) == Status::Ok)
        MarkViewZoomed(*DocumentManager::Get().Current(), zoomed);
}

// Fits the view around the model-space objects, with the view's proportions kept; in a floating
// viewport the user entered, that viewport's view around what it shows.
void ZoomExtents()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    if (const ObjectId viewport = EnteredFloatingViewport(); !viewport.IsNull()) {
        if (ZoomViewportToExtents(viewport) != Status::Ok)
            Print(L"Nothing to zoom to.");
        return;
    }
    auto box = ModelSpaceExtents(doc->GetDatabase());
    if (!box || !box->IsValid()) {
        Print(L"Nothing to zoom to.");
        return;
    }
    // A view turned out of the plan stays turned: the model's box is fitted as it is seen.
    const Vector3d direction = CurrentView().direction;
    const bool plan =
        std::abs(direction.x) < 1e-9 && std::abs(direction.y) < 1e-9 && direction.z > 0;
    if (!plan && ZoomModelViewportTo(GetVarInt(L"CVPORT"), *box) == Status::Ok) {
        MarkViewZoomed(*doc, false);
        return;
    }
    const Extents2d plan2d({box->Min().x, box->Min().y}, {box->Max().x, box->Max().y});
    SetZoomedView(ViewFitting(CurrentView(), plan2d), false);
}

// Fits the view around the box of two corners the user gives, with the view's proportions kept.
void ZoomWindow()
{
    PromptOptions first;
    first.prompt = L"Specify first corner: ";
    const auto from = PromptPoint(first);
    if (Ended(from.status))
        return;
    PromptOptions second;
    second.prompt = L"Specify opposite corner: ";
    second.basePoint = from.value;
    const auto to = PromptCorner(second);
    if (Ended(to.status))
        return;
    if (from.value.x == to.value.x || from.value.y == to.value.y) {
        Print(L"The window has no area.");
        return;
    }
    SetZoomedView(ViewFitting(CurrentView(), Extents2d({from.value.x, from.value.y},
                                                       {to.value.x, to.value.y})));
}

void RunZoom()
{
    PromptOptions options;
    options.prompt = L"Enter a scale factor or [Extents/Window] <Extents>: ";
    options.keywords = L"Extents Window";
    options.flags = kNoZero | kNoNegative;
    const auto answer = PromptReal(options);
    if (answer.status == Status::Keyword && answer.keyword == L"Window") {
        ZoomWindow();
        return;
    }
    if (answer.status == Status::None || answer.status == Status::Keyword) {
        ZoomExtents();
        return;
    }
    if (Ended(answer.status))
        return;
    ViewParams view = CurrentView();
    view.height /= answer.value;
    view.width /= answer.value;
    SetZoomedView(view);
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

// -VIEW: the current view looks from one of the standard directions (the leading "_" of an
// option is optional). The view is fitted again, as after ZOOM Extents.
void RunViewPreset()
{
    struct Preset {
        const wchar_t* name;
        Vector3d direction;  // towards the viewer
    };
    static const Preset kPresets[] = {
        {L"TOP", {0, 0, 1}},     {L"BOTTOM", {0, 0, -1}},  {L"FRONT", {0, -1, 0}},
        {L"BACK", {0, 1, 0}},    {L"LEFT", {-1, 0, 0}},    {L"RIGHT", {1, 0, 0}},
        {L"SWISO", {-1, -1, 1}}, {L"SEISO", {1, -1, 1}},   {L"NEISO", {1, 1, 1}},
        {L"NWISO", {-1, 1, 1}},
    };
    PromptOptions options;
    options.prompt = L"Enter an option [Top/Bottom/Front/Back/Left/Right/SWiso/SEiso/NEiso/NWiso]: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status))
        return;
    std::wstring_view key = answer.value;
    if (key.starts_with(L'_'))
        key.remove_prefix(1);
    for (const Preset& preset : kPresets) {
        if (!EqualCaseless(key, preset.name))
            continue;
        ViewParams view = CurrentView();
        view.direction = preset.direction;
        view.twistRad = 0.0;
        SetZoomedView(view, false);
        return;
    }
    Print(L"Invalid option keyword.");
}

// VSCURRENT: the current viewport's visual style by name; VSEDGES: its edge mode (a number).
void RunVisualStyle()
{
    PromptOptions options;
    options.prompt = L"Enter a visual style [2dwireframe(2)/3dwireframe(3)/Realistic(R)/...]: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status) || answer.value.empty())
        return;
    (void)SetVarString(L"VSCURRENT", answer.value);
}

// SHADEMODE: the older name of the visual style; its option "2d" (or "2"), "3d" (or "3") and a
// visual style's letter or name set VSCURRENT as VSCURRENT's answer does.
void RunShadeMode()
{
    PromptOptions options;
    options.prompt = L"Enter an option [2dwireframe(2D)/3dwireframe(3D)/Realistic(R)/...]: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status) || answer.value.empty())
        return;
    std::wstring_view style = answer.value;
    if (style.starts_with(L'_'))
        style.remove_prefix(1);
    if (EqualCaseless(style, L"2d") || EqualCaseless(style, L"3d"))
        style = style.substr(0, 1);
    (void)SetVarString(L"VSCURRENT", std::wstring(style));
}

void RunVisualStyleEdges()
{
    PromptOptions options;
    options.prompt = L"Enter the edge mode <1>: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status) || answer.value.empty())
        return;
    (void)SetVarInt(L"VSEDGES", WtoI(answer.value));
}

// 3DORBIT: the user turns the view with the mouse; here the turn is recorded in the transcript,
// so a job shows that the orbit was started.
void RunOrbit()
{
    Print(L"3DORBIT: the view is turned with the mouse.");
}

// -VPORTS: "SI" leaves the current viewport alone on the screen; "2" splits the screen in two,
// then "V" (the default) side by side or "H" one above the other.
void RunModelViewports()
{
    PromptOptions options;
    options.prompt = L"Enter an option [SIngle/2]: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status))
        return;
    std::wstring_view key = answer.value;
    if (key.starts_with(L'_'))
        key.remove_prefix(1);
    if (EqualCaseless(key, L"SI") || EqualCaseless(key, L"SINGLE")) {
        (void)SplitModelViewports(1);
        return;
    }
    if (key != L"2") {
        Print(L"Invalid option keyword.");
        return;
    }
    PromptOptions split;
    split.prompt = L"Enter a configuration option [Horizontal/Vertical] <Vertical>: ";
    const auto how = PromptString(split);
    if (Ended(how.status))
        return;
    std::wstring_view side = how.value;
    if (side.starts_with(L'_'))
        side.remove_prefix(1);
    const bool horizontal = !side.empty() && (side[0] == L'H' || side[0] == L'h');
    if (!side.empty() && !horizontal && side[0] != L'V' && side[0] != L'v') {
        Print(L"Invalid option keyword.");
        return;
    }
    (void)SplitModelViewports(2, !horizontal);
}

// CVPORT typed as a command (transparently, 'cvport): the model-space viewport of that number
// becomes current.
void RunCurrentViewport()
{
    PromptOptions options;
    options.prompt = L"Enter new value for CVPORT <" + std::to_wstring(GetVarInt(L"CVPORT")) +
                     L">: ";
    const auto answer = PromptString(options);
    if (Ended(answer.status) || answer.value.empty())
        return;
    if (MakeModelViewportCurrent(WtoI(answer.value)) != Status::Ok)
        Print(L"Invalid viewport number.");
}

// CANCELCMD: what the platform runs to end a pick or drag of a palette's command. The Esc sent
// before it has ended that command; the command itself leaves everything as it is.
void RunCancelCommand()
{
}

}  // namespace

void AddViewCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"REGEN", CommandFlags::Modal, RunRegen);
    AddHostCommand(stack, L"REGENALL", CommandFlags::Modal, RunRegen);
    AddHostCommand(stack, L"REDRAW", CommandFlags::Transparent, RunRedraw);
    AddHostCommand(stack, L"ZOOM", CommandFlags::Transparent, RunZoom);
    AddHostCommand(stack, L"-VIEW", CommandFlags::Modal, RunViewPreset);
    AddHostCommand(stack, L"MDITILE", CommandFlags::Modal, RunMdiTile);
    AddHostCommand(stack, L"SETVAR", CommandFlags::Transparent, RunSetVar);
    AddHostCommand(stack, L"CANCELCMD", CommandFlags::Modal, RunCancelCommand);
    AddHostCommand(stack, L"VSCURRENT", CommandFlags::Modal, RunVisualStyle);
    AddHostCommand(stack, L"VSEDGES", CommandFlags::Modal, RunVisualStyleEdges);
    AddHostCommand(stack, L"SHADEMODE", CommandFlags::Modal, RunShadeMode);
    AddHostCommand(stack, L"3DORBIT", CommandFlags::Transparent, RunOrbit);
    AddHostCommand(stack, L"-VPORTS", CommandFlags::Modal, RunModelViewports);
    AddHostCommand(stack, L"CVPORT", CommandFlags::Transparent, RunCurrentViewport);
}

}  // namespace host::commands
