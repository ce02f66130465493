// The section-mark command and its drag.
#include "tarvo/routeedit/section/section_mark_command.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/geom/angles.h"
#include "host/ui/dialogs.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Lets the user place a pair of section marks by dragging. SectionMarkCommand loads the first mark
// as a preview and starts the drag; the callbacks share a SectionMarkDrag through userData and the
// drawings, letter and scale through PipeSections(). The first point fixes the mark and starts a
// rubber line, the second asks for the viewing side, and MakeMarkPair then makes both marks, links
// them and queues KX_SECTION_WITH. Options met during the drag change the scale or the angle of
// the line.
constexpr wchar_t kFirstMarkPrompt[] = L"\n１点目を指示: ";
constexpr wchar_t kSecondMarkPrompt[] = L"２点目を指示";
constexpr wchar_t kViewingSidePrompt[] = L"\n方向を指示: ";
constexpr wchar_t kMarkScalePrompt[] = L"\n縮尺<%g>:";
constexpr wchar_t kFreeAnglePrompt[] = L"\n任意角:";
constexpr wchar_t kFreeAngleLinePrompt[] = L"\n任意角線分を選択: ";
// The leading comma is part of the match, so the word counts only when it follows another entry in
// the setting.
constexpr wchar_t kFreeAngleOptionFlag[] = L",任意角";
constexpr wchar_t kFirstMarkFailed[] = L"最初断面記号を作成できません。";
constexpr wchar_t kLastMarkFailed[] = L"最後断面記号を作成できません。";
constexpr wchar_t kSectionWithCommand[] = L"KX_SECTION_WITH";

SectionMarkDrag& MarkDragOf(dragdata* data)
{
    // Relies on userData being the SectionMarkDrag that SectionMarkCommand passes to Dynamic; the
    // cast checks nothing.
    return *static_cast<SectionMarkDrag*>(data->userData);
}

// The section line drawn while the user points to the viewing side, erased after.
std::optional<host::Point3d> ViewingSide(const host::Point3d& p1, const host::Point3d& p2)
{
    host::Database* db = host::WorkingDatabase();
    host::ObjectId shown;
    if (db != nullptr) {
        auto line = std::make_unique<host::Line>(p1, p2);
        (void)line->SetLinetype(L"CONTINUOUS");
        (void)line->SetColorIndex(7);
        // The block record is open just for this statement, so model space is closed again before
        // the prompt waits for the user.
        if (auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId()))
            if (auto added = space->AppendEntity(std::move(line)))
                shown = *added;
    }
    host::PromptOptions options;
    options.prompt = kViewingSidePrompt;
    const host::Answer<host::Point3d> answer = host::PromptPoint(options);
    // Erased before the answer is examined, so that a cancelled prompt leaves no line behind
    // either.
    if (auto line = host::OpenForWrite<host::Entity>(shown))
        (void)line->Erase();
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

void ShowMarkError(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

double PreviewScale(dragdata* data)
{
    if (data->entities.empty())
        return 1.0;
    // The scale is taken from the preview block, so the finished marks come out as large as the
    // one the user dragged. Reading x is enough because the scale is set equally on the three
    // axes.
    const auto* mark = host::Cast<host::BlockReference>(data->entities[0]);
    return mark != nullptr ? mark->ScaleFactors().sx : 1.0;
}

// Both marks of the line p1-p2 seen from side, linked; KX_SECTION_WITH queued.
void MakeMarkPair(dragdata* data, const host::Point3d& p1, const host::Point3d& p2,
                  const host::Point3d& side)
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    const SectionMarkDrag& drag = MarkDragOf(data);
    // A free angle of 0 means that none was chosen.
    const tarvo::section::SectionMarkPlan plan =
        tarvo::section::PlanSectionMarks(p1, p2, side, drag.freeAngleDeg != 0.0);
    // Copies, because a swap for this line must not change the drawings remembered for the next
    // one.
    std::wstring firstDrawing = state.markTexts[3];
    std::wstring secondDrawing = state.markTexts[4];
    if (plan.drawingsSwapped)
        std::swap(firstDrawing, secondDrawing);
    const std::wstring& letter = state.markTexts[1];
    const double scale = PreviewScale(data);
    // Both drawings are read before either mark is made, so that a drawing that cannot be used
    // (said with its file and why) leaves no mark without its partner.
    const std::optional<host::Database> firstRead =
        tarvo::section::ReadSectionMarkDrawing(firstDrawing);
    // From here on each early return skips the link and the queued command, so KX_SECTION_WITH is
    // not started without two marks.
    if (!firstRead) {
        ShowMarkError(kFirstMarkFailed);
        return;
    }
    const std::optional<host::Database> secondRead =
        tarvo::section::ReadSectionMarkDrawing(secondDrawing);
    if (!secondRead) {
        ShowMarkError(kLastMarkFailed);
        return;
    }
    const host::ObjectId first = MakeSectionMark(*firstRead, plan.first, letter, plan.lineAngleDeg,
                                                 plan.textAngleDeg, scale);
    if (first.IsNull()) {
        ShowMarkError(kFirstMarkFailed);
        return;
    }
    const host::ObjectId second = MakeSectionMark(*secondRead, plan.second, letter,
                                                  plan.lineAngleDeg, plan.textAngleDeg, scale);
    if (second.IsNull()) {
        ShowMarkError(kLastMarkFailed);
        return;
    }
    (void)LinkSectionMarks(first, second, plan.lineAngleDeg, letter, state.markTexts[2]);
    (void)ApiComn_sendCommand(kSectionWithCommand, false, false, false);
}

void UseFreeAngle(dragdata* data, double angleDeg)
{
    MarkDragOf(data).freeAngleDeg = angleDeg;
    if (data->drag != nullptr) {
        // Steps of 180 degrees from the base angle hold the line to one axis: with 30 it can run
        // towards 30 or 210. This replaces the 90 degree steps set at the first point.
        data->drag->SetSnapAngle(180.0, nullptr);
        data->drag->SetBaseAngle(angleDeg);
    }
}

}  // namespace

int SectionMark_OnPoint(dragdata* data)
{
    SectionMarkDrag& drag = MarkDragOf(data);
    const std::wstring option = tarvo::ReadOption(L"SECTION_KIGO");
    // Added before the count is tested, so a size of 1 means that this is the first point.
    drag.points.push_back(data->point);
    if (drag.points.size() == 1) {
        const host::Point3d at = drag.points.front();
        if (!data->entities.empty())
            if (auto* mark = host::Cast<host::BlockReference>(data->entities[0]))
                (void)mark->SetPosition(at);
        // Starts with no length; SectionMark_OnMove pulls its end along with the cursor. The drag
        // takes the line over through Append, and without a drag it is deleted here.
        auto line = new host::Line(at, at);
        (void)line->SetLinetype(L"CONTINUOUS");
        (void)line->SetColorIndex(7);
        if (data->drag != nullptr) {
            (void)data->drag->Append(line);
            data->drag->SetSnapAngle(90.0, &at);
            if (option.find(kFreeAngleOptionFlag) != std::wstring::npos) {
                data->drag->AddOption(L"RI", L"任意角(RI)");
                data->drag->AddOption(L"RS", L"任意角線分を選択(RS)");
            }
        } else {
            delete line;
        }
        data->prompt = kSecondMarkPrompt;
        // 1 keeps the drag going for the second point; the 0 at the end finishes it, whether or
        // not a viewing side was given.
        return 1;
    }
    const host::Point3d p1 = drag.points[0];
    const host::Point3d p2 = drag.points[1];
    if (const std::optional<host::Point3d> side = ViewingSide(p1, p2))
        MakeMarkPair(data, p1, p2, *side);
    return 0;
}

void SectionMark_OnMove(dragdata* data)
{
    const SectionMarkDrag& drag = MarkDragOf(data);
    if (drag.points.size() == 1) {
        // The line is entry 1 because it was appended after the mark, which is entry 0. Once the
        // first point is set the mark stays put and just the line's end moves.
        if (data->entities.size() > 1)
            if (auto* line = host::Cast<host::Line>(data->entities[1]))
                (void)line->SetEnd(data->point);
        return;
    }
    if (!data->entities.empty())
        if (auto* mark = host::Cast<host::BlockReference>(data->entities[0]))
            (void)mark->SetPosition(data->point);
}

int SectionMark_OnOption(dragdata* data)
{
    const std::wstring& keyword = data->optionKeyword;
    if (keyword == L"SC") {
        // A reference into the shared state: the new scale applies to the preview at once and is
        // offered again the next time the command runs.
        double& scale = tarvo::section::PipeSections().markScale;
        host::PromptOptions options;
        options.prompt = host::Format(kMarkScalePrompt, scale);
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status == host::Status::Normal) {
            scale = answer.value;
            if (!data->entities.empty())
                if (auto* mark = host::Cast<host::BlockReference>(data->entities[0]))
                    (void)mark->SetScaleFactors(host::Scale3d(scale, scale, scale));
        }
    } else if (keyword == L"RI") {
        host::PromptOptions options;
        options.prompt = kFreeAnglePrompt;
        // Enter alone and negative angles are refused by the prompt itself.
        options.flags = host::kNoNull | host::kNoNegative;
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status == host::Status::Normal)
            UseFreeAngle(data, answer.value);
    } else if (keyword == L"RS") {
        host::PromptOptions options;
        options.prompt = kFreeAngleLinePrompt;
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        // An entity that does not open as a line changes nothing. The direction in which the line
        // was drawn does not matter, since the 180 degree steps allow both ways along it.
        if (answer.status == host::Status::Normal)
            if (auto line = host::OpenForRead<host::Line>(answer.value.entity))
                UseFreeAngle(data, host::RadToDeg(host::AngleOf(line->Start(), line->End())));
    }
    return 1;
}

void SectionMarkCommand()
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    std::unique_ptr<host::BlockReference> mark;
    // A mark drawing that cannot be used has been said with its file: the command ends.
    if (LoadSectionMarkBlock(mark, state.markTexts[3], host::Point3d(), state.markTexts[1], 0) !=
            0 ||
        !mark)
        return;
    // Set on the preview before the drag starts, because MakeMarkPair later takes its scale from
    // there.
    const double scale = state.markScale;
    (void)mark->SetScaleFactors(host::Scale3d(scale, scale, scale));
    // Lives on this stack frame, which is enough because Dynamic runs the whole drag before it
    // returns.
    SectionMarkDrag user;
    CDrag drag;
    // Gives the callbacks their way back to the drag, for adding the line, the options and the
    // snap angles.
    drag.Data().drag = &drag;
    drag.DistEnabled(0, 15, 1, 10, 10, 1, nullptr, 1);
    (void)drag.Append(mark.release());
    drag.AddOption(L"SC", L"縮尺(SC)");
    drag.SetOptionFunc(&SectionMark_OnOption);
    (void)drag.Dynamic(kFirstMarkPrompt, &SectionMark_OnPoint, nullptr, &SectionMark_OnMove,
                       nullptr, &user, nullptr);
}
