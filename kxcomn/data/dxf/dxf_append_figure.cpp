// Entities of a block definition from the lines of a figure file.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/detail/part_entities.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using kxcomn::detail::FigureStyle;
using EntitySink = std::function<void(std::unique_ptr<host::Entity>, FigureStyle&)>;

constexpr double kPi = std::numbers::pi;

// Coordinates start at member 1; the code or tag that opens the line is read separately by
// WalkFigure.
double Field(std::wstring_view line, int k)
{
    std::wstring field;
    kxcomn::DxfFileReader::GetRecordMember(k, line, field);
    return host::WtoF(field);
}

// Checked before a host entity is made: NaN, infinities and magnitudes above 1e15 fail, while 1e15
// itself passes. One bad value refuses the whole entity, not just that coordinate.
bool Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v) || std::fabs(v) > 1e15)
            return false;
    }
    return true;
}

// An angle in degrees brought into [0, 360).
double AngleIn360(double degrees)
{
    // fmod keeps the sign of the angle, so a negative remainder is lifted by one turn: -90 gives
    // 270, 450 gives 90 and 360 gives 0.
    double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// What one figure line leaves behind for the lines after it. A line or polyline is spread over
// several figure lines, so WalkFigure keeps one walk for the whole list and FigureEntity reads and
// updates it.
struct FigureWalk {
    FigureStyle style;
    bool skip = false;
    // Code of the last numbered line that was not skipped, -1 before the first. Code 0 needs it to
    // tell whether it ends a line or a polyline.
    int state = -1;
    // Vertices gathered by codes 3 and 4 until a code 0 turns them into a polyline and empties the
    // list.
    std::vector<host::Point3d> points;
    host::Point3d lineStart;
};

// Position, alignment point and wording come from the code 8 line itself; height, width, rotation
// and justification come from the latest "T" line. The full flag is handed to FigureTextModes as
// centreBaseline, so code 11 centres in the full form and stays left in the plain one.
std::unique_ptr<host::Entity> FigureText(std::wstring_view line, const FigureStyle& style,
                                         bool full)
{
    const double x = Field(line, 1), y = Field(line, 2), z = Field(line, 3);
    const double ax = Field(line, 4), ay = Field(line, 5), az = Field(line, 6);
    std::wstring text;
    kxcomn::DxfFileReader::GetRecordMember(7, line, text);
    const double height = host::WtoF(style.textHeight);
    const double width = host::WtoF(style.textWidth);
    const double rotation = host::WtoF(style.textRotation);
    // The negated comparison refuses a NaN height along with zero and negative ones.
    if (!(height > 0) || !Finite({x, y, z, ax, ay, az, height, rotation}))
        return nullptr;
    auto t =
        std::make_unique<host::Text>(host::Point3d(x, y, z), text, height, rotation * kPi / 180.0);
    int horizontal = 0, vertical = 0;
    kxcomn::detail::FigureTextModes(host::WtoI(style.textJustification), full, horizontal,
                                    vertical);
    t->SetHorizontalMode(static_cast<host::TextHorzMode>(horizontal));
    t->SetVerticalMode(static_cast<host::TextVertMode>(vertical));
    if (!t->IsDefaultAlignment()) {
        // Justified texts are placed by their alignment point; without one, by the position.
        const bool given = ax != 0 || ay != 0 || az != 0;
        // Three zero members count as no alignment point; a single non-zero one is enough for the
        // given point to be used.
        t->SetAlignmentPoint(given ? host::Point3d(ax, ay, az) : host::Point3d(x, y, z));
    }
    t->SetHeight(height);
    // A width of zero or less leaves the text's own width factor as it is.
    if (width > 0)
        t->SetWidthFactor(width);
    t->SetPosition(host::Point3d(x, y, z));
    return t;
}

// Null is not an error here: the line may only add to the walk, have an unknown code or hold
// values that cannot be drawn. WalkFigure then goes on with the next line.
std::unique_ptr<host::Entity> FigureEntity(std::wstring_view line, int code, FigureWalk& walk,
                                           bool full)
{
    const double x = Field(line, 1), y = Field(line, 2), z = Field(line, 3);
    // Texts pass this check because FigureText tests their coordinates itself, together with the
    // height and rotation.
    if (code != 8 && !Finite({x, y, z}))
        return nullptr;
    switch (code) {
        // Code 0 closes what the previous numbered line began. After 2 it ends a line here; after
        // 3 or 4 it adds the last vertex and builds the polyline, so the codes 3, 4, 0 give three
        // vertices. After any other code, another 0 included, it draws nothing.
        case 0:
            if (walk.state == 2)
                return std::make_unique<host::Line>(
                    host::Point3d(walk.lineStart.x, walk.lineStart.y, 0), host::Point3d(x, y, 0));
            if (walk.state == 3 || walk.state == 4) {
                walk.points.emplace_back(x, y, z);
                auto pl = std::make_unique<host::Polyline>();
                for (const auto& p : walk.points)
                    pl->AddVertexAt(pl->NumVerts(), host::Point2d(p.x, p.y));
                walk.points.clear();
                return pl;
            }
            return nullptr;
        case 1:
            return std::make_unique<host::PointEntity>(host::Point3d(x, y, 0));
        case 2:
            walk.lineStart = host::Point3d(x, y, 0);
            return nullptr;
        case 3:
        case 4:
            walk.points.emplace_back(x, y, z);
            return nullptr;
        case 5: {
            const double r = Field(line, 4);
            double start = AngleIn360(Field(line, 5));
            double end = AngleIn360(Field(line, 6));
            if (!(r > 0) || !Finite({r, start, end}))
                return nullptr;
            // Equal angles mean a full turn, which an arc cannot show with no sweep. An arc from 0
            // to 360 arrives here as 0 and 0; the end becomes -0.000001, so it runs
            // counter-clockwise through almost the whole circle.
            if (start == end)
                end -= 0.000001;
            return std::make_unique<host::Arc>(host::Point3d(x, y, z), host::Vector3d::kZAxis, r,
                                               kxcomn::detail::ConvToRadian(start),
                                               kxcomn::detail::ConvToRadian(end));
        }
        case 6: {
            const double r = Field(line, 4);
            if (!(r > 0) || !Finite({r}))
                return nullptr;
            return std::make_unique<host::Circle>(host::Point3d(x, y, z), host::Vector3d::kZAxis,
                                                  r);
        }
        case 7: {
            const double major = Field(line, 4), minor = Field(line, 5), direction = Field(line, 6);
            const double start = Field(line, 7), end = Field(line, 8);
            if (!Finite({major, minor, direction, start, end}))
                return nullptr;
            // A zero major axis gets ratio 0 instead of a division by zero; EllipseFromAngles then
            // decides whether anything can be made of it.
            const double ratio = major == 0 ? 0 : minor / major;
            // The line gives the major axis as length and direction, the host takes a vector:
            // length 10 at 90 degrees becomes about (0, 10).
            const double d = direction * kPi / 180.0;
            return kxcomn::detail::EllipseFromAngles(host::Point3d(x, y, z), major * std::cos(d),
                                                     major * std::sin(d), ratio,
                                                     start * kPi / 180.0, end * kPi / 180.0);
        }
        case 8:
            return FigureText(line, walk.style, full);
        default:
            return nullptr;
    }
}

// Walks the figure lines; every entity goes to sink with the style it was drawn in.
void WalkFigure(const host::StringList& lines, bool full,
                const std::function<bool(const std::wstring&)>& skipsLayer, const EntitySink& sink)
{
    FigureWalk walk;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        const wchar_t tag = line[0];
        const bool styleLine =
            tag == L'C' || tag == L'L' || tag == L'S' || tag == L'T' || tag == L'W';
        // On a skipped layer the numbered lines leave state and points untouched, but style lines
        // are still read: a colour set there holds for later layers, and an "L" line must get
        // through to end the skip.
        if (walk.skip && !styleLine)
            continue;
        std::wstring field;
        switch (tag) {
            case L'L':
                kxcomn::DxfFileReader::GetRecordMember(1, line, field);
                walk.skip = skipsLayer(field);
                if (!walk.skip)
                    walk.style.layer = field;
                continue;
            case L'C':
                kxcomn::DxfFileReader::GetRecordMember(1, line, walk.style.colour);
                continue;
            case L'S':
                kxcomn::DxfFileReader::GetRecordMember(1, line, walk.style.linetype);
                continue;
            case L'W':
                kxcomn::DxfFileReader::GetRecordMember(1, line, walk.style.lineWeight);
                continue;
            case L'T':
                kxcomn::DxfFileReader::GetRecordMember(1, line, walk.style.textHeight);
                kxcomn::DxfFileReader::GetRecordMember(2, line, walk.style.textWidth);
                kxcomn::DxfFileReader::GetRecordMember(3, line, walk.style.textRotation);
                kxcomn::DxfFileReader::GetRecordMember(4, line, walk.style.textJustification);
                continue;
            default:
                break;
        }
        if (tag < L'0' || tag > L'9')
            continue;
        const int code = host::WtoI(line);
        auto entity = FigureEntity(line, code, walk, full);
        // Set after FigureEntity, which needs the previous code. An unknown code is stored too, so
        // a 0 after it closes nothing.
        walk.state = code;
        // The style goes by reference: when the sink renames the layer, the new name holds for the
        // following entities until the next drawn "L" line.
        if (entity != nullptr)
            sink(std::move(entity), walk.style);
    }
}

// Scans all lines ahead of the walk, because the scale switch must be settled before the first
// entity reaches the sink.
bool HasScaleLayerLine(const host::StringList& lines)
{
    std::wstring field;
    for (const auto& line : lines) {
        if (line.empty() || line[0] != L'L')
            continue;
        kxcomn::DxfFileReader::GetRecordMember(1, line, field);
        if (host::EqualCaseless(field, L"1_200") || host::EqualCaseless(field, L"1_500"))
            return true;
    }
    return false;
}

}  // namespace

// Full form: the sink applies the layer rules to each entity, and the hidden code layers are
// already left out during the walk. The flag has no effect on figure lines.
void CAcadDxf::AppendEntity2(host::BlockRecord& target, bool flag, int displayMode)
{
    (void)flag;
    using namespace kxcomn::detail;
    PartLayerRules rules;
    rules.displayMode = displayMode;
    rules.scaleLayersOn = ScaleLayersOn();
    rules.scaleSwitch = rules.scaleLayersOn && HasScaleLayerLine(m_figureLines);
    PartEntitySink sink(target, rules);
    WalkFigure(
        m_figureLines, true, [](const std::wstring& layer) { return IsHiddenCodeLayer(layer); },
        [&](std::unique_ptr<host::Entity> entity, FigureStyle& style) {
            const int colour = host::WtoI(style.colour);
            sink.Add(std::move(entity), style.layer, &style, colour);
        });
    // Must follow the walk: the choice between the single-line and double-line groups needs both
    // complete.
    sink.Settle();
}

// Plain form: no sink and no settling, so the unwanted representation is left out up front, by
// skipping its layer.
void CAcadDxf::AppendEntityDxf2(host::BlockRecord& target, int displayMode)
{
    using namespace kxcomn::detail;
    // Mode 0 drops the double-line layer "2" and keeps "1"; any other mode does the reverse.
    const wchar_t* dropped = displayMode == 0 ? L"2" : L"1";
    WalkFigure(
        m_figureLines, false,
        [&](const std::wstring& layer) { return IsHiddenCodeLayer(layer) || layer == dropped; },
        [&](std::unique_ptr<host::Entity> entity, FigureStyle& style) {
            AppendPlain(target, std::move(entity), style.layer);
        });
}
