// The KXF loader and the drawing routine.
#include "tarvo/app/files/kxf_reader.h"

#include "hostutil/code_page_text_file.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "tarvo/common/files/kxf_format.h"

#include "host/base/numbers.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <memory>
#include <numbers>

namespace tarvo::kxf {
namespace {

// Main thread only: one command uses them at a time.
struct FigureState {
    CArxFile file;
    std::vector<std::wstring> lines;
    // Starts true, so a figure that was never loaded does not count as cut short.
    bool ended = true;
};

// One instance, built on first use and kept until the program ends, so the references handed out
// by LoadedFigure and FigureFile stay valid between calls.
FigureState& State()
{
    static FigureState state;
    return state;
}

double NumberField(std::wstring_view line, int fieldNo)
{
    return host::WtoF(FieldOf(line, fieldNo));
}

// Takes three fields in a row: first = 4 reads fields 4, 5 and 6 as x, y and z.
host::Point3d PointField(std::wstring_view line, int first)
{
    return {NumberField(line, first), NumberField(line, first + 1), NumberField(line, first + 2)};
}

// The style in force and the pending geometry of one list.
class FigureDrawer {
public:
    int Draw(const std::vector<std::wstring>& lines);

private:
    // Returns null both for records that only store a point and for those that cannot be drawn;
    // Draw treats the two alike.
    std::unique_ptr<host::Entity> Geometry(int kind, std::wstring_view line);
    std::unique_ptr<host::Entity> PendingPolyline();
    std::unique_ptr<host::Entity> MakeText(std::wstring_view line) const;
    bool AddWithStyle(std::unique_ptr<host::Entity> entity);
    void SetLinetype(host::Entity& entity, const std::wstring& name);

    // Style values stay as the record's text and are converted for each entity, so a style record
    // affects only the entities completed after it.
    std::wstring m_layer, m_color, m_linetype, m_weight;
    std::wstring m_textHeight, m_textWidth, m_textRotation, m_textAlignment;
    // -1 matches no kind, so a "0" record at the start of a figure has nothing to end and draws
    // nothing.
    int m_previousKind = -1;
    host::Point3d m_lastPoint{};
    // Vertices gathered by kinds 3 and 4 until a "0" record turns them into a polyline.
    std::vector<host::Point3d> m_pending;
    std::vector<std::wstring> m_missingLinetypes;  // tried once and not found
    std::wstring m_linetypeName, m_linetypeNameCode;
};

// Letter records change the style in force, digit records go to Geometry. Kinds 3, 4, 4, 0 in a
// row give one polyline of four vertices and a result of 1, because the first three records only
// store their points.
int FigureDrawer::Draw(const std::vector<std::wstring>& lines)
{
    int made = 0;
    for (const std::wstring& line : lines) {
        if (line.empty())
            continue;
        const wchar_t first = line[0];
        switch (first) {
            case L'L':
                m_layer = FieldOf(line, 1);
                continue;
            case L'C':
                m_color = FieldOf(line, 1);
                continue;
            case L'S':
                m_linetype = FieldOf(line, 1);
                continue;
            case L'W':
                m_weight = FieldOf(line, 1);
                continue;
            case L'T':
                m_textHeight = FieldOf(line, 1);
                m_textWidth = FieldOf(line, 2);
                m_textRotation = FieldOf(line, 3);
                m_textAlignment = FieldOf(line, 4);
                continue;
            default:
                break;
        }
        // This also passes over lines that begin with a space or a sign, since the kind must start
        // with a digit.
        if (first < L'0' || first > L'9')
            continue;
        const int kind = host::WtoI(line);
        auto entity = Geometry(kind, line);
        // Set only after Geometry has run, because a "0" record is understood by the kind before
        // it. Style records never get here, so a layer change between a "2" and its "0" still
        // gives a line, on the new layer. An unknown kind does get here and breaks that pair.
        m_previousKind = kind;
        if (entity && AddWithStyle(std::move(entity)))
            ++made;
    }
    return made;
}

std::unique_ptr<host::Entity> FigureDrawer::PendingPolyline()
{
    auto polyline = std::make_unique<host::Polyline>();
    for (const host::Point3d& p : m_pending)
        (void)polyline->AddVertexAt(polyline->NumVerts(), host::Point2d{p.x, p.y});
    // Emptied here so that the next run does not begin with this polyline's vertices.
    m_pending.clear();
    return polyline;
}

// Fields 1 to 3 are the position, 4 to 6 the alignment point and 7 the string; size, rotation and
// alignment come from the last "T" record. The rotation is in degrees there, so 90 becomes about
// 1.571 radians.
std::unique_ptr<host::Entity> FigureDrawer::MakeText(std::wstring_view line) const
{
    const double height = host::WtoF(m_textHeight);
    const double rotationRad = host::WtoF(m_textRotation) * std::numbers::pi / 180.0;
    auto text =
        std::make_unique<host::Text>(PointField(line, 1), FieldOf(line, 7), height, rotationRad);
    const Alignment alignment = AlignmentFromCode(host::WtoI(m_textAlignment));
    (void)text->SetHorizontalMode(alignment.horz);
    (void)text->SetVerticalMode(alignment.vert);
    (void)text->SetHeight(height);
    (void)text->SetWidthFactor(host::WtoF(m_textWidth));
    (void)text->SetPosition(PointField(line, 1));
    (void)text->SetAlignmentPoint(PointField(line, 4));
    return text;
}

std::unique_ptr<host::Entity> FigureDrawer::Geometry(int kind, std::wstring_view line)
{
    const host::Point3d p = PointField(line, 1);
    switch (kind) {
        case 0:
            // A line needs its "2" as the geometry record directly before; after it is made the
            // previous kind is 0, so a second "0" draws nothing. Both ends are put at elevation 0.
            if (m_previousKind == 2)
                return std::make_unique<host::Line>(host::Point3d{m_lastPoint.x, m_lastPoint.y, 0},
                                                    host::Point3d{p.x, p.y, 0});
            if (m_previousKind == 3 || m_previousKind == 4) {
                // The closing record carries the last vertex itself, so it must be added before
                // the polyline is built.
                m_pending.push_back(p);
                return PendingPolyline();
            }
            return nullptr;
        case 1: {
            auto point = std::make_unique<host::PointEntity>();
            (void)point->SetPosition({p.x, p.y, 0});
            return point;
        }
        case 2:
            m_lastPoint = {p.x, p.y, 0};
            return nullptr;
        case 3:
        case 4:
            // A run cut short before its "0" joins the next run.
            m_lastPoint = {p.x, p.y, 0};
            m_pending.push_back(p);
            return nullptr;
        case 5:
            // Field 4 is the radius, 5 and 6 the start and end angles in degrees. The centre keeps
            // its z, unlike the ends of lines.
            return std::make_unique<host::Arc>(p, host::Vector3d{0, 0, 1}, NumberField(line, 4),
                                               KxceComn_DegreeToRadian360(NumberField(line, 5)),
                                               KxceComn_DegreeToRadian360(NumberField(line, 6)));
        case 6: {
            auto circle = std::make_unique<host::Circle>();
            (void)circle->SetCenter(p);
            (void)circle->SetRadius(NumberField(line, 4));
            return circle;
        }
        case 7: {
            host::Ellipse* made = nullptr;
            // A result other than 0 means no ellipse. On success the raw pointer is wrapped at
            // once, so the caller owns it like the other entities.
            if (RootComn_CreateEllipse(&made, p, NumberField(line, 4), NumberField(line, 5),
                                       NumberField(line, 6),
                                       KxceComn_DegreeToRadian360(NumberField(line, 7)),
                                       KxceComn_DegreeToRadian360(NumberField(line, 8))) != 0)
                return nullptr;
            return std::unique_ptr<host::Entity>(made);
        }
        case 8:
            return MakeText(line);
        default:
            return nullptr;
    }
}

// A linetype the working drawing lacks is loaded from the standard linetype file; one that
// cannot be had leaves the entity's own, so the entity can still be drawn.
void FigureDrawer::SetLinetype(host::Entity& entity, const std::wstring& name)
{
    // Without this list, each further entity with an unavailable linetype would try the load
    // again.
    if (std::find(m_missingLinetypes.begin(), m_missingLinetypes.end(), name) !=
        m_missingLinetypes.end())
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The table is opened inside the lambda so that it is let go before the load below, and the
    // second call sees the table as the load left it.
    const auto known = [&] {
        auto table = db->OpenForRead<host::LinetypeTable>(db->LinetypeTableId());
        return table && table->Has(name);
    };
    if (known()) {
        (void)entity.SetLinetype(name);
        return;
    }
    // Read before the load is tried, so that it can be put back if the name is still unknown
    // afterwards.
    const std::wstring previous = entity.Linetype();
    hostutil::SetEntityLinetype(entity, name);
    if (!known()) {
        (void)entity.SetLinetype(previous);
        m_missingLinetypes.push_back(name);
    }
}

// Applies the style in force and hands the entity to model space. True means it was added, even if
// it could not be redrawn, and Draw counts it.
bool FigureDrawer::AddWithStyle(std::unique_ptr<host::Entity> entity)
{
    // The empty layer name is no layer: such entities go on "0".
    hostutil::SetEntityLayer(*entity, m_layer.empty() ? std::wstring_view(L"0") : m_layer);
    hostutil::SetEntityColor(*entity, host::WtoI(m_color));
    // The name is looked up again only when the code changed.
    if (m_linetypeName.empty() || m_linetype != m_linetypeNameCode) {
        // The test for an empty name matters for the first entity: before any "S" record both
        // codes are empty and equal, and comparing them alone would leave the name unset.
        m_linetypeName = KxceComn_LinetypeFromCode(m_linetype);
        m_linetypeNameCode = m_linetype;
    }
    SetLinetype(*entity, m_linetypeName);
    // Only 256 is translated, to ByLayer; other numbers are taken as the enum's own value, so 25
    // becomes LineWeight 25.
    const int weight = host::WtoI(m_weight);
    (void)entity->SetLineWeight(weight == 256 ? host::LineWeight::ByLayer
                                              : static_cast<host::LineWeight>(weight));
    std::unique_ptr<host::Entity> owned = std::move(entity);
    host::ObjectId id;
    const hostutil::EntityAdding added = hostutil::AddToModelSpace(owned, id);
    return added == hostutil::EntityAdding::Added || added == hostutil::EntityAdding::NotRedrawn;
}

}  // namespace

std::vector<std::wstring>& LoadedFigure()
{
    return State().lines;
}

CArxFile& FigureFile()
{
    return State().file;
}

bool LoadedFigureEnded()
{
    return State().ended;
}

// A new drawer for each call keeps styles and points of one figure out of the next. A run still
// waiting for its "0" at the end is dropped with it.
int DrawFigureLines(const std::vector<std::wstring>& lines)
{
    FigureDrawer drawer;
    return drawer.Draw(lines);
}

}  // namespace tarvo::kxf

void KxceComn_LoadKxfLines()
{
    std::vector<std::wstring>& lines = tarvo::kxf::LoadedFigure();
    KxceComn_FreeKxfLines(lines);
    bool& ended = tarvo::kxf::State().ended;
    // Reset before the early return, so a file with nothing to read does not keep the false of an
    // earlier load.
    ended = true;
    CArxFile& file = tarvo::kxf::FigureFile();
    if (!file.is_open() || file.eof() != 0)
        return;
    // Lines are read in pieces of the buffer's size and joined until their line feed, so a
    // long line never spills into a record of its own.
    wchar_t buffer[512];
    std::wstring line;
    bool pending = false;
    while (file.fgets(buffer, 512) != nullptr) {
        line += buffer;
        pending = true;
        // A line feed at the end is the sign that the line is complete. A line of 1200 characters
        // fills the buffer more than once, and its earlier pieces just stay in line.
        if (!line.empty() && line.back() == L'\n') {
            line.pop_back();
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it is cleared before the next piece
            // is appended.
            line.clear();
            pending = false;
        }
    }
    // Text left without a line feed is kept as the last line but marks the figure as not ended.
    // After a final line feed pending is false, so no empty line is added.
    if (pending) {
        lines.push_back(std::move(line));
        ended = false;
    }
}

void KxceComn_DrawKxfLines()
{
    (void)tarvo::kxf::DrawFigureLines(tarvo::kxf::LoadedFigure());
}

void KxceComn_FreeKxfLines(std::vector<std::wstring>& lines)
{
    while (!lines.empty())
        lines.pop_back();
}
