/*
 * Turns a pick or a few prompts into a closed point list and hands it to BuildArea with the kind
 * chosen in the dialog. RunAreaCreation loops over the first prompt: an angle leads to
 * RectangleAtAngle, which drags the opposite corner, vertex mode collects points in a temporary
 * polyline, and other picked inserts go to TraceAreaFromWalls. The kind is looked up afresh for
 * each preview, vertex and build, not held from the start. A miss or a failed trace leads back to
 * the first prompt, while a finished or cancelled rectangle ends the run.
 */
#include "AddIn/KxAinReport/area/area_create.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/area/area_geometry.h"
#include "AddIn/KxAinReport/area/wall_trace.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "hostutil/xdata_core.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace kxreport {

namespace {

// The ERRNO value that RunAreaCreation takes for Enter when a pick reports an error; other values
// count as a miss.
constexpr int kEnterErrno = 52;

// A nonzero result of the lookup gives an empty name, which fails the RT test in RunAreaCreation,
// so such an insert goes on to the wall trace.
std::wstring CreatePartName(host::ObjectId id)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return {};
    return std::wstring(name.data());
}

// Layers that come from an external reference carry a prefix that ends in a bar. Only the text
// after the last bar is kept, so "PLAN|A71" gives "A71"; a name without a bar is returned whole.
std::wstring OwnLayerName(const std::wstring& layer, bool fromReference)
{
    if (!fromReference)
        return layer;
    const std::size_t bar = layer.rfind(L'|');
    return bar == std::wstring::npos ? layer : layer.substr(bar + 1);
}

// An entity that cannot be opened counts as not lying on the label layer.
bool OnRoomLabelLayer(host::ObjectId id, bool fromReference)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && OwnLayerName(entity->Layer(), fromReference) == L"A71";
}

// Does nothing without a chosen kind. The result of BuildArea is dropped, so the callers end the
// same way whether or not an area came out.
void BuildChosen(const std::vector<host::Point3d>& closed)
{
    const auto kind = ChosenAreaKind();
    if (!kind)
        return;
    host::ObjectId area;
    (void)BuildArea(closed, *kind, area);
}

// The drag of the rectangle's end point: its four sides follow the cursor in the kind's colour,
// read again with every sample.
class AreaRectangleJig : public host::Jig {
public:
    AreaRectangleJig(const host::Point3d& base, double angleDeg) : m_base(base), m_angle(angleDeg)
    {
        SetPrompt(L"\n" + LoadText(res::kEndPoint) + L":");
        // The end point starts on the base point, so a preview drawn before the first sample is a
        // rectangle of no size.
        m_end = base;
    }
    host::DragStatus Sample() override { return ReadPoint(m_end, m_base); }
    bool UpdatePreview() override
    {
        // One polyline serves every sample, so its old vertices have to go first.
        while (m_preview.NumVerts() > 0)
            (void)m_preview.RemoveVertexAt(m_preview.NumVerts() - 1);
        const auto corners = AngledRectangle(m_base, m_end, m_angle);
        // AngledRectangle returns five points, the last repeating the base point. Only the first
        // four become vertices, because SetClosed adds the closing side.
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            (void)m_preview.AddVertexAt(static_cast<int>(i), host::Point2d(corners[i].x, corners[i].y));
        (void)m_preview.SetClosed(true);
        (void)m_preview.SetLinetype(L"CONTINUOUS");
        (void)m_preview.SetLineWeight(host::LineWeight::W000);
        const auto kind = ChosenAreaKind();
        (void)m_preview.SetColorIndex(kind ? kind->colour : 0);
        return true;
    }
    host::Entity* PreviewEntity() override { return &m_preview; }
    const host::Point3d& End() const { return m_end; }

private:
    host::Point3d m_base;
    double m_angle;
    host::Point3d m_end;
    host::Polyline m_preview;
};

// The rectangle at angle a: base point, then the opposite corner dragged.
void RectangleAtAngle(double angleDeg)
{
    const auto base = host::PromptPoint({LoadText(res::kBasePoint)});
    if (base.status != host::Status::Normal)
        return;
    AreaRectangleJig jig(base.value, angleDeg);
    if (jig.Run() != host::DragStatus::Normal)
        return;  // a cancelled drag leaves nothing
    BuildChosen(AngledRectangle(base.value, jig.End(), angleDeg));
}

// The working polyline of the vertex mode, erased when the mode ends without it.
class WorkingOutline {
public:
    ~WorkingOutline() { Erase(); }
    // The first point creates the polyline and adds it to the drawing; later points reopen it by
    // its id and append. m_id is set only once the drawing has taken the polyline, so a null m_id
    // means there is nothing to erase.
    bool Add(const host::Point3d& p, int colour)
    {
        if (m_id.IsNull()) {
            auto outline = std::make_unique<host::Polyline>();
            (void)outline->AddVertexAt(0, host::Point2d(p.x, p.y));
            if (host::Database* db = host::WorkingDatabase())
                (void)outline->SetLayer(host::OpenForRead<host::LayerRecord>(db->CurrentLayer())
                                            ? CurrentLayerName(*db)
                                            : std::wstring(L"0"));
            (void)outline->SetLinetype(L"CONTINUOUS");
            (void)outline->SetLineWeight(host::LineWeight::W000);
            (void)outline->SetColorIndex(colour);
            host::ObjectId id;
            // The pointer is given up here; from now on the polyline is reached only through its
            // id.
            if (ApiComn_AddEntity(outline.release(), &id) != 0)
                return false;
            m_id = id;
            return true;
        }
        auto outline = host::OpenForWrite<host::Polyline>(m_id);
        if (!outline)
            return false;
        (void)outline->SetColorIndex(colour);
        return outline->AddVertexAt(outline->NumVerts(), host::Point2d(p.x, p.y)) == host::Status::Ok;
    }
    // Removes the last vertex; false without a polyline. One vertex: the polyline goes.
    bool Undo()
    {
        auto outline = host::OpenForWrite<host::Polyline>(m_id);
        if (!outline)
            return false;
        if (outline->NumVerts() <= 1) {
            // Erase opens the same polyline for writing, so this handle has to be closed first.
            outline.Close();
            Erase();
            return true;
        }
        return outline->RemoveVertexAt(outline->NumVerts() - 1) == host::Status::Ok;
    }
    std::vector<host::Point3d> Vertices() const
    {
        std::vector<host::Point3d> points;
        if (auto outline = host::OpenForRead<host::Polyline>(m_id))
            for (int i = 0; i < outline->NumVerts(); ++i)
                if (auto p = outline->Point2dAt(i))
                    points.emplace_back(p->x, p->y, 0.0);
        return points;
    }
    std::optional<host::Point3d> Last() const
    {
        const auto points = Vertices();
        return points.empty() ? std::nullopt : std::optional<host::Point3d>(points.back());
    }
    void Erase()
    {
        if (m_id.IsNull())
            return;
        // m_id is cleared even when the polyline cannot be opened, so a second call, such as the
        // destructor's after an explicit Erase, does nothing.
        if (auto outline = host::OpenForWrite<host::Entity>(m_id))
            (void)outline->Erase();
        m_id = {};
    }

private:
    static std::wstring CurrentLayerName(host::Database& db)
    {
        auto layer = host::OpenForRead<host::LayerRecord>(db.CurrentLayer());
        return layer ? layer->Name() : std::wstring(L"0");
    }
    host::ObjectId m_id;
};

// Vertex mode: true when it finished an outline (an area made or not), false when it failed or
// was cancelled; the working polyline never outlives it.
bool VertexMode()
{
    WorkingOutline outline;
    // Counts the vertices and has to keep step with the polyline: up after a successful Add, down
    // after a successful Undo. It selects the prompt and decides what Enter does.
    int n = 0;
    std::optional<host::Point3d> first;
    for (;;) {
        host::PromptOptions options;
        if (n == 0) {
            options.prompt = LoadText(res::kFirstVertex);
        } else {
            options.prompt = LoadText(n == 1 ? res::kNextVertex : res::kNextVertexOrClose);
            options.keywords = L"U";
            // With a single vertex Enter is not accepted, as there is no outline to finish; from
            // two vertices on it ends the input.
            options.flags = n == 1 ? host::kNoNull : 0u;
            // Read from the polyline itself, so after an undo the prompt starts from the vertex
            // that is now last.
            options.basePoint = outline.Last();
        }
        const auto answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal) {
            const auto kind = ChosenAreaKind();
            // Without a kind there is no colour for the vertex, so the mode fails here and the
            // destructor removes the vertices placed so far.
            if (!kind || !outline.Add(answer.value, kind->colour)) {
                host::Print(LoadText(res::kOutlineFailed));
                return false;
            }
            if (n == 0)
                first = answer.value;
            ++n;
            // The comparison is exact and starts with the third point, so a second point on the
            // first does not close the outline. Points A, B, C, A end the loop with n at 4.
            if (n > 2 && answer.value.x == first->x && answer.value.y == first->y)
                break;  // placed on the first vertex: closed at once
            continue;
        }
        if (answer.status == host::Status::Keyword && host::CompareCaseless(answer.keyword, L"U") == 0) {
            if (!outline.Undo()) {
                host::Print(LoadText(res::kOutlineFailed));
                return false;
            }
            --n;
            if (n == 0)
                first.reset();
            continue;
        }
        if (answer.status == host::Status::None) {
            // Enter at the very first vertex prompt arrives here; false sends the caller back to
            // its own first prompt.
            if (n < 2)
                return false;
            if (n == 2) {
                const auto two = outline.Vertices();
                if (two.size() != 2)
                    return false;
                // Two vertices are read as opposite corners of a rectangle parallel to the axes:
                // (1,2) and (5,4) give (1,2), (5,2), (5,4), (1,4) and (1,2) again.
                const host::Point3d a = two[0], b = two[1];
                const std::vector<host::Point3d> corners = {
                    {a.x, a.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}, {a.x, b.y, 0}};
                const std::vector<host::Point3d> closed = {corners[0], corners[1], corners[2],
                                                           corners[3], corners[0]};
                outline.Erase();
                BuildChosen(closed);
                return true;
            }
            break;
        }
        return false;  // cancelled: the working polyline goes with the mode
    }
    // The points exist only in the polyline, so they are copied out before it is erased.
    std::vector<host::Point3d> distinct = DistinctVertices(outline.Vertices());
    outline.Erase();
    if (distinct.size() < 3)
        return true;  // no area, and no working polyline left behind
    // BuildArea takes a closed list, with the first point repeated at the end.
    distinct.push_back(distinct.front());
    BuildChosen(distinct);
    return true;
}

// The angle in whole degrees of a picked line or route piece, in drawing coordinates.
std::optional<double> AngleOfPicked(host::ObjectId picked, const host::Matrix3d& pickTransform)
{
    // The line's points are in the coordinates of the block that holds it. Both pass through the
    // pick's transform before the angle is taken, so a rotated insert turns the angle too.
    // Anything but a line gives nullopt.
    if (auto line = host::OpenForRead<host::Line>(picked))
        return RootComn_Get2PointAngle(pickTransform * line->Start(), pickTransform * line->End());
    return std::nullopt;
}

}  // namespace

// Splits the diagonal into a part along the angle and a part across it, and steps from the base
// point by each. For base (0,0), end (4,3) and 90 degrees, along is 3 and across is -4, so c2 is
// (0,3) and c4 is (4,0). Both take the base point's z, while end keeps its own.
std::vector<host::Point3d> AngledRectangle(const host::Point3d& base, const host::Point3d& end,
                                           double angleDeg)
{
    // fmod keeps the sign of the angle, so a negative remainder gets a full turn added: -30
    // becomes 330, and 750 becomes 30.
    double normalised = std::fmod(angleDeg, 360.0);
    if (normalised < 0)
        normalised += 360.0;
    const double a = normalised * std::numbers::pi / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const double dx = end.x - base.x, dy = end.y - base.y;
    const double along = dx * ux + dy * uy;
    const double across = -dx * uy + dy * ux;
    const host::Point3d c2(base.x + ux * along, base.y + uy * along, base.z);
    const host::Point3d c4(base.x - uy * across, base.y + ux * across, base.z);
    return {base, c2, end, c4, base};
}

void RunAreaCreation()
{
    for (;;) {
        const auto pick = host::PickNested({LoadText(res::kFirstPrompt), 0, L"A P"});
        if (pick.status == host::Status::Keyword) {
            if (host::CompareCaseless(pick.keyword, L"A") == 0) {
                const auto angle = host::PromptAngle({LoadText(res::kAngle)});
                if (angle.status != host::Status::Normal)
                    return;
                // AngledRectangle works in degrees, so the prompt's value is converted first.
                RectangleAtAngle(ApiComn_ConvToAngle(angle.value));
                return;
            }
            // P is the only other keyword offered. A vertex mode that fails or is cancelled
            // returns to the first prompt instead of ending the command.
            if (VertexMode())
                return;
            continue;
        }
        if (pick.status == host::Status::None) {
            RectangleAtAngle(0.0);
            return;
        }
        if (pick.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kEnterErrno) {
                RectangleAtAngle(0.0);
                return;
            }
            continue;  // a miss: asked again
        }
        if (pick.status != host::Status::Normal)
            return;  // cancelled

        const host::NestedPick& nested = pick.value;
        // Made anew for each pick, so the reference data of a failed trace cannot reach the next
        // one.
        WallTraceSeed seed;
        host::ObjectId picked = nested.entity;
        if (!nested.containers.empty()) {
            // The last container is the insert that lies in the drawing itself. Only when its
            // block is an external reference does the seed take the insert's id and transform.
            const host::ObjectId outermost = nested.containers.back();
            if (auto reference = host::OpenForRead<host::BlockReference>(outermost)) {
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                if (block && block->IsFromExternalReference()) {
                    seed.fromReference = true;
                    seed.outermost = outermost;
                    seed.transform = reference->BlockTransform();
                }
            }
        }
        // A room label can be hit on its attribute or on geometry in its block; either way the
        // pick is raised to the label's reference, provided that lies on the label layer.
        // Otherwise the entity itself stays picked, so a line inside some other block can still
        // give its angle below.
        if (auto attribute = host::OpenForRead<host::Attribute>(picked)) {
            const host::ObjectId owner = attribute->OwnerId();
            attribute.Close();
            if (OnRoomLabelLayer(owner, seed.fromReference))
                picked = owner;
        } else if (!nested.containers.empty() &&
                   OnRoomLabelLayer(nested.containers.front(), seed.fromReference)) {
            picked = nested.containers.front();
        }

        // This tests whether there is an angle, not its value, so a horizontal line with angle 0
        // is accepted.
        if (const auto angle = AngleOfPicked(picked, nested.xform)) {
            RectangleAtAngle(*angle);
            return;
        }
        if (!host::OpenForRead<host::BlockReference>(picked))
            continue;
        const std::wstring name = CreatePartName(picked);
        // A part whose name starts with RT, in either case, is never traced. It gives an angle
        // only if it has KX_LINK data and at least two connection marks, the first two setting the
        // direction; otherwise the pick is asked again.
        if (host::ToUpperAscii(name).starts_with(L"RT")) {
            std::vector<host::Point3d> marks;
            host::ObjectId part = picked;
            if (hostutil::HasXData(picked, L"KX_LINK") &&
                KxComn_GetConnectPoint(part, marks, KXCONECT_LAYER.c_str(), nullptr) == 0 &&
                marks.size() >= 2) {
                // The marks lie in the space holding the piece; the pick's transform brings
                // them into the drawing.
                RectangleAtAngle(
                    RootComn_Get2PointAngle(nested.xform * marks[0], nested.xform * marks[1]));
                return;
            }
            continue;
        }
        host::Print(LoadText(res::kTraceStarted));
        seed.insert = picked;
        host::ObjectId area;
        // Only 0 ends the command; after a failed trace the user can pick another label.
        if (TraceAreaFromWalls(seed, area) == 0) {
            host::Print(LoadText(res::kTraceDone));
            return;
        }
        host::Print(LoadText(res::kTraceFailed));
    }
}

}  // namespace kxreport
