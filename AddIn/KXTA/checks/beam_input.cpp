/*
 * Fills BeamInfo records in two ways. PickBeam asks for one or two nested picks, lets a dialog
 * settle the sizes and derives both plan edges from the picked lines; for a picked beam object it
 * measures the sizes and leaves the edges alone. BuildBeamsFromLines asks nothing: it matches
 * collected lines with girder symbols, which supply the sizes, and then looks for the opposite
 * edges. In both, edgeKind records the source: 0 for one line, 1 for a pair, 2 for a beam object.
 */
#include "AddIn/KXTA/checks/beam_input.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/ui/beam_info_dialog.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "aecutil/aec_objects_core.h"

#include "host/base/modules.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <numbers>

namespace kxta {

namespace {

// Used in radians when PickBeam compares directions and in drawing units when BuildBeamsFromLines
// compares edge lengths, so a change affects both tests.
constexpr double kParallelTolerance = 1e-5;
// An error status with this ERRNO value counts as an empty reply, just like status None; other
// errors are a miss and the prompt returns.
constexpr int kEnterErrno = 52;
constexpr double kHalfPi = std::numbers::pi / 2.0;

using IniFileFn = const wchar_t* (*)() noexcept;

// Empty when the export is missing or returns null; PickBeam then falls back to the prompt that
// mentions lines only.
std::wstring MainSettingsName()
{
    const auto get = kxaddin::MainExportAs<IniFileFn>(L"KXAddinGetIniFile");
    const wchar_t* name = get != nullptr ? get() : nullptr;
    return name != nullptr ? name : L"";
}

// Nothing is returned only when enterEnds is true, so in PickBeam's first switch the default
// branch always means Line.
enum class PickResult { Line, AecBeam, Nothing, Cancelled };

// One nested pick classified; a pick of something that is not a line says so and asks again.
PickResult PickBeamMember(const std::wstring& prompt, bool enterEnds, PlanSegment& segment,
                          host::ObjectId& picked)
{
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested({.prompt = prompt});
        if (pick.status == host::Status::Cancel)
            return PickResult::Cancelled;
        if (pick.status == host::Status::None ||
            (pick.status == host::Status::Error && host::GetVarInt(L"ERRNO") == kEnterErrno)) {
            if (enterEnds)
                return PickResult::Nothing;
            continue;
        }
        if (pick.status != host::Status::Normal)
            continue;  // a miss: asked again
        // Each pick is classified afresh: nothing of an earlier refused pick is kept.
        PlanSegment found;
        // Kind 1 is a line and kind 3 a beam object. The outputs are written for these two alone,
        // so after Cancelled or Nothing they still hold the caller's values.
        const int kind = SegmentOfPickedEntity(kPickLines, pick.value.entity, pick.value.point,
                                               pick.value.xform, found);
        if (kind == 1 || kind == 3) {
            segment = found;
            picked = pick.value.entity;
            return kind == 1 ? PickResult::Line : PickResult::AecBeam;
        }
        host::Print(LoadText(res::kPickLinePlease));
    }
}

// Folds the direction into a half turn so that lines drawn in opposite directions can still
// compare as parallel.
double BeamLineHalfTurn(const host::Point3d& a, const host::Point3d& b)
{
    double angle = PlanDirection(a, b);
    ReduceToHalfTurn(angle);
    return angle;
}

// Moves both ends in place by the same vector, keeping length and direction; a negative distance
// moves them the opposite way.
void MoveSegment(host::Point3d& start, host::Point3d& end, double angle, double distance)
{
    PolarPoint(start, angle, distance, start);
    PolarPoint(end, angle, distance, end);
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Returns 1 with the beam filled, 0 when the two lines are not parallel, and kBeamCancelled when a
// pick or the dialog is cancelled. The aec flag is only ever set here, so the caller must pass a
// beam with aec 0, and the flag may already be 1 on a cancelled return.
int PickBeam(BeamInfo& beam)
{
    const bool aecSettings = MainSettingsName() == LoadText(res::kAecSettingsName);
    const std::wstring firstPrompt =
        LoadText(aecSettings ? res::kFirstBeamOrObject : res::kFirstBeamLine);

    int lineCount = 0;
    PlanSegment first, second;
    host::ObjectId firstId, secondId;
    switch (PickBeamMember(firstPrompt, false, first, firstId)) {
    case PickResult::Cancelled:
        return kBeamCancelled;
    case PickResult::AecBeam:
        beam.aec = 1;
        break;
    default:
        lineCount = 1;
        switch (PickBeamMember(LoadText(res::kSecondBeamLine), true, second, secondId)) {
        case PickResult::Cancelled:
            return kBeamCancelled;
        case PickResult::AecBeam:
            beam.aec = 1;
            // A beam object picked second replaces the line picked first: its id becomes the
            // beam's id and lineCount stays 1.
            firstId = secondId;
            break;
        case PickResult::Line:
            lineCount = 2;
            break;
        default:
            break;
        }
    }

    double gap = 0.0;
    if (beam.aec == 0 && lineCount == 2) {
        const double a1 = BeamLineHalfTurn(first.start, first.end);
        const double a2 = BeamLineHalfTurn(second.start, second.end);
        if (std::fabs(a1 - a2) > kParallelTolerance) {
            host::Print(LoadText(res::kNotParallel));
            return 0;
        }
        // The second line serves only to give the distance and the side. It is then replaced by a
        // copy of the first moved across, so both edges have equal length and direction. With the
        // first from (0,0) to (6000,0) and the second starting at (200,300), the foot is (200,0),
        // the gap 300, and the second becomes (0,300) to (6000,300).
        host::Point3d foot;
        (void)FootOnLine(first.start, first.end, second.start, foot);
        gap = PlanDistance(foot, second.start);
        const double across = PlanDirection(foot, second.start);
        second = first;
        MoveSegment(second.start, second.end, across, gap);
    }

    cKXta_BeamInfoDlg dialog;
    if (beam.aec == 1) {
        dialog.m_mode = beam_dialog::kObjectMode;
        aecutil::GirderInfo info;
        // A failed measurement does not end the command: the message is printed and the dialog
        // opens with its own initial values.
        if (aecutil::MeasureGirder(firstId, info) == 0) {
            dialog.m_width = info.width;
            dialog.m_depth = info.depth;
            dialog.m_level = info.topElevation;
        } else {
            host::Print(L"\nERROR:ＡＤＴオブジェクト梁情報取得関数エラー\n");
        }
    }
    if (dialog.RunModal() != host::kIdOk)
        return kBeamCancelled;
    double level = 0.0;
    (void)dialog.GetBeamInfo(beam.width, beam.depth, level);
    // The dialog's level is the top of the beam: level 3000 with depth 600 gives a bottom level of
    // 2400.
    beam.bottomLevel = level - beam.depth;

    beam.id = firstId;
    beam.secondId = lineCount == 2 ? secondId : host::ObjectId{};
    if (beam.aec == 1) {
        beam.edgeKind = 2;
    } else if (lineCount == 1) {
        // A single line is taken as the centre line, with an edge half the width to each side. For
        // width 300 on a line drawn along +x, edge 1 lies at y = 150, edge 2 at y = -150, and the
        // outward angle points to +y.
        const double h = PlanDirection(first.start, first.end);
        beam.edge1Start = first.start;
        beam.edge1End = first.end;
        MoveSegment(beam.edge1Start, beam.edge1End, h + kHalfPi, beam.width / 2.0);
        beam.edge2Start = first.start;
        beam.edge2End = first.end;
        MoveSegment(beam.edge2Start, beam.edge2End, h - kHalfPi, beam.width / 2.0);
        beam.outwardAngle = h + kHalfPi;
        beam.edgeKind = 0;
    } else {
        // Both edges move toward (or away from) the centre between the picked lines.
        const double a = PlanDirection(first.start, second.start);
        const double shift = (gap - beam.width) / 2.0;
        beam.edge1Start = first.start;
        beam.edge1End = first.end;
        MoveSegment(beam.edge1Start, beam.edge1End, a, shift);
        beam.edge2Start = second.start;
        beam.edge2End = second.end;
        MoveSegment(beam.edge2Start, beam.edge2End, a + std::numbers::pi, shift);
        beam.outwardAngle = a + std::numbers::pi;
        beam.edgeKind = 1;
    }
    beam.material = 1;
    beam.placement = host::Matrix3d();
    return 1;
}

// Works in three passes over the beams it appends: create them from lines and symbols, retry those
// without a partner against the candidates, then even out the edges. Beams already in the vector
// are not touched. The three input lists are work lists and are empty on return.
void BuildBeamsFromLines(std::vector<BeamLine>& lines, std::vector<BeamLine>& candidates,
                         std::vector<GirderSymbol>& symbols, std::vector<BeamInfo>& beams)
{
    const std::size_t firstNew = beams.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].used == 1)
            continue;
        // Marked before the partner search, so the line is already flagged as used when
        // FindPartnerLine receives the list. It stays marked even if no symbol is found and no
        // beam results.
        lines[i].used = 1;
        const BeamLine line = lines[i];
        host::Point3d middle;
        PlanMidpoint(line.start, line.end, middle);
        GirderSymbol symbol;
        if (!NearestGirderSymbol(BeamLineHalfTurn(line.start, line.end), middle, symbols, symbol))
            continue;
        BeamInfo beam;
        beam.edge1Start = line.start;
        beam.edge1End = line.end;
        host::Point3d foot;
        (void)FootOnLine(line.start, line.end, symbol.position, foot);
        // Here the outward angle points from the line toward its symbol.
        beam.outwardAngle = PlanDirection(foot, symbol.position);
        beam.width = symbol.width;
        beam.depth = symbol.depth;
        beam.bottomLevel = symbol.bottomLevel;
        BeamLine partner;
        if (FindPartnerLine(line, lines, beam.width, partner)) {
            beam.edge2Start = partner.start;
            beam.edge2End = partner.end;
            beam.edgeKind = 1;
        } else {
            beam.edgeKind = 0;
        }
        beam.material = 1;
        beam.aec = 0;
        beams.push_back(beam);
    }
    // Runs after the first pass is complete, so partners among the lines themselves take
    // precedence over the candidates.
    for (std::size_t i = firstNew; i < beams.size(); ++i) {
        BeamInfo& beam = beams[i];
        if (beam.edgeKind != 0)
            continue;
        BeamLine partner;
        if (FindPartnerLine({beam.edge1Start, beam.edge1End, 0}, candidates, beam.width,
                            partner)) {
            beam.edge2Start = partner.start;
            beam.edge2End = partner.end;
            beam.edgeKind = 1;
        }
    }
    for (std::size_t i = firstNew; i < beams.size(); ++i) {
        BeamInfo& beam = beams[i];
        const double length1 = Distance3D(beam.edge1Start, beam.edge1End);
        const double length2 = Distance3D(beam.edge2Start, beam.edge2End);
        // A paired edge of a different length is rebuilt from edge 1, moved by the beam's width
        // toward the old edge 2. With edge 1 6000 long on y = 0, a partner 5800 long on y = 300
        // and width 300, edge 2 becomes 6000 long on y = 300.
        if (std::fabs(length1 - length2) <= kParallelTolerance)
            continue;
        host::Point3d foot;
        (void)FootOnLine(beam.edge2Start, beam.edge2End, beam.edge1Start, foot);
        const double towards = PlanDirection(beam.edge1Start, foot);
        beam.edge2Start = beam.edge1Start;
        beam.edge2End = beam.edge1End;
        MoveSegment(beam.edge2Start, beam.edge2End, towards, beam.width);
    }
    lines.clear();
    candidates.clear();
    symbols.clear();
}

}  // namespace kxta
