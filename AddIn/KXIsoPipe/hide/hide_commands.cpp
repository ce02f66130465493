#include "AddIn/KXIsoPipe/hide/hide_commands.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/dims/dim_rules.h"
#include "AddIn/KXIsoPipe/hide/pipe_gaps.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/shared/layer_lock_guard.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/shared/perpendicular_foot.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr wchar_t kHideSection[] = L"ISOMETRIC";
constexpr wchar_t kHideWidthKey[] = L"HIDE_WIDTH";

// How the pipe was laid flat for its square.
enum class FlatTurn { None = 0, Upright = 1, Sloped = 2 };

// The hide drag's state: the pipe, its ends and the pick as the square is figured (laid flat),
// the turn there and back, and the pipe's height, by which the cursor is carried along the view.
struct HideDrag {
    double width = 0;
    host::ObjectId pipe;
    host::Point3d p1, p2, pick;
    host::Matrix3d toFlat = host::Matrix3d::Identity();
    host::Matrix3d back = host::Matrix3d::Identity();
    FlatTurn turn = FlatTurn::None;
    double height = 0;
    CDrag* drag = nullptr;
};

// "<system folder>\KxConfig.ini"; empty when the folder is not known.
std::wstring HideSettingsFile()
{
    std::wstring folder;
    if (!KxComn_GetSystemPath(folder) || folder.empty())
        return {};
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"KxConfig.ini";
}

double RunDeg(const HideDrag& hide)
{
    return ApiComn_ConvToAngle(host::AngleOf(hide.p1, hide.p2));
}

// A preview line from a to b, carried back into the pipe's plane.
host::Line* PreviewLine(const HideDrag& hide, const host::Point3d& a, const host::Point3d& b)
{
    auto* line = new host::Line(a, b);  // the drag owns its preview entities
    if (hide.turn != FlatTurn::None)
        (void)line->TransformBy(hide.back);
    return line;
}

// The square at the cursor: shown, or, on the click, cut into the pipe's line.
void TrackSquare(HideDrag& hide, host::Point3d cursor, bool cut)
{
    const host::Point3d view = host::GetVarPoint(L"VIEWDIR");
    cursor = cursor + host::Vector3d{view.x, view.y, view.z} * hide.height;
    if (hide.turn == FlatTurn::Sloped)
        cursor = hide.toFlat * cursor;
    cursor.z = hide.p1.z;
    const host::Point3d centre = SquareCentre(hide.p1, hide.p2, cursor, hide.width);
    const double u = RunDeg(hide);
    const HideSquare square = SquareAround(centre, u, hide.width);
    hide.drag->RemoveAll(1);
    if (cut) {
        (void)CutPipeLines(hide.pipe, square,
                           hide.turn != FlatTurn::None ? std::optional(hide.toFlat) : std::nullopt);
        return;
    }
    for (const SquareSide& side : square)
        (void)hide.drag->Append(PreviewLine(hide, side.first, side.second), nullptr, 1);
    (void)hide.drag->Append(PreviewLine(hide, PointAt(centre, hide.width, u + 90),
                                        PointAt(centre, hide.width, u + 270)),
                            nullptr, 1);
}

HideDrag& HideOf(dragdata* data)
{
    return *static_cast<HideDrag*>(data->userData);
}

void HideOnMove(dragdata* data)
{
    TrackSquare(HideOf(data), data->point, false);
}

int HideOnAccept(dragdata* data)
{
    TrackSquare(HideOf(data), data->point, true);
    return 0;
}

int HideOnCancel(dragdata*)
{
    return 0;
}

// HW asks for the width; any number is taken, Enter and Esc keep it.
int HideOnOption(dragdata* data)
{
    HideDrag& hide = HideOf(data);
    if (host::CompareCaseless(data->optionKeyword, L"HW") == 0) {
        host::PromptOptions options;
        options.prompt = host::Format(IsoText(text::kHideWidthPrompt), hide.width);
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status == host::Status::Normal)
            hide.width = answer.value;
    }
    return 1;
}

// Lays a pipe that leaves the level flat for its square: a run on the slope it is drawn at, a
// vertical pipe into the view's side.
void LayFlat(HideDrag& hide, int kind)
{
    const double dz = hide.p1.z - hide.p2.z;
    if (IsLevelRise(dz))
        return;
    const double a = host::AngleOf(hide.p1, hide.p2);
    const host::Vector3d axis{std::sin(a), -std::cos(a), 0};
    double turn = 0;
    if (kind == kVerticalPieceKind) {
        const CViewInfDlg* palette = Palette();
        const int view = palette != nullptr ? palette->GetViewDir() : 0;
        turn = view == 0 || view == 3 ? -M_PI / 2 : M_PI / 2;
        hide.turn = FlatTurn::Upright;
    } else {
        turn = dz > 0 ? M_PI / 4 : -M_PI / 4;
        hide.turn = FlatTurn::Sloped;
    }
    hide.toFlat = host::Matrix3d::Rotation(turn, axis, hide.p1);
    hide.back = host::Matrix3d::Rotation(-turn, axis, hide.p1);
    hide.pick = hide.toFlat * hide.pick;
    hide.p1 = hide.toFlat * hide.p1;
    hide.p2 = hide.toFlat * hide.p2;
}

void RunHideDrag(HideDrag& hide)
{
    const int kind = PartKindOfName(PartNameOf(hide.pipe));
    LayFlat(hide, kind);
    host::Point3d near{hide.pick.x, hide.pick.y, hide.p1.z};
    host::Point3d foot;
    if (PerpendicularFoot(hide.p1, hide.p2, near, FootExtend::Both, foot) != 0)
        foot = near;
    const double u = RunDeg(hide);
    const double w = hide.width;
    CDrag drag;
    hide.drag = &drag;
    for (const SquareSide& side : SquareAround(foot, u, w))
        (void)drag.Append(PreviewLine(hide, side.first, side.second), nullptr, 1);
    (void)drag.Append(PreviewLine(hide, PointAt(foot, w, u), PointAt(foot, w, u + 180)), nullptr, 1);
    (void)drag.Append(PreviewLine(hide, PointAt(foot, w, u + 90), PointAt(foot, w, u - 90)), nullptr,
                      1);
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    drag.AddOption(L"HW", IsoText(text::kHideWidthOption).c_str());
    drag.SetOptionFunc(&HideOnOption);
    const std::wstring prompt = IsoText(text::kHideDragPrompt);
    Iso().dragRunning = true;
    (void)drag.Dynamic(prompt.c_str(), &HideOnAccept, &HideOnCancel, &HideOnMove, nullptr, &hide,
                       nullptr);
    Iso().dragRunning = false;
    hide.drag = nullptr;
}

// The pipe the user picks, with the pick's point: a route piece or vertical pipe with two
// connection points, on a layer that can be changed; anything else is asked for again. Nothing
// when the pick is ended with Enter or Esc.
std::optional<host::Pick> PickPipe()
{
    for (;;) {
        const host::Answer<host::Pick> answer =
            host::PickEntity({.prompt = IsoText(text::kPickElement)});
        if (answer.status != host::Status::Normal || answer.value.entity.IsNull())
            return std::nullopt;
        const host::ObjectId picked = answer.value.entity;
        if (CheckEntityLayerLock(picked, false) == 1)
            continue;
        if (IsGapPipe(picked) && PipeEnds(picked))
            return answer.value;
    }
}

void SendAgain(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, true);
}

}  // namespace

void HideCommand()
{
    IsoState& state = Iso();
    const std::wstring settings = HideSettingsFile();
    if (!settings.empty()) {
        const std::wstring stored =
            host::ReadProfileString(settings, kHideSection, kHideWidthKey, L"", 256);
        if (!stored.empty())
            state.hideWidth = host::WtoF(stored);
    }
    host::Print(L"\n");
    const std::optional<host::Pick> picked = PickPipe();
    if (!picked)
        return;
    HideDrag hide;
    hide.pipe = picked->entity;
    const std::optional<std::array<host::Point3d, 2>> ends = PipeEnds(hide.pipe);
    hide.p1 = (*ends)[0];
    hide.p2 = (*ends)[1];
    hide.pick = picked->point;
    hide.width = state.hideWidth;
    CAttributeData attributes;
    hide.height = host::WtoF(attributes.GetValueAttID(hide.pipe, L"S401"));
    RunHideDrag(hide);
    state.hideWidth = hide.width;
    if (!settings.empty())
        (void)host::WriteProfileString(settings, kHideSection, kHideWidthKey,
                                       host::Format(L"%.1f", state.hideWidth));
    SendAgain(L"KX_ISO_HIDE");
}

void RecoverCommand()
{
    host::Print(L"\n");
    const std::optional<host::Pick> picked = PickPipe();
    if (!picked)
        return;
    (void)RecoverPipe(picked->entity);
    SendAgain(L"KX_ISO_RECOVER");
}

}  // namespace kxisopipe
