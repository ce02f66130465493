// LINE, PLINE, CIRCLE, DONUT and TEXT: what a script needs to draw.
#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <vector>

namespace host::commands {

namespace {

// Segments from point to point until Enter; Undo takes the last one back, Close returns to
// the first point and ends. Segments drawn before an Esc stay.
void RunLine()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto first = AskPoint(L"From point: ", {}, {}, kNoNull);
    if (Ended(first.status))
        return;
    std::vector<Point3d> points{first.value};
    std::vector<ObjectId> segments;
    for (;;) {
        const bool canClose = segments.size() >= 2;
        auto next = AskPoint(
            canClose ? L"To point [Close/Undo]: " : L"To point [Undo]: ",
            points.back(), canClose ? L"Close Undo" : L"Undo");
        if (Ended(next.status) || next.status == Status::None)
            return;
        if (next.status == Status::Keyword && next.keyword == L"Undo") {
            if (segments.empty()) {
                Print(L"No segment is left to undo.");
                continue;
            }
            if (auto line = OpenForWrite<Line>(segments.back()))
                (void)line->Erase();
            segments.pop_back();
            points.pop_back();
            continue;
        }
        const Point3d to = next.status == Status::Keyword ? points.front() : next.value;
        segments.push_back(AppendToCurrentSpace(*db, std::make_unique<Line>(points.back(), to)));
        points.push_back(to);
        if (next.status == Status::Keyword)
            return;  // Close
    }
}

// A lightweight polyline of straight segments through the points given until Enter; Close
// closes it and ends, Undo takes the last point back. The polyline lies at the first point's
// height. It is drawn when the command ends with two points or more, also after an Esc, so that
// what was drawn stays.
void RunPolyline()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto first = AskPoint(L"Specify start point: ", {}, {}, kNoNull);
    if (Ended(first.status))
        return;
    std::vector<Point3d> points{first.value};
    bool closed = false;
    for (;;) {
        const bool canClose = points.size() >= 3;
        auto next = AskPoint(
            canClose ? L"Specify next point [Close/Undo]: " : L"Specify next point [Undo]: ",
            points.back(), canClose ? L"Close Undo" : L"Undo");
        if (Ended(next.status) || next.status == Status::None)
            break;
        if (next.status == Status::Keyword && next.keyword == L"Undo") {
            if (points.size() == 1)
                Print(L"No point is left to undo.");
            else
                points.pop_back();
            continue;
        }
        if (next.status == Status::Keyword) {
            closed = true;
            break;
        }
        points.push_back(next.value);
    }
    if (points.size() < 2)
        return;
    auto polyline = std::make_unique<Polyline>();
    for (std::size_t i = 0; i < points.size(); ++i)
        (void)polyline->AddVertexAt(static_cast<int>(i), Point2d(points[i].x, points[i].y));
    (void)polyline->SetElevation(points.front().z);
    (void)polyline->SetClosed(closed);
    (void)AppendToCurrentSpace(*db, std::move(polyline));
}

void RunCircle()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto center = AskPoint(L"Circle centre: ", {}, {}, kNoNull);
    if (Ended(center.status))
        return;
    PromptOptions options;
    options.prompt = L"Radius [Diameter]: ";
    options.keywords = L"Diameter";
    options.basePoint = center.value;
    options.flags = kNoNull | kNoZero | kNoNegative;
    auto size = PromptDistance(options);
    if (Ended(size.status))
        return;
    double radius = size.value;
    if (size.status == Status::Keyword) {
        options.prompt = L"Diameter: ";
        options.keywords.clear();
        auto diameter = PromptDistance(options);
        if (Ended(diameter.status))
            return;
        radius = diameter.value / 2.0;
    }
    (void)AppendToCurrentSpace(*db,
                               std::make_unique<Circle>(center.value, Vector3d(0, 0, 1), radius));
}

// A diameter prompt with the variable's value as its default; a typed value is stored in it.
// False when the command ends.
bool AskDonutDiameter(const wchar_t* label, const wchar_t* variable, unsigned flags)
{
    PromptOptions options;
    options.prompt = Format(L"%s <%.4f>: ", label, GetVarReal(variable));
    options.flags = flags;
    auto typed = PromptDistance(options);
    if (Ended(typed.status))
        return false;
    if (typed.status == Status::Normal)
        (void)SetVarReal(variable, typed.value);
    return true;
}

// A filled ring as the platform draws it: a closed polyline of two half-circle arcs on the ring's
// middle circle, as wide as the ring.
std::unique_ptr<Polyline> DonutAt(const Point3d& centre, double inner, double outer)
{
    const double middle = (inner + outer) / 4.0;
    auto ring = std::make_unique<Polyline>();
    (void)ring->AddVertexAt(0, Point2d(centre.x - middle, centre.y), 1.0);
    (void)ring->AddVertexAt(1, Point2d(centre.x + middle, centre.y), 1.0);
    (void)ring->SetClosed(true);
    (void)ring->SetConstantWidth(std::abs(outer - inner) / 2.0);
    (void)ring->SetElevation(centre.z);
    return ring;
}

// Inner and outer diameter (Enter keeps DONUTID and DONUTOD), then one ring per centre until
// Enter. Rings drawn before an Esc stay.
void RunDonut()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    if (!AskDonutDiameter(L"Inside diameter of donut", L"DONUTID", kNoNegative) ||
        !AskDonutDiameter(L"Outside diameter of donut", L"DONUTOD", kNoNegative | kNoZero))
        return;
    const double inner = GetVarReal(L"DONUTID");
    const double outer = GetVarReal(L"DONUTOD");
    for (;;) {
        auto centre = AskPoint(L"Center of donut: ");
        if (Ended(centre.status) || centre.status == Status::None)
            return;
        (void)AppendToCurrentSpace(*db, DonutAt(centre.value, inner, outer));
    }
}

// One line of text: start point, height (Enter: TEXTSIZE), rotation (Enter: 0), the text.
void RunText()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto start = AskPoint(L"Text start point: ", {}, {}, kNoNull);
    if (Ended(start.status))
        return;
    double height = 2.5;
    if (auto size = db->HeaderVar(L"TEXTSIZE"))
        if (auto value = RealOf(size->value))
            height = *value;
    PromptOptions heightOptions;
    heightOptions.prompt = Format(L"Text height <%.4f>: ", height);
    heightOptions.basePoint = start.value;
    heightOptions.flags = kNoZero | kNoNegative;
    auto typedHeight = PromptDistance(heightOptions);
    if (Ended(typedHeight.status))
        return;
    if (typedHeight.status == Status::Normal) {
        height = typedHeight.value;
        (void)db->SetHeaderVar(L"TEXTSIZE", {40, height});
    }
    PromptOptions angleOptions;
    angleOptions.prompt = L"Text angle <0>: ";
    angleOptions.basePoint = start.value;
    auto angle = PromptAngle(angleOptions);
    if (Ended(angle.status))
        return;
    PromptOptions textOptions;
    textOptions.prompt = L"Text: ";
    textOptions.allowSpaces = true;
    auto text = PromptString(textOptions);
    if (Ended(text.status) || text.value.empty())
        return;
    auto entity = std::make_unique<Text>(start.value, text.value, height,
                                         angle.status == Status::Normal ? angle.value : 0.0);
    (void)entity->SetTextStyleId(db->CurrentTextStyle());
    (void)AppendToCurrentSpace(*db, std::move(entity));
}

}  // namespace

void AddDrawCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"LINE", CommandFlags::Modal, RunLine);
    AddHostCommand(stack, L"PLINE", CommandFlags::Modal, RunPolyline);
    AddHostCommand(stack, L"CIRCLE", CommandFlags::Modal, RunCircle);
    AddHostCommand(stack, L"DONUT", CommandFlags::Modal, RunDonut);
    AddHostCommand(stack, L"TEXT", CommandFlags::Modal, RunText);
}

}  // namespace host::commands
