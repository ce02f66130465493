#include "AddIn/KXGenTaniDlg/input/lighting_section_input.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/input/section_mode_dialog.h"
#include "AddIn/KXGenTaniDlg/picks/section_picks.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

namespace gentani {

namespace {

constexpr wchar_t kCrossesSection[] = L"\n既設の照明区画と交差しました。 ";
constexpr wchar_t kInsideSection[] = L"\n既設の照明区画の中を打点しました。 ";
constexpr wchar_t kEnclosesSection[] = L"\n既設の照明区画を囲んでいます。 ";
constexpr wchar_t kTooFewVertices[] = L"\n照明区画の頂点数が3未満です。 ";
constexpr wchar_t kTooNarrow[] = L"\n照明区画が狭すぎます。";
constexpr wchar_t kFirstPointPrompt[] = L"始点を指定";
constexpr wchar_t kNextPointPrompt[] = L"次の点を指定";
constexpr wchar_t kOptionKey[] = L"ILUMI_DIVISION_OPTION";
// A closing that is neither made nor refused with a message: nothing to close yet.
constexpr wchar_t kKeepDrawing[] = L" ";

host::Vector3d Along(double angleDeg)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {std::cos(rad), std::sin(rad), 0.0};
}

double Dot(const host::Vector3d& a, const host::Vector3d& b)
{
    return a.x * b.x + a.y * b.y;
}

double Cross(const host::Point3d& o, const host::Point3d& a, const host::Point3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsCross(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

bool SideCrossesSections(const std::vector<PointList>& sections, const host::Point3d& from,
                         const host::Point3d& to)
{
    for (const PointList& outline : sections)
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (SegmentsCross(from, to, outline[i], outline[(i + 1) % outline.size()]))
                return true;
    return false;
}

double ShoelaceArea(const PointList& points)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const host::Point3d& a = points[i];
        const host::Point3d& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

double RoundToHundredths(double value)
{
    return RoundToStep(value, 0.001);
}

void Inform(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

bool ModeQuestionOn()
{
    const auto value = hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kOptionSection),
                                             kOptionKey);
    return value && host::CompareCaseless(host::Trim(*value), L"ON") == 0;
}

// The outline point by point. Enter or "C" closes it when the checks allow; "U" takes the last
// point back; "F" and "R" give up the outline, which ends the input as a cancel so that no section
// comes from an outline the user threw away.
int InputOutline(PointList& picked)
{
    const std::vector<PointList> sections = ExistingSectionOutlines();
    picked.clear();
    for (;;) {
        host::PromptOptions options{.prompt = picked.empty() ? kFirstPointPrompt : kNextPointPrompt,
                                    .keywords = L"C U F R"};
        if (!picked.empty())
            options.basePoint = picked.back();
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status == host::Status::Cancel)
            return input_result::kDragCancelled;
        std::wstring refusal;
        if (answer.status == host::Status::Normal) {
            refusal = RefusePoint(sections, picked, answer.value);
            if (refusal.empty())
                picked.push_back(answer.value);
        } else if (answer.status == host::Status::None || answer.keyword == L"C") {
            refusal = RefuseClosing(sections, picked);
            if (refusal.empty())
                return input_result::kMade;
        } else if (answer.keyword == L"U") {
            if (!picked.empty())
                picked.pop_back();
        } else if (answer.keyword == L"F" || answer.keyword == L"R") {
            picked.clear();
            return input_result::kCancelled;
        }
        if (!refusal.empty() && refusal != kKeepDrawing)
            Inform(refusal);
    }
}

// The base and opposite corners of the outline's extents in the frame turned by angleDeg.
void OutlineFrame(const PointList& points, double angleDeg, host::Point3d& base,
                  host::Point3d& opposite)
{
    const host::Vector3d u = Along(angleDeg), v = Along(angleDeg + 90.0);
    double minU = 0, maxU = 0, minV = 0, maxV = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const host::Vector3d p{points[i].x, points[i].y, 0.0};
        const double a = Dot(p, u), b = Dot(p, v);
        minU = i == 0 ? a : std::min(minU, a);
        maxU = i == 0 ? a : std::max(maxU, a);
        minV = i == 0 ? b : std::min(minV, b);
        maxV = i == 0 ? b : std::max(maxV, b);
    }
    base = {minU * u.x + minV * v.x, minU * u.y + minV * v.y, 0.0};
    opposite = {maxU * u.x + maxV * v.x, maxU * u.y + maxV * v.y, 0.0};
}

// The rectangle drag: four preview sides from the base corner to the cursor along the heading.
struct RectangleDrag {
    host::Point3d base{};
    double heading = 0;
    host::Point3d opposite{};
    bool cancelled = false;
};

void MoveRectangleSides(dragdata* data)
{
    auto* rectangle = static_cast<RectangleDrag*>(data->userData);
    if (rectangle == nullptr || data->drag == nullptr)
        return;
    const auto corners = RectangleAlong(rectangle->base, data->point, rectangle->heading);
    for (int side = 0; side < 4 && side < data->drag->Length(); ++side)
        if (auto* line = host::Cast<host::Line>(data->drag->At(side))) {
            (void)line->SetStart(corners[static_cast<std::size_t>(side)]);
            (void)line->SetEnd(corners[static_cast<std::size_t>((side + 1) % 4)]);
        }
}

int AcceptRectangle(dragdata* data)
{
    if (auto* rectangle = static_cast<RectangleDrag*>(data->userData)) {
        rectangle->opposite = data->point;
        rectangle->cancelled = false;
    }
    return 0;  // the opposite corner ends the drag
}

int CancelRectangle(dragdata* data)
{
    if (auto* rectangle = static_cast<RectangleDrag*>(data->userData))
        rectangle->cancelled = true;
    return 0;
}

// The opposite corner by a drag of the rectangle's four sides; nullopt when it was cancelled.
std::optional<host::Point3d> DragRectangle(const host::Point3d& base, double heading)
{
    RectangleDrag rectangle{.base = base, .heading = heading};
    CDrag drag;
    drag.Data().drag = &drag;
    for (int side = 0; side < 4; ++side)
        (void)drag.Append(new host::Line(base, base));
    drag.SetLocate(0, 0, nullptr, nullptr);
    const int result = drag.Dynamic(LoadText(res::kEndPointPrompt).c_str(), &AcceptRectangle,
                                    &CancelRectangle, &MoveRectangleSides, nullptr, &rectangle,
                                    nullptr);
    if (result != 0 || rectangle.cancelled)
        return std::nullopt;
    return rectangle.opposite;
}

std::wstring Formatted(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%g", value);
    return text;
}

}  // namespace

std::array<host::Point3d, 4> RectangleAlong(const host::Point3d& base,
                                            const host::Point3d& opposite, double angleDeg)
{
    const host::Vector3d u = Along(angleDeg), v = Along(angleDeg + 90.0);
    const host::Vector3d d{opposite.x - base.x, opposite.y - base.y, 0.0};
    const double a = Dot(d, u), b = Dot(d, v);
    return {base, host::Point3d{base.x + a * u.x, base.y + a * u.y, base.z}, opposite,
            host::Point3d{base.x + b * v.x, base.y + b * v.y, base.z}};
}

int ClassifyCorner(const host::Point3d& base, double angleDeg, const host::Point3d& cursor)
{
    const host::Vector3d u = Along(angleDeg), v = Along(angleDeg + 90.0);
    const host::Vector3d d{cursor.x - base.x, cursor.y - base.y, 0.0};
    // Left of (or on) an axis when the cross product of axis and offset is not negative.
    const bool leftOfFirst = u.x * d.y - u.y * d.x >= 0.0;
    const bool leftOfSecond = v.x * d.y - v.y * d.x >= 0.0;
    if (leftOfFirst)
        return leftOfSecond ? 3 : 1;
    return leftOfSecond ? 2 : 4;
}

std::vector<PointList> ExistingSectionOutlines()
{
    std::vector<PointList> outlines;
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return outlines;
    for (const host::ObjectId id : host::SelectionSet(name).Ids()) {
        if (!PartNameBeginsWith(id, kSectionBlockPrefix))
            continue;
        PointList points;
        if (GetOutlineVertices(id, points) == 1 && points.size() >= 3)
            outlines.push_back(std::move(points));
    }
    return outlines;
}

std::wstring RefusePoint(const std::vector<PointList>& sections, const PointList& picked,
                         const host::Point3d& point)
{
    for (const PointList& outline : sections)
        if (IsPointInOutline(outline, point))
            return kInsideSection;
    if (!picked.empty() && SideCrossesSections(sections, picked.back(), point))
        return kCrossesSection;
    return {};
}

std::wstring RefuseClosing(const std::vector<PointList>& sections, const PointList& picked)
{
    if (picked.size() >= 2 && SideCrossesSections(sections, picked.back(), picked.front()))
        return kCrossesSection;
    if (picked.size() >= 3)
        for (const PointList& outline : sections)
            for (const host::Point3d& vertex : outline)
                if (IsPointInOutline(picked, vertex))
                    return kEnclosesSection;
    if (picked.empty())
        return kKeepDrawing;
    if (picked.size() < 3)
        return kTooFewVertices;
    if (ShoelaceArea(picked) < 0.01)
        return kTooNarrow;
    return {};
}

int InputLightingSection(SectionMeasures& measures, host::ObjectId& sectionId)
{
    sectionId = {};
    double angle = 0.0;
    host::Point3d pickPoint;
    host::ObjectId created;
    const host::Status direction = PickReferenceAngle(angle, pickPoint, {}, created);
    if (direction == host::Status::Cancel)
        return input_result::kCancelled;
    if (direction == host::Status::Normal && !created.IsNull()) {
        const SectionState& state = Section();
        measures = {state.widthM, state.depthM, state.areaM2};
        sectionId = created;
        return input_result::kMade;
    }
    if (direction != host::Status::Normal)
        angle = 0.0;
    const double heading = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);

    bool outlineMode = false;
    if (ModeQuestionOn()) {
        CSYSLINE_DLG dialog(nullptr);
        const int mode = dialog.RunModal();
        if (mode == host::kIdCancel)
            return input_result::kCancelled;
        outlineMode = mode == kSegmentMode;
    }

    CGentaniJob01& bar = GentaniBar();
    PointList vertices;
    host::Point3d base, opposite;
    if (outlineMode) {
        const int result = InputOutline(vertices);
        if (result != input_result::kMade)
            return result;
        OutlineFrame(vertices, heading, base, opposite);
    } else {
        const auto first = host::PromptPoint({.prompt = LoadText(res::kBasePointPrompt)});
        if (first.status != host::Status::Normal)
            return input_result::kNoBasePoint;
        base = first.value;
        const std::optional<host::Point3d> second = DragRectangle(base, heading);
        if (!second)
            return input_result::kDragCancelled;
        opposite = *second;
    }
    bar.m_baseCorner = base;
    bar.m_oppositeCorner = opposite;
    const std::array<host::Point3d, 4> corners = RectangleAlong(base, opposite, heading);
    measures.widthM = RoundToHundredths(std::hypot(corners[1].x - base.x, corners[1].y - base.y) * 0.001);
    measures.depthM = RoundToHundredths(std::hypot(corners[3].x - base.x, corners[3].y - base.y) * 0.001);
    if (!outlineMode)
        vertices.assign(corners.begin(), corners.end());
    const double sideAngle = DirectionDeg(corners[0], corners[1]);
    double area = 0.0;
    if (CreateSectionBlock(sectionId, std::vector<host::Point3d>(vertices.begin(), vertices.end()),
                           area) != 0 ||
        sectionId.IsNull()) {
        sectionId = {};
        return input_result::kDragCancelled;
    }
    (void)hostutil::WriteXDataStrings(sectionId, kPlacementAngleApp,
                                      {Formatted(heading), Formatted(sideAngle)});
    measures.areaM2 = RoundToHundredths(area * 0.000001);
    return input_result::kMade;
}

}  // namespace gentani
