// The point loop that draws a division, its polyline operations and the pick of a division.
#include "AddIn/KxKXCAL/ventilation/division_drawing.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <memory>

namespace {

namespace res = kxcal::res;

// The vertex in the polyline's plane; the origin for an index out of range.
host::Point2d VertexOf(const host::Polyline& polyline, int index)
{
    const auto vertex = polyline.Point2dAt(index);
    return vertex ? *vertex : host::Point2d{};
}

std::unique_ptr<host::Polyline> NewDivisionPolyline(const std::wstring& layer)
{
    auto polyline = std::make_unique<host::Polyline>();
    (void)polyline->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId layerId;
    if (!layer.empty() && CalComn_GetOrCreateLayer(layer, layerId))
        (void)polyline->SetLayer(layer);
    (void)polyline->SetColor(host::Color{});
    return polyline;
}

bool AppendDivision(std::unique_ptr<host::Polyline> polyline, host::ObjectId& division)
{
    std::unique_ptr<host::Entity> entity = std::move(polyline);
    return CalComn_AppendToModelSpace(entity, division) == 1;
}

// The prompt for the vertex after count accepted ones.
host::PromptOptions VertexPrompt(int count, const host::Point3d& last)
{
    if (count == 0)
        return {.prompt = kxcal::LoadText(res::kFirstVertexPrompt)};
    host::PromptOptions options{
        .prompt = kxcal::LoadText(count == 1 ? res::kSecondVertexPrompt : res::kNextVertexPrompt),
        .keywords = L"U",
        .basePoint = last};
    if (count == 1)
        options.flags = host::kNoNull;
    return options;
}

bool FailDrawing(host::ObjectId& division)
{
    host::Print(kxcal::LoadText(res::kDivisionDrawFailed));
    if (!division.IsNull())
        (void)CalComn_EraseObject(division);
    division = {};
    return false;
}

}  // namespace

bool Kanki_DrawDivision(int kind, host::ObjectId& division)
{
    division = {};
    int count = 0;
    host::Point3d first, last;
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(VertexPrompt(count, last));
        if (answer.status == host::Status::Normal) {
            if (!Kanki_AddDivisionVertex(answer.value, kind, division))
                return FailDrawing(division);
            if (++count == 1)
                first = answer.value;
            // The first point again closes the figure by its vertex, not by the flag.
            if (count >= 3 && answer.value.x == first.x && answer.value.y == first.y)
                return true;
            last = answer.value;
        } else if (answer.status == host::Status::Keyword) {
            if (answer.keyword.empty() || answer.keyword.front() != L'U')
                continue;
            if (!Kanki_RemoveLastVertex(division))
                return FailDrawing(division);
            (void)Kanki_GetLastVertex(division, last);
            --count;
        } else if (answer.status == host::Status::None) {
            if (count <= 1)
                return false;
            if (count == 2)
                return Kanki_MakeRectangleDivision(division) || FailDrawing(division);
            (void)Kanki_CloseDivision(division);
            return true;
        } else {
            return false;
        }
    }
}

bool Kanki_AddDivisionVertex(const host::Point3d& point, int kind, host::ObjectId& division)
{
    if (division.IsNull()) {
        auto polyline = NewDivisionPolyline(Kanki_DivisionLayerName(kind));
        if (polyline->AddVertexAt(0, {point.x, point.y}) != host::Status::Ok)
            return false;
        return AppendDivision(std::move(polyline), division);
    }
    const kxcomn::CurrentDocumentWriteLock lock;
    auto polyline = host::OpenForWrite<host::Polyline>(division);
    return polyline &&
           polyline->AddVertexAt(polyline->NumVerts(), {point.x, point.y}) == host::Status::Ok;
}

bool Kanki_MakeRectangleDivision(host::ObjectId& division)
{
    host::Point2d a, b;
    std::wstring layer;
    {
        const kxcomn::CurrentDocumentWriteLock lock;
        auto polyline = host::OpenForWrite<host::Polyline>(division);
        if (!polyline || polyline->NumVerts() < 2)
            return false;
        a = VertexOf(*polyline, 0);
        b = VertexOf(*polyline, 1);
        layer = polyline->Layer();
        if (polyline->Erase() != host::Status::Ok)
            return false;
    }
    auto rectangle = NewDivisionPolyline(layer);
    const host::Point2d corners[] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    for (int i = 0; i < 4; ++i)
        (void)rectangle->AddVertexAt(i, corners[i]);
    (void)rectangle->SetClosed(true);
    division = {};
    return AppendDivision(std::move(rectangle), division);
}

int Kanki_CloseDivision(host::ObjectId division)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto polyline = host::OpenForWrite<host::Polyline>(division);
    return polyline && polyline->SetClosed(true) == host::Status::Ok ? 1 : 0;
}

bool Kanki_RemoveLastVertex(host::ObjectId& division)
{
    int vertices = 0;
    {
        const kxcomn::CurrentDocumentWriteLock lock;
        auto polyline = host::OpenForWrite<host::Polyline>(division);
        if (!polyline)
            return false;
        vertices = polyline->NumVerts();
        if (vertices >= 2)
            return polyline->RemoveVertexAt(vertices - 1) == host::Status::Ok;
    }
    if (vertices == 0)
        return false;
    return CalComn_EraseObject(division) == 1;  // the only vertex: the figure goes
}

bool Kanki_GetLastVertex(host::ObjectId division, host::Point3d& point)
{
    point = {};
    auto polyline = host::OpenForRead<host::Polyline>(division);
    if (!polyline || polyline->NumVerts() == 0)
        return false;
    const host::Point2d last = VertexOf(*polyline, polyline->NumVerts() - 1);
    point = {last.x, last.y, 0.0};
    return true;
}

double Kanki_DivisionAreaM2(host::ObjectId division)
{
    auto polyline = host::OpenForRead<host::Polyline>(division);
    if (!polyline)
        return 0.0;
    const auto area = polyline->Area();
    return area ? *area * 1e-6 : 0.0;
}

bool Kanki_PickDivision(int kind, cKXCAL_ComFunc& calc, KankiRoomRecord& record,
                        host::ObjectId& division)
{
    record = KankiRoomRecord{};
    division = {};
    const std::wstring layer = Kanki_DivisionLayerName(kind);
    for (;;) {
        const host::Answer<host::Pick> answer =
            host::PickEntity({.prompt = kxcal::LoadText(res::kPickDivisionPrompt)});
        if (answer.status != host::Status::Normal)
            return false;
        std::wstring pickedLayer;
        {
            auto entity = host::OpenForRead<host::Entity>(answer.value.entity);
            if (!entity) {
                host::Print(kxcal::LoadText(res::kDivisionOpenFailed));
                return false;
            }
            pickedLayer = host::Trim(entity->Layer());
        }
        if (pickedLayer == layer) {
            division = answer.value.entity;
            break;
        }
        host::Print(kxcal::LoadText(kind == 1 ? res::kNotNValueDivision : res::kNotGasDivision));
    }
    if (!Kanki_ReadDivisionAttr(division, record, calc)) {
        host::Print(kxcal::LoadText(res::kDivisionReadFailed));
        return false;
    }
    record.kind = kind;
    return true;
}
