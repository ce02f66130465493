// The views of direct branches, bosses and insulation markers, drawn from their dimensions into a
// block of the working drawing or into view files beside a part drawing.
#include "tarvo/equipment/paramparts/pipe_part_views.h"

#include "kxcomn/data/current_properties.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/side_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace tarvo::paramparts {
namespace {

using host::Point3d;

constexpr wchar_t kVisibleLayer[] = L"2";
constexpr wchar_t kOutlineLayer[] = L"13";
constexpr wchar_t kConnectLayer[] = L"11";
constexpr wchar_t kPartsApp[] = L"KX_ATTR";
// The parameter the plan's half ellipse ends at, as the library's drawings have it.
constexpr double kHalfEllipseEnd = 3.14159265357989;
const host::Vector3d kUp{0, 0, 1};

// Views 2, 4 and 6 draw the geometry of views 1, 3 and 5 mirrored: view 2 about the X axis,
// views 4 and 6 about the Y axis.
enum class Mirror { None, AboutX, AboutY };

Mirror MirrorOf(int view)
{
    if (view == 2)
        return Mirror::AboutX;
    return view == 4 || view == 6 ? Mirror::AboutY : Mirror::None;
}

// The direction from center to p, in [0, 2 pi).
double DirectionAngle(const Point3d& p, const Point3d& center)
{
    const double angle = std::atan2(p.y - center.y, p.x - center.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Appends the entities of one view to its block, mirrored as the view asks; notes any refusal.
class ViewSink {
public:
    ViewSink(host::Database& db, host::ObjectId block, Mirror mirror)
        : m_db(db), m_block(block), m_mirror(mirror)
    {
    }
    bool Ok() const { return m_ok; }
    Mirror Mirroring() const { return m_mirror; }

    Point3d Map(const Point3d& p) const
    {
        switch (m_mirror) {
            case Mirror::AboutX:
                return {p.x, -p.y, p.z};
            case Mirror::AboutY:
                return {-p.x, p.y, p.z};
            default:
                return p;
        }
    }
    // Lines through the points in turn.
    void Path(const wchar_t* layer, std::initializer_list<Point3d> points)
    {
        const Point3d* previous = nullptr;
        for (const Point3d& p : points) {
            if (previous != nullptr)
                Append(std::make_unique<host::Line>(Map(*previous), Map(p)), layer);
            previous = &p;
        }
    }
    void Line(const wchar_t* layer, const Point3d& a, const Point3d& b) { Path(layer, {a, b}); }
    void Circle(const wchar_t* layer, const Point3d& center, double radius)
    {
        Append(std::make_unique<host::Circle>(Map(center), kUp, radius), layer);
    }
    // The arc about center from the angle of from counter-clockwise to the angle of to; mirrored,
    // from the image of to to the image of from.
    void Arc(const wchar_t* layer, const Point3d& center, double radius, const Point3d& from,
             const Point3d& to)
    {
        Point3d start = Map(from), end = Map(to);
        if (m_mirror != Mirror::None)
            std::swap(start, end);
        const Point3d c = Map(center);
        Append(std::make_unique<host::Arc>(c, kUp, radius, DirectionAngle(start, c),
                                           DirectionAngle(end, c)),
               layer);
    }
    // The half ellipse about center with the major radius along X; about the X axis it runs
    // from the half turn back to 0 (the other half).
    void HalfEllipse(const wchar_t* layer, const Point3d& center, double major, double minor)
    {
        const bool flipped = m_mirror == Mirror::AboutX;
        Append(std::make_unique<host::Ellipse>(Map(center), kUp, host::Vector3d{major, 0, 0},
                                               minor / major, flipped ? kHalfEllipseEnd : 0.0,
                                               flipped ? 0.0 : kHalfEllipseEnd),
               layer);
    }
    // A connection point with its data: the strings, or "KX-PARTS" without them.
    void ConnectPoint(const Point3d& at, const std::vector<std::wstring>* strings = nullptr)
    {
        auto point = std::make_unique<host::PointEntity>(Map(at));
        if (ParamPart_SetPartsXData(m_db, *point, kPartsApp, strings) != 0)
            m_ok = false;
        Append(std::move(point), kConnectLayer);
    }

private:
    void Append(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
    {
        auto block = host::OpenForWrite<host::BlockRecord>(m_block);
        if (!block || entity->SetLayer(layer) != host::Status::Ok ||
            !block->AppendEntity(std::move(entity)))
            m_ok = false;
    }

    host::Database& m_db;
    host::ObjectId m_block;
    Mirror m_mirror;
    bool m_ok = true;
};

// The dimensions as the views read them: a value the array does not hold reads as 0.
struct PipeDimensions {
    double first = 0, second = 0, third = 0;
    std::size_t count = 0;
};

PipeDimensions ReadDimensions(const std::vector<double>& values)
{
    auto at = [&](std::size_t i) { return i < values.size() ? values[i] : 0.0; };
    return {at(0), at(1), at(2), values.size()};
}

// r = D1/2, b = D2/2, c = the crossing's height (sqrt(r² - b²)), e = r + L.
struct PipeHalves {
    double pipe = 0, branch = 0, crossing = 0, boss = 0;
};

std::optional<PipeHalves> BranchHalves(const std::vector<double>& values)
{
    const PipeDimensions d = ReadDimensions(values);
    PipeHalves h{d.first / 2, d.second / 2, 0, d.first / 2 + d.third};
    const Point3d crossing = GetPipeCircleCrossing(values, {h.branch, 0, 0}, {h.branch, h.pipe, 0});
    if (crossing.IsEqualTo(Point3d{0, 0, 0}))
        return std::nullopt;
    h.crossing = crossing.y;
    return h;
}

// The outline of a branch from y = bottom to the pipe's top, on "13".
void BranchOutline(ViewSink& sink, const PipeHalves& h, double bottom)
{
    sink.Path(kOutlineLayer, {{-h.branch, bottom, 0},
                              {-h.branch, h.pipe, 0},
                              {h.branch, h.pipe, 0},
                              {h.branch, bottom, 0},
                              {-h.branch, bottom, 0}});
}

// Plan of a direct branch with the intersection curve (three or more values).
void DirectBranchCurvePlan(ViewSink& sink, const PipeHalves& h)
{
    const double r = h.pipe, b = h.branch;
    sink.Line(kVisibleLayer, {-b, r, 0}, {b, r, 0});
    if (r != b) {
        sink.HalfEllipse(kVisibleLayer, {0, -r, 0}, b, r - h.crossing);
    } else {
        sink.Line(kVisibleLayer, {b, -r, 0}, {0, 0, 0});
        sink.Line(kVisibleLayer, {0, 0, 0}, {-b, -r, 0});
    }
    BranchOutline(sink, h, -r);
}

// Plan of a direct branch as a chamfered outline (two values): each outline side, then its copy.
void DirectBranchChamferPlan(ViewSink& sink, const PipeHalves& h)
{
    const double r = h.pipe, b = h.branch;
    sink.Line(kOutlineLayer, {-b, -r, 0}, {-b, r, 0});
    sink.Line(kVisibleLayer, {-b, -r, 0}, {-b, r, 0});
    sink.Line(kOutlineLayer, {-b, r, 0}, {b, r, 0});
    sink.Line(kVisibleLayer, {-b, r, 0}, {0, r, 0});
    sink.Line(kOutlineLayer, {b, r, 0}, {b, -r, 0});
    sink.Line(kVisibleLayer, {0, r, 0}, {b, 0, 0});
    sink.Line(kVisibleLayer, {b, 0, 0}, {b, -r, 0});
    sink.Line(kOutlineLayer, {b, -r, 0}, {-b, -r, 0});
    sink.Line(kVisibleLayer, {b, -r, 0}, {-b, -r, 0});
}

// The pipe's side arc of a branch seen along the pipe, from below the branch round to above it.
void PipeSideArc(ViewSink& sink, const wchar_t* layer, const PipeHalves& h)
{
    sink.Arc(layer, {0, 0, 0}, h.pipe, {-h.crossing, -h.branch, 0}, {-h.crossing, h.branch, 0});
}

void BranchSide(ViewSink& sink, const wchar_t* layer, const PipeHalves& h, double end)
{
    sink.Path(layer, {{-h.crossing, h.branch, 0},
                      {end, h.branch, 0},
                      {end, -h.branch, 0},
                      {-h.crossing, -h.branch, 0}});
}

// Views 5 and 6 of kinds 1 and 2: the branch seen from its end (view 6 without the circle).
void BranchEndView(ViewSink& sink, const PipeHalves& h, bool withCircle)
{
    const double r = h.pipe, b = h.branch;
    sink.Line(kVisibleLayer, {-b, r, 0}, {b, r, 0});
    sink.Line(kVisibleLayer, {b, -r, 0}, {-b, -r, 0});
    if (withCircle)
        sink.Circle(kVisibleLayer, {0, 0, 0}, b);
    BranchOutline(sink, h, -r);
    for (const Point3d& p : {Point3d{-b, 0, 0}, {0, 0, 0}, {b, 0, 0}})
        sink.ConnectPoint(p);
}

void DrawDirectBranch(ViewSink& sink, const std::vector<double>& values, const PipeHalves& h,
                      int view)
{
    const double r = h.pipe, b = h.branch;
    switch (view) {
        case 1:
        case 2:
            if (values.size() >= 3)
                DirectBranchCurvePlan(sink, h);
            else
                DirectBranchChamferPlan(sink, h);
            for (const Point3d& p : {Point3d{-b, 0, 0}, {0, -r, 0}, {b, 0, 0}})
                sink.ConnectPoint(p);
            return;
        case 3:
        case 4:
            PipeSideArc(sink, kVisibleLayer, h);
            BranchSide(sink, kVisibleLayer, h, -r);
            PipeSideArc(sink, kOutlineLayer, h);
            BranchSide(sink, kOutlineLayer, h, -r);
            for (const Point3d& p : {Point3d{0, 0, 0}, {-r, 0, 0}, {0, 0, 0}})
                sink.ConnectPoint(p);
            return;
        default:
            BranchEndView(sink, h, view == 5);
    }
}

void DrawBoss(ViewSink& sink, const PipeHalves& h, int view)
{
    const double r = h.pipe, b = h.branch, e = h.boss;
    switch (view) {
        case 1:
        case 2:
            sink.Line(kVisibleLayer, {-b, r, 0}, {b, r, 0});
            sink.Path(kVisibleLayer,
                      {{b, -r, 0}, {b, -e, 0}, {-b, -e, 0}, {-b, -r, 0}, {b, -r, 0}});
            BranchOutline(sink, h, -e);
            for (const Point3d& p : {Point3d{-b, 0, 0}, {b, 0, 0}, {0, -e, 0}})
                sink.ConnectPoint(p);
            return;
        case 3:
        case 4:
            sink.Circle(kVisibleLayer, {0, 0, 0}, r);
            BranchSide(sink, kVisibleLayer, h, -e);
            PipeSideArc(sink, kOutlineLayer, h);
            BranchSide(sink, kOutlineLayer, h, -e);
            for (const Point3d& p : {Point3d{0, 0, 0}, {-e, 0, 0}, {0, 0, 0}})
                sink.ConnectPoint(p);
            return;
        default:
            BranchEndView(sink, h, view == 5);
    }
}

void DrawInsulation(ViewSink& sink, const PipeDimensions& d, int view)
{
    const double half = d.first / 2, outer = d.first / 2 + d.third, length = d.second / 2;
    const std::vector<std::wstring> data{L"KX-INSULATION", host::Format(L"%lf", d.first),
                                         host::Format(L"%lf", d.second),
                                         host::Format(L"%lf", d.third)};
    if (view == 3 || view == 4) {
        sink.Circle(kVisibleLayer, {0, 0, 0}, outer);
        sink.ConnectPoint({0, 0, 0}, &data);
        return;
    }
    sink.Line(kVisibleLayer, {-2, half, 0}, {2, half, 0});
    sink.Line(kVisibleLayer, {length, -outer, 0}, {-length, -outer, 0});
    sink.Line(kVisibleLayer, {-2, -half, 0}, {2, -half, 0});
    sink.Line(kVisibleLayer, {length, outer, 0}, {-length, outer, 0});
    sink.ConnectPoint({-2, 0, 0}, &data);
    sink.ConnectPoint({2, 0, 0}, &data);
    sink.Line(kVisibleLayer, {0, -outer, 0}, {0, outer, 0});
}

// The kind's checks: two values at least, a known view, both first values positive and, for a
// branch or boss, the branch not wider than the pipe.
bool Drawable(int kind, const std::vector<double>& values, int view)
{
    if (kind < kDirectBranchKind || kind > kInsulationKind)
        return false;
    if (values.size() < 2 || view < 1 || view > 6 || !(values[0] > 0) || !(values[1] > 0))
        return false;
    return kind == kInsulationKind || values[1] <= values[0];
}

bool DrawInto(ViewSink& sink, int kind, const std::vector<double>& values, int view)
{
    if (kind == kInsulationKind) {
        // View 6 is drawn like view 5, unmirrored.
        DrawInsulation(sink, ReadDimensions(values), view);
        return sink.Ok();
    }
    const auto halves = BranchHalves(values);
    if (!halves)
        return false;
    if (kind == kDirectBranchKind)
        DrawDirectBranch(sink, values, *halves, view);
    else
        DrawBoss(sink, *halves, view);
    return sink.Ok();
}

Mirror MirrorFor(int kind, int view)
{
    return kind == kInsulationKind && view == 6 ? Mirror::None : MirrorOf(view);
}

void CreateCodeLayers()
{
    for (const wchar_t* layer : {kVisibleLayer, kConnectLayer, kOutlineLayer})
        (void)KxComn_createLayer(layer, nullptr);
}

bool DrawViewBlock(int kind, const std::vector<double>& values, int view,
                   const std::wstring& blockName)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    CreateCodeLayers();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::make_unique<host::BlockRecord>(blockName));
        if (!added)
            return false;
        block = *added;
    }
    ViewSink sink(*db, block, MirrorFor(kind, view));
    return DrawInto(sink, kind, values, view);
}

bool DrawViewFile(int kind, const std::vector<double>& values, int view, const std::wstring& file)
{
    host::SideDrawing side;
    CreateCodeLayers();
    ViewSink sink(side.Drawing(), side.Drawing().ModelSpaceId(), MirrorFor(kind, view));
    if (!DrawInto(sink, kind, values, view))
        return false;
    return side.Finish(host::PathArg(file).Resolve()) == host::Status::Ok;
}

bool MakeView(int kind, const std::vector<double>& values, int view, const std::wstring& file,
              const std::wstring& blockName)
{
    if (!Drawable(kind, values, view))
        return false;
    if (!blockName.empty())
        return DrawViewBlock(kind, values, view, blockName);
    return !file.empty() && DrawViewFile(kind, values, view, file);
}

// Where the file name of a path begins.
std::size_t FileNameStart(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

}  // namespace

std::wstring PartViewBaseName(const std::wstring& drawingPath)
{
    const std::size_t name = FileNameStart(drawingPath);
    const std::size_t dash = drawingPath.rfind(L'-');
    if (dash != std::wstring::npos && dash >= name) {
        const int number = host::WtoI(std::wstring_view(drawingPath).substr(dash + 1));
        if (number >= 1 && number <= 6)
            return drawingPath.substr(0, dash);
    }
    const std::size_t dot = drawingPath.rfind(L'.');
    if (dot != std::wstring::npos && dot >= name)
        return drawingPath.substr(0, dot);
    return drawingPath;
}

std::wstring PartViewFileName(const std::wstring& baseName, int view)
{
    return host::Format(L"%s-%02d.dxf", baseName, view);
}

host::Point3d GetPipeCircleCrossing(const std::vector<double>& dimensions, const host::Point3d& p,
                                    const host::Point3d& q)
{
    const double radius = dimensions.empty() ? 0.0 : dimensions[0] / 2;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double a = dx * dx + dy * dy;
    if (!(radius > 0) || a == 0)
        return {0, 0, 0};
    // |p + t (q - p)| = radius, t in [0, 1]; a grazing line counts as touching.
    const double b = 2 * (p.x * dx + p.y * dy);
    const double c = p.x * p.x + p.y * p.y - radius * radius;
    double discriminant = b * b - 4 * a * c;
    const double tolerance = 1e-9 * (b * b + std::abs(4 * a * c));
    if (discriminant < -tolerance)
        return {0, 0, 0};
    discriminant = std::max(discriminant, 0.0);
    const double root = std::sqrt(discriminant);
    constexpr double kEnds = 1e-12;
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
        if (t >= -kEnds && t <= 1 + kEnds)
            return {p.x + t * dx, p.y + t * dy, 0};
    return {0, 0, 0};
}

int ParamPart_SetPartsXData(host::Database& db, host::Entity& entity, const wchar_t* app,
                            const std::vector<std::wstring>* strings)
{
    if (host::RegisterApp(db, app) != host::Status::Ok)
        return 2;
    host::CodedList data{{1001, std::wstring(app)}};
    if (strings == nullptr)
        data.push_back({1000, std::wstring(L"KX-PARTS")});
    else
        for (const std::wstring& text : *strings)
            data.push_back({1000, text});
    return static_cast<int>(entity.SetXData(std::move(data)));
}

bool MakePipePartView(int kind, const std::vector<double>& dimensions, int view,
                      const std::wstring& drawingPath, const std::wstring& blockName)
{
    const std::wstring file =
        blockName.empty() ? PartViewFileName(PartViewBaseName(drawingPath), view) : L"";
    if (!file.empty() && host::EqualCaseless(file, drawingPath) && host::PathExists(drawingPath))
        return false;
    return MakeView(kind, dimensions, view, file, blockName);
}

bool MakeAllPipePartViews(int kind, const std::vector<double>& dimensions,
                          const std::wstring& drawingPath)
{
    if (kind < kDirectBranchKind || kind > kInsulationKind)
        return false;
    const std::wstring base = PartViewBaseName(drawingPath);
    if (base.size() <= FileNameStart(base))
        return false;
    bool all = true;
    for (int view = 1; view <= 6; ++view) {
        const std::wstring file = PartViewFileName(base, view);
        // The drawing the call was given is never replaced.
        if (host::EqualCaseless(file, drawingPath) && host::PathExists(drawingPath)) {
            all = false;
            continue;
        }
        all = MakeView(kind, dimensions, view, file, L"") && all;
    }
    return all;
}

void InstallPipePartViews()
{
    pipe::SetPartViewBlockMakers({&MakePipePartView, &MakeAllPipePartViews});
}

}  // namespace tarvo::paramparts
