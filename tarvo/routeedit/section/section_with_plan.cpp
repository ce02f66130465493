// The section-with-plan command.
#include "tarvo/routeedit/section/section_with_plan.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/stacked_copies.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/routeedit/section/pipe_section_engine.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_band.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/section/section_mark_pick.h"
#include "tarvo/routeedit/section/section_view_placement.h"
#include "tarvo/routeedit/section/section_window_trim.h"
#include "tarvo/routeedit/section/section_with_start.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kFloorLinetype[] = L"DASH-DOTX2(01)";
constexpr wchar_t kCeilingLinetype[] = L"DASH-DOTX1(01)";
constexpr wchar_t kLinetypeFile[] = L"Kxce.lin";

// What the later steps need of one run.
struct SectionWithRun {
    bool fromMark = false;
    std::wstring letter = L"A";
    double freeAngleDeg = 0.0;  // g, for the letter F
    host::Point3d h, i;         // the base length points
    host::Point3d markStart, markEnd;  // a mark's section line, its second end squared
    host::Point3d planBase;     // P
    host::Point3d sectionBase;  // S
    host::ObjectIdList objects;
};

std::optional<host::Point3d> AskPoint(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    const host::Answer<host::Point3d> answer = host::PromptPoint(options);
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

// The objects the user selects with program data; nullopt on cancel.
std::optional<host::SelectionSetName> SelectProgramObjects()
{
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName set{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, set) != host::Status::Normal)
        return std::nullopt;
    return set;
}

host::ObjectIdList TakeMembers(host::SelectionSetName set)
{
    const host::SelectionSet owned(set);
    return owned.Ids();
}

// The arbitrary angle of an F section: two points, "A" an angle, "S" a line; nullopt on cancel.
std::optional<double> AskFreeAngle()
{
    host::PromptOptions first;
    first.prompt = L"\n任意角度の１点目 または [角度指定(A)/線分選択(S)]: ";
    first.flags = host::kNoNull;
    first.keywords = L"A S";
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(first);
        if (answer.status == host::Status::Normal) {
            const std::optional<host::Point3d> second = AskPoint(L"\n任意角度の２点目: ");
            if (!second)
                return std::nullopt;
            return -std::trunc(host::RadToDeg(host::AngleOf(answer.value, *second)));
        }
        if (answer.status != host::Status::Keyword)
            return std::nullopt;
        if (answer.keyword == L"A") {
            host::PromptOptions angle;
            angle.prompt = L"\n任意角:";
            angle.flags = host::kNoNull | host::kNoNegative;
            const host::Answer<double> value = host::PromptReal(angle);
            if (value.status != host::Status::Normal)
                return std::nullopt;
            return -value.value;
        }
        host::PromptOptions pick;
        pick.prompt = L"\n任意角線分を選択: ";
        for (;;) {
            const host::Answer<host::NestedPick> picked = host::PickNested(pick);
            if (picked.status == host::Status::Cancel)
                return std::nullopt;
            if (picked.status != host::Status::Normal)
                continue;
            if (auto line = host::OpenForRead<host::Line>(picked.value.entity))
                return -std::trunc(host::RadToDeg(host::AngleOf(line->Start(), line->End())));
        }
    }
}

// Why a level linetype did not load from the file (LoadLinetypes' status).
std::wstring LevelLinetypeFault(const std::filesystem::path& file, host::Status status)
{
    std::error_code error;
    if (status == host::Status::FileNotFound)
        return L"the file is not found";
    if (std::filesystem::is_regular_file(file, error) &&
        std::filesystem::file_size(file, error) == 0)
        return L"the file is empty";
    if (status == host::Status::KeyNotFound)
        return L"the file does not define it";
    return L"the file does not read";
}

// The level lines' linetypes from the program's linetype file; those it cannot give are said once
// in one line with the file, and their level lines are drawn without them.
void LoadLevelLinetypes(host::Database& db)
{
    const std::filesystem::path file =
        host::NormalizePath(tarvo::SystemFolder() + L"\\" + kLinetypeFile);
    std::wstring missing;
    host::Status status = host::Status::Ok;
    for (const wchar_t* name : {kFloorLinetype, kCeilingLinetype}) {
        bool present = false;
        if (auto table = host::OpenForRead<host::SymbolTable>(db.LinetypeTableId()))
            present = table->Has(name);
        if (present)
            continue;
        if (const host::Status loaded = db.LoadLinetypes(name, file); loaded != host::Status::Ok) {
            missing += (missing.empty() ? L"" : L", ") + std::wstring(name);
            status = loaded;
        }
    }
    if (!missing.empty())
        kxcomn::WarnDataOnce(host::PathToText(file) + L": no linetype " + missing + L" (" +
                             LevelLinetypeFault(file, status) +
                             L"); its level lines are drawn without it");
}

// One level line L long from at with its label one drawing unit right of its end; the two ids.
std::pair<host::ObjectId, host::ObjectId> LevelLine(host::Database& db, const host::Point3d& at,
                                                    double length, const wchar_t* linetype,
                                                    const std::wstring& label, double textHeight,
                                                    double unit)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return {};
    const host::Point3d end = at + host::Vector3d(length, 0, 0);
    auto line = std::make_unique<host::Line>(at, end);
    (void)line->SetLinetype(linetype);
    (void)line->SetColorIndex(7);
    (void)line->SetLineWeight(host::LineWeight::W000);
    auto text = std::make_unique<host::Text>(end + host::Vector3d(unit, 0, 0), label, textHeight);
    (void)text->SetColorIndex(7);
    (void)text->SetLineWeight(host::LineWeight::W000);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetAlignmentPoint(end + host::Vector3d(unit, 0, 0));
    auto lineId = space->AppendEntity(std::move(line));
    auto textId = space->AppendEntity(std::move(text));
    return {lineId ? *lineId : host::ObjectId(), textId ? *textId : host::ObjectId()};
}

double DirectionAngle(const SectionWithRun& run)
{
    if (run.letter == L"B")
        return 270;
    if (run.letter == L"C")
        return 180;
    if (run.letter == L"D")
        return 90;
    if (run.letter == L"F")
        return std::trunc(run.freeAngleDeg);
    return 0;
}

// A section from a picked mark pair: the objects selected and kept to the mark's band, the
// direction from the mark's angle, the base length and the plan base from its line.
bool FromMark(SectionWithRun& run)
{
    host::ObjectIdList ids;
    std::vector<host::Point3d> points;
    host::StringList texts;
    if (PickSectionMarkPair(&ids, &points, &texts).IsNull() || points.size() < 2 ||
        texts.size() < 3)
        return false;
    const host::Point3d p0 = points[0];
    const host::Point3d p1 = tarvo::section::SquareMarkLine(p0, points[1], texts[0]);
    auto& state = tarvo::section::PipeSections();
    state.markTexts[0] = texts[0];
    state.markTexts[1] = texts[1];
    state.markTexts[2] = texts[2];
    const std::optional<host::SelectionSetName> selected = SelectProgramObjects();
    if (!selected)
        return false;
    host::SelectionSetName set = *selected;
    (void)SelectInSectionBand(set, {p0, p1}, texts);
    run.objects = TakeMembers(set);
    run.fromMark = true;
    run.letter = tarvo::section::LetterOfMarkAngle(texts[0]);
    if (run.letter == L"F")
        run.freeAngleDeg = -host::WtoF(texts[0]);
    run.h = p0;
    run.i = p1;
    run.markStart = p0;
    run.markEnd = p1;
    run.planBase = p0;
    run.sectionBase = host::Point3d();
    state.sectionWithRun = true;
    state.markMode = true;
    state.sectionLine.insert(state.sectionLine.end(), {p0, p1});
    state.markIds.insert(state.markIds.end(), ids.begin(), ids.end());
    return true;
}

// The nozzle modes' objects and direction: the one item of equipment, cut across its rotation, or
// the nozzle plane's list seen in direction C.
void FromNozzles(SectionWithRun& run, tarvo::section::SectionWithMode mode)
{
    const auto& state = tarvo::section::PipeSections();
    if (mode == tarvo::section::SectionWithMode::NozzlePlane) {
        run.objects = state.nozzles;
        run.letter = L"C";
        return;
    }
    run.objects = {state.nozzleEquipment};
    run.letter = L"B";
    if (auto equipment = host::OpenForRead<host::BlockReference>(state.nozzleEquipment)) {
        const tarvo::section::NozzleDirection direction =
            tarvo::section::NozzleDirectionOf(ApiComn_ConvToAngle(equipment->RotationRad()));
        run.letter = direction.letter;
        run.freeAngleDeg = direction.freeAngleDeg;
        run.planBase = equipment->Position();
    }
}

// The extents of the pipe work a plain add-in section takes its base length from.
host::Extents3d PipeWorkExtents(const host::ObjectIdList& ids)
{
    host::Extents3d extents;
    for (host::ObjectId id : ids)
        (void)KxComn_getBlockRefGeomExtents(id, extents, host::Matrix3d::Identity(), 0);
    return extents;
}

// What the user still gives for a section from points or for the add-in and nozzle modes: the
// arbitrary angle, the base length, the plan base point and the section base point; false on a
// cancel (a nozzle section then reports 1).
bool AskSectionPoints(SectionWithRun& run, tarvo::section::SectionWithMode mode,
                      const host::ObjectIdList& pipeWork)
{
    using Mode = tarvo::section::SectionWithMode;
    auto& state = tarvo::section::PipeSections();
    const bool nozzles = mode == Mode::Nozzle || mode == Mode::NozzlePlane;
    if (run.letter == L"F" && !nozzles) {
        const std::optional<double> angle = AskFreeAngle();
        if (!angle)
            return false;
        run.freeAngleDeg = *angle;
    }
    if (mode == Mode::Addin) {
        std::tie(run.h, run.i) =
            tarvo::section::AddinBaseLength(run.letter, PipeWorkExtents(pipeWork));
    } else if (!nozzles) {
        const std::optional<host::Point3d> h = AskPoint(L"\n基準長１点目: ");
        if (!h)
            return false;
        const std::optional<host::Point3d> i = AskPoint(L"\n基準長２点目: ");
        if (!i)
            return false;
        run.h = *h;
        run.i = *i;
    }
    if (run.h.x > run.i.x)
        std::swap(run.h, run.i);
    if (mode == Mode::NozzlePlane) {
        run.planBase = state.nozzleReferencePosition;
    } else if (mode == Mode::Addin) {
        run.planBase = run.h;
    } else if (mode == Mode::Command) {
        const std::optional<host::Point3d> plan = AskPoint(L"\n平面基準点を指示: ");
        if (!plan)
            return false;
        run.planBase = *plan;
    }
    if (mode == Mode::NozzlePlane) {
        run.sectionBase = state.nozzleOwnerPosition;
    } else {
        const std::optional<host::Point3d> section = AskPoint(L"\n断面基準点を指示: ");
        if (!section) {
            if (mode == Mode::Nozzle)
                state.nozzleResult = 1;
            return false;
        }
        run.sectionBase = *section;
    }
    state.sectionWithRun = true;
    return true;
}

// After the pipe section: no section is pending any more, and the duct engine's two switches the
// section work may leave set (the piece drawing's linked-section mode and the route engines'
// drawing mode) are back off for the duct units that follow.
void ResetAfterPipeSection()
{
    ClearPendingSectionId();
    tarvo::duct::DuctEngine().DuctPieceModeFlag = 0;
    tarvo::duct::DuctEngine().routeDrawingMode = 0;
}

// The route objects of one kind in a unit's list (equipment, which every unit's list holds, is
// drawn by the pipe section engine and not counted).
std::size_t RouteObjectsOfKind(const host::ObjectIdList& ids, const wchar_t* kind)
{
    std::size_t count = 0;
    for (host::ObjectId id : ids) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (link && !link->empty() && host::Split(link->front(), L"|").front() == kind)
            ++count;
    }
    return count;
}

// What the section leaves out because no section unit of its kind is loaded, said in one line.
void SayKindsLeftOut(const tarvo::section::SectionWithLists& lists)
{
    const tarvo::SectionMakers& makers = tarvo::SectionMakerRegistry();
    std::vector<std::pair<std::wstring, std::size_t>> left;
    if (!makers.ductDrawer)
        left.emplace_back(L"ダクト", RouteObjectsOfKind(lists.duct, L"2"));
    if (!makers.flexDuctDrawer)
        left.emplace_back(L"フレキダクト", RouteObjectsOfKind(lists.flexDuct, L"2"));
    if (!makers.rackDrawer)
        left.emplace_back(L"ケーブルラック", RouteObjectsOfKind(lists.rack, L"4"));
    const std::wstring line = tarvo::section::KindsLeftOutLine(left);
    if (!line.empty())
        host::Print(line);
}

}  // namespace

namespace tarvo::section {

std::wstring KindsLeftOutLine(const std::vector<std::pair<std::wstring, std::size_t>>& kinds)
{
    std::wstring named;
    for (const auto& [kind, count] : kinds) {
        if (count == 0)
            continue;
        named += (named.empty() ? L"" : L", ") + kind + L" " + std::to_wstring(count);
    }
    return named.empty() ? std::wstring()
                         : L"\n断面: " + named + L" は断面を作成できません（未対応）";
}

SectionWithLists SortSectionWithObjects(const host::ObjectIdList& ids)
{
    SectionWithLists lists;
    for (host::ObjectId id : ids) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || link->empty())
            continue;
        const host::StringList fields = host::Split(link->front(), L"|");
        const std::wstring kind = fields.empty() ? L"" : fields[0];
        if (kind == L"0") {
            for (host::ObjectIdList* list : {&lists.general, &lists.duct, &lists.flexDuct, &lists.rack})
                list->push_back(id);
        } else if (kind == L"1") {
            lists.general.push_back(id);
        } else if (kind == L"2") {
            (IsFlexibleDuctPart(id) != 0 ? lists.flexDuct : lists.duct).push_back(id);
        } else if (kind == L"4") {
            lists.rack.push_back(id);
        }
    }
    return lists;
}

host::Point3d SquareMarkLine(const host::Point3d& p0, const host::Point3d& p1,
                             const std::wstring& angleText)
{
    if (angleText == L"0" || angleText == L"180")
        return {p1.x, p0.y, p1.z};
    if (angleText == L"90" || angleText == L"270")
        return {p0.x, p1.y, p1.z};
    const double a = host::DegToRad(host::WtoF(angleText));
    const host::Point3d along = host::PolarPoint(p0, a, 1000);
    const host::Point3d across = host::PolarPoint(p1, a + host::kPi / 2, 1000);
    const auto crossing = host::IntersectLines2d(p0, along, p1, across, true);
    return crossing ? host::Point3d(crossing->x, crossing->y, p1.z) : p1;
}

std::wstring LetterOfMarkAngle(const std::wstring& angleText)
{
    if (angleText == L"0")
        return L"A";
    if (angleText == L"90")
        return L"B";
    if (angleText == L"180")
        return L"C";
    if (angleText == L"270")
        return L"D";
    return L"F";
}

host::ObjectIdList PipeWorkOf(const host::ObjectIdList& ids)
{
    host::ObjectIdList pipeWork;
    for (host::ObjectId id : ids) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (link && !link->empty() && host::Split(link->front(), L"|").front() == L"1")
            pipeWork.push_back(id);
    }
    return pipeWork;
}

SectionWithMode CurrentSectionWithMode()
{
    const PipeSectionState& state = PipeSections();
    if (state.nozzleMode)
        return state.nozzleReflection ? SectionWithMode::NozzlePlane : SectionWithMode::Nozzle;
    return state.addinSectionFlag != 0 ? SectionWithMode::Addin : SectionWithMode::Command;
}

std::pair<host::Point3d, host::Point3d> AddinBaseLength(const std::wstring& letter,
                                                        const host::Extents3d& extents)
{
    if (!extents.IsValid())
        return {};
    const host::Point3d& low = extents.Min();
    const host::Point3d& high = extents.Max();
    const host::Point3d bottomLeft(low.x, low.y, 0), bottomRight(high.x, low.y, 0);
    const host::Point3d topRight(high.x, high.y, 0), topLeft(low.x, high.y, 0);
    if (letter == L"B")
        return {bottomRight, topRight};
    if (letter == L"C")
        return {topRight, topLeft};
    if (letter == L"D")
        return {topLeft, bottomLeft};
    if (letter == L"F")
        return {bottomLeft, topRight};
    return {bottomLeft, bottomRight};
}

NozzleDirection NozzleDirectionOf(double rotationDeg)
{
    if (rotationDeg == 0)
        return {L"B", 0};
    if (rotationDeg == 90)
        return {L"C", 0};
    if (rotationDeg == 180)
        return {L"D", 0};
    if (rotationDeg == 270)
        return {L"A", 0};
    return {L"F", -(rotationDeg + 90)};
}

}  // namespace tarvo::section

void SectionWithPlan()
{
    using Mode = tarvo::section::SectionWithMode;
    const Mode mode = tarvo::section::CurrentSectionWithMode();
    auto& state = tarvo::section::PipeSections();
    const bool nozzles = mode == Mode::Nozzle || mode == Mode::NozzlePlane;
    SectionWithChoices choices;  // the dialog's defaults when it is not shown
    SectionWithRun run;
    if (nozzles) {
        FromNozzles(run, mode);
    } else {
        const SectionWithStart start = RunSectionWithDialog(choices);
        if (start == SectionWithStart::FromMark) {
            if (!FromMark(run))
                return;
        } else if (start == SectionWithStart::FromPoints) {
            const std::optional<host::SelectionSetName> selected = SelectProgramObjects();
            if (!selected)
                return;
            run.objects = TakeMembers(*selected);
            run.letter = choices.letter;
        } else {
            return;
        }
    }
    // A part pasted over itself thousands of times would be cut as many times, each cut walking
    // every copy: the deep copies are left out and said.
    if (const std::size_t deepest = kxcomn::route::LeaveOutDeepCopies(run.objects))
        kxcomn::route::SayDeepCopiesLeftOut(deepest, L"the section");
    tarvo::section::SectionWithLists lists;
    if (mode == Mode::Addin)
        lists.general = tarvo::section::PipeWorkOf(run.objects);
    else
        lists = tarvo::section::SortSectionWithObjects(run.objects);
    host::Database* db = host::WorkingDatabase();
    if (lists.Empty() || db == nullptr)
        return;
    tarvo::PostActivateToDocument();
    if (!run.fromMark && !AskSectionPoints(run, mode, lists.general))
        return;
    if (!run.fromMark && state.addinSectionFlag == 0)
        state.viewBase = run.sectionBase;
    if (run.h.x > run.i.x)
        std::swap(run.h, run.i);
    const double length = run.h.DistanceTo(run.i);
    const bool addin = state.addinSectionFlag != 0;

    // Level lines, but for the add-in interface.
    std::pair<host::ObjectId, host::ObjectId> floor;
    if (!addin) {
        LoadLevelLinetypes(*db);
        const double unit = KxComn_GetGlobalScale();
        const double textHeight = unit * choices.textSize;
        const host::Point3d& s = run.sectionBase;
        floor = LevelLine(*db, s, length, kFloorLinetype, L"FL±0", textHeight, unit);
        if (!run.fromMark) {
            if (choices.lowerRange != 0.0)
                (void)LevelLine(*db, s - host::Vector3d(0, choices.lowerRange, 0), length,
                                L"CONTINUOUS", host::Format(L"FL-%.0lf", choices.lowerRange),
                                textHeight, unit);
            if (choices.upperRange != 0.0)
                (void)LevelLine(*db, s + host::Vector3d(0, choices.upperRange, 0), length,
                                L"CONTINUOUS", host::Format(L"FL+%.0lf", choices.upperRange),
                                textHeight, unit);
            if (choices.ceiling != 0.0)
                (void)LevelLine(*db, s + host::Vector3d(0, choices.ceiling, 0), length,
                                kCeilingLinetype, host::Format(L"FL+%.0lf", choices.ceiling),
                                textHeight, unit);
        }
    }

    const host::Matrix3d transform = host::Matrix3d::Translation(
        run.sectionBase - host::Point3d(run.planBase.x, 0, run.planBase.z));
    // A section from a mark, or for the add-in interface, takes every height.
    const bool everyHeight = run.fromMark || addin;
    const double upper = everyHeight ? 0.0 : choices.upperRange;
    const double lower = everyHeight ? 0.0 : -choices.lowerRange;
    // The parts the engine draws join the plan-to-section map; this run's are those after it.
    const std::size_t partsBefore = state.sectionPieces.size();
    if (run.fromMark)
        state.sectionWithPieces.clear();
    if (!lists.general.empty()) {
        host::Extents3d planExtents, sectionExtents;
        DrawRouteSection(lists.general, transform, upper, lower, run.letter, planExtents,
                         sectionExtents, run.planBase, run.freeAngleDeg);
        ResetAfterPipeSection();
    }
    tarvo::SectionWork work;
    const auto drawUnit = [&](host::ObjectIdList& objects, auto draw) {
        if (objects.empty())
            return;
        tarvo::SectionDrawing drawing;
        drawing.objects = objects;
        drawing.base = run.planBase;
        drawing.origin = run.sectionBase;
        drawing.angleDeg = DirectionAngle(run);
        drawing.upperWindow = run.fromMark ? 0.0 : choices.upperRange;
        drawing.lowerWindow = run.fromMark ? 0.0 : -choices.lowerRange;
        draw(drawing, work);
    };
    if (!addin)
        SayKindsLeftOut(lists);
    drawUnit(lists.duct, &DrawDuctSection);
    drawUnit(lists.rack, &DrawCableRackSection);
    drawUnit(lists.flexDuct, &DrawKDuctSection);

    if (run.fromMark) {
        // Route pieces, the sections of fittings and equipment, and what the engine listed
        // itself (end-on symbols): everything drawn for the run goes into the view.
        host::ObjectIdList drawn = state.runPieces;
        for (std::size_t i = std::min(partsBefore, state.sectionPieces.size());
             i < state.sectionPieces.size(); ++i)
            drawn.push_back(state.sectionPieces[i]);
        drawn.insert(drawn.end(), state.sectionWithPieces.begin(), state.sectionWithPieces.end());
        host::ObjectIdList gathered;
        for (host::ObjectId piece : drawn)
            if (!piece.IsNull() &&
                std::find(gathered.begin(), gathered.end(), piece) == gathered.end())
                gathered.push_back(piece);
        // The pieces running along the section are cut at the mark's window, its line turned
        // onto the section's x.
        const host::ObjectIdList along = tarvo::section::PiecesAlongSection(gathered);
        if (!along.empty()) {
            host::Point3d end = run.markEnd;
            end.TransformBy(host::Matrix3d::Rotation(host::DegToRad(DirectionAngle(run)),
                                                     host::Vector3d(0, 0, 1), run.markStart));
            TrimSectionPiecesAtWindow(along, run.sectionBase, run.markStart, end);
        }
        for (host::ObjectId id : {floor.first, floor.second})
            if (!id.IsNull())
                gathered.push_back(id);
        state.sectionWithPieces = gathered;
    }
    state.runPieces.clear();
    if (mode == Mode::Nozzle)
        state.nozzleResult = 0;
}

namespace {

// The anonymous groups and anonymous blocks of the drawing, to tell afterwards what a run made
// (sets: every placed part is an anonymous block, so a drawing holds thousands).
struct AnonymousObjects {
    std::unordered_set<host::ObjectId> groups, blocks;
};

AnonymousObjects AnonymousObjectsOf(host::Database& db)
{
    AnonymousObjects objects;
    if (auto dictionary = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId()))
        for (const auto& [name, id] : dictionary->Entries())
            if (name.starts_with(L"*"))
                objects.groups.insert(id);
    if (auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId()))
        for (host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id); record && record->IsAnonymous())
                objects.blocks.insert(id);
    return objects;
}

// What the run made and nothing uses any more goes: its anonymous groups left without members
// (the pieces gathered into the placed view) and its anonymous blocks that no reference shows.
void EraseWhatTheRunLeftUnused(host::Database& db, const AnonymousObjects& before)
{
    const AnonymousObjects after = AnonymousObjectsOf(db);
    for (host::ObjectId id : after.groups) {
        if (before.groups.contains(id))
            continue;
        if (auto group = host::OpenForWrite<host::Group>(id); group && group->AllEntityIds().empty())
            (void)group->Erase();
    }
    for (host::ObjectId id : after.blocks) {
        if (before.blocks.contains(id))
            continue;
        auto record = host::OpenForWrite<host::BlockRecord>(id);
        if (!record || !record->BlockReferenceIds().empty())
            continue;
        for (host::ObjectId member : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
        (void)record->Erase();
    }
}

}  // namespace

void SectionWithCommand()
{
    host::Database* db = host::WorkingDatabase();
    const AnonymousObjects before = db != nullptr ? AnonymousObjectsOf(*db) : AnonymousObjects{};
    struct AtEnd {
        host::Database* db;
        const AnonymousObjects& before;
        ~AtEnd()
        {
            if (db != nullptr)
                EraseWhatTheRunLeftUnused(*db, before);
        }
    } atEnd{db, before};
    auto& state = tarvo::section::PipeSections();
    state.sectionWithRun = false;
    SectionWithPlan();
    if (state.sectionWithRun) {
        if (!state.sectionWithPieces.empty())
            (void)PlaceSectionView();
        state.sectionWithPieces.clear();
        state.sectionLine.clear();
        state.markIds.clear();
        state.sectionWithRun = false;
        state.markMode = false;
    }
    state.viewBase.reset();
}
