// REVCLOUD with its Object option, as programs drive it on the command line ("o", the entity,
// "n" or "y" for reversing the arcs): a closed light-weight polyline or a circle is turned into
// the cloud in place (same id, its own layer and linetype); any other entity gets a new closed
// cloud polyline round its plan extents, with the drawing's current properties. Every cloud,
// made in place or new, shows in the drawing's current colour, so that a program sets the colour
// of its clouds by CECOLOR. The arcs are sized by revision_cloud.h.
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/host_commands/edit_refusal.h"
#include "host/editor/host_commands/revision_cloud.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <memory>
#include <optional>
#include <vector>

namespace host::commands {

namespace revcloud_command_detail {

constexpr int kErrnoEnterAtPick = 52;

// "Object" (typed or Enter, the default); false when the command ends.
bool AskObjectOption()
{
    PromptOptions options;
    options.prompt = L"Revision cloud [Object] <Object>: ";
    options.keywords = L"Object";
    const Answer<std::wstring> answer = PromptKeyword(options);
    return !Ended(answer.status);
}

// The entity to cloud; a miss asks again, Enter ends the command (nullopt).
std::optional<ObjectId> AskObject()
{
    PromptOptions options;
    options.prompt = L"Select object: ";
    for (;;) {
        const Answer<Pick> pick = PickEntity(options);
        if (pick.status == Status::Normal)
            return pick.value.entity;
        if (pick.status == Status::Cancel) {
            MarkCommandCancelled();
            return std::nullopt;
        }
        if (pick.status == Status::Error && GetVarInt(L"ERRNO") == kErrnoEnterAtPick) {
            Print(L"No object selected.");
            return std::nullopt;
        }
        Print(L"No object found there.");
    }
}

// Whether the arcs bulge into the outline ("Yes") instead of out of it ("No", the default);
// nullopt when the command ends.
std::optional<bool> AskReverse()
{
    PromptOptions options;
    options.prompt = L"Reverse direction [Yes/No] <No>: ";
    options.keywords = L"Yes No";
    const Answer<std::wstring> answer = PromptKeyword(options);
    if (Ended(answer.status))
        return std::nullopt;
    return answer.status == Status::Normal && answer.value == L"Yes";
}

std::vector<CloudVertex> OutlineOf(const Polyline& polyline)
{
    std::vector<CloudVertex> outline;
    for (int i = 0; i < polyline.NumVerts(); ++i)
        outline.push_back({*polyline.Point2dAt(i), *polyline.BulgeAt(i)});
    return outline;
}

void PutOutline(Polyline& polyline, const std::vector<CloudVertex>& cloud)
{
    while (polyline.NumVerts() > 0)
        (void)polyline.RemoveVertexAt(polyline.NumVerts() - 1);
    for (const CloudVertex& vertex : cloud)
        (void)polyline.AddVertexAt(polyline.NumVerts(), vertex.point, vertex.bulge);
    (void)polyline.SetClosed(true);
}

// The drawing's current colour (CECOLOR) given to a cloud made in place.
void TakeCurrentColour(const Database& db, Entity& cloud)
{
    if (const auto colour = db.HeaderVar(L"CECOLOR"))
        if (const auto index = IntOf(colour->value); index && Color::IsValidIndex(*index))
            (void)cloud.SetColorIndex(*index);
}

void SayNotClouded()
{
    Print(L"The object has no outline to make a cloud of.");
}

// The closed polyline's own vertices become the cloud's.
void CloudPolylineInPlace(const Database& db, Polyline& polyline, bool inward)
{
    const std::vector<CloudVertex> cloud = CloudOutline(OutlineOf(polyline), inward);
    if (cloud.empty()) {
        SayNotClouded();
        return;
    }
    PutOutline(polyline, cloud);
    TakeCurrentColour(db, polyline);
}

// The circle hands its id over to a cloud polyline in its plane with its layer and linetype.
void CloudCircleInPlace(const Database& db, Circle& circle, bool inward)
{
    const Point3d centre = Matrix3d::WorldToPlane(circle.Normal()) * circle.Center();
    const double radius = circle.Radius();
    // two half circles, counter-clockwise
    const std::vector<CloudVertex> outline = {{Point2d(centre.x - radius, centre.y), 1.0},
                                              {Point2d(centre.x + radius, centre.y), 1.0}};
    const std::vector<CloudVertex> cloud = CloudOutline(outline, inward);
    if (cloud.empty()) {
        SayNotClouded();
        return;
    }
    auto polyline = std::make_unique<Polyline>();
    PutOutline(*polyline, cloud);
    (void)polyline->SetNormal(circle.Normal());
    (void)polyline->SetElevation(centre.z);
    (void)polyline->SetThickness(circle.Thickness());
    (void)polyline->SetLayer(circle.Layer());
    (void)polyline->SetLinetype(circle.Linetype());
    (void)polyline->SetLinetypeScale(circle.LinetypeScale());
    (void)polyline->SetLineWeight(circle.GetLineWeight());
    (void)polyline->SetTransparencyAlpha(circle.TransparencyAlpha());
    TakeCurrentColour(db, *polyline);
    if (circle.HandOverTo(std::move(polyline)) != Status::Ok)
        Print(L"The circle cannot be turned into a cloud.");
}

// A new cloud round the entity's plan extents, at the bottom of them.
void CloudAroundExtents(Database& db, const Entity& entity, bool inward)
{
    const Result<Extents3d> extents = entity.GeomExtents();
    if (!extents) {
        SayNotClouded();
        return;
    }
    const Point3d& min = extents->Min();
    const Point3d& max = extents->Max();
    const std::vector<CloudVertex> cloud =
        CloudOutline(CloudFrameAround(min.ConvertTo2d(), max.ConvertTo2d()), inward);
    if (cloud.empty()) {
        SayNotClouded();
        return;
    }
    auto polyline = std::make_unique<Polyline>();
    PutOutline(*polyline, cloud);
    (void)polyline->SetElevation(min.z);
    (void)AppendToCurrentSpace(db, std::move(polyline));
}

void RunRevisionCloud()
{
    Database* db = WritableDrawing();
    if (db == nullptr || !AskObjectOption())
        return;
    const std::optional<ObjectId> picked = AskObject();
    if (!picked)
        return;
    const std::optional<bool> inward = AskReverse();
    if (!inward)
        return;
    // polylines and circles change in place; anything else is only read for its extents
    const ClassInfo* kind = picked->ObjectClass();
    if (kind != nullptr && (kind->IsDerivedFrom(Polyline::Type()) || kind->IsDerivedFrom(Circle::Type()))) {
        auto entity = OpenForWrite<Entity>(*picked);
        if (!entity) {
            Print(DescribeRefusal(*picked, entity.status()));
            return;
        }
        auto* polyline = Cast<Polyline>(entity.get());
        if (polyline == nullptr) {
            CloudCircleInPlace(*db, *Cast<Circle>(entity.get()), *inward);
            return;
        }
        if (polyline->Closed()) {
            CloudPolylineInPlace(*db, *polyline, *inward);
            return;
        }
    }
    auto entity = OpenForRead<Entity>(*picked);
    if (!entity) {
        Print(L"The object cannot be read.");
        return;
    }
    CloudAroundExtents(*db, *entity, *inward);
}

}  // namespace revcloud_command_detail

void AddRevisionCloudCommand(CommandStack& stack)
{
    AddHostCommand(stack, L"REVCLOUD", CommandFlags::Modal, revcloud_command_detail::RunRevisionCloud);
}

}  // namespace host::commands
