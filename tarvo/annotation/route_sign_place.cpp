// Route signs drawn into the block of a route piece: the sign elements, their KX_LSYMBOL record
// and the two halves of the piece line either side of the gap.
#include "hostutil/xdata.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::annotation {

RouteSignSizes MakeRouteSignSizes(double s)
{
    // The values are matched to the members by position, so their order must follow the
    // declaration of RouteSignSizes. Each is half a multiple of s: with s at 2 the first is 1.3
    // and the fourth 5.
    return {s * 1.3 * 0.5, s * 3 * 0.5, s * 3.4 * 0.5, s * 5 * 0.5, s * 2 * 0.5, s * 3 * 0.5,
            s * 2 * 0.5,   s * 3 * 0.5, s * 0.5,       s * 2 * 0.5, s * 2 * 0.5};
}

// The length a symbol needs along the route, used only for the test against the piece's length. An
// unlisted kind gives 0, so that test does not reject it.
double RouteSignMarkLength(int kind, const RouteSignSizes& sizes)
{
    switch (kind) {
        case 1:
            return sizes.g1;
        case 2:
            return sizes.g2;
        case 3:
            return sizes.g3;
        case 4:
            return 1.25 * sizes.g4;
        case 5:
            return 2.0 * sizes.g5;
        default:
            return 0.0;
    }
}


// Builds the entities in memory without adding them to a block. The caller sets layer, colour and
// weight and hands them over. The point may be in world or block coordinates, and the elements
// come out in the same ones.
SignElements MakeSignElements(const std::wstring& sign, int kind, const host::Point3d& at,
                              double angleRad, double scale, double textSize, double textWidth,
                              bool arcTowardMinusU)
{
    SignElements made;
    if (kind == 0) {
        std::unique_ptr<host::Entity> text;
        CreateTextEntity(text, at, sign, angleRad, 5, textSize * scale, -1.0, true);
        if (text)
            made.elements.emplace_back(std::move(text), 0);
        // Leaves one scale unit free on each side of the text: a width of 6 at scale 1 gives a
        // half gap of 4. The gap is set even when the text entity could not be created.
        made.halfGap = textWidth / 2.0 + scale;
        return made;
    }
    const host::Vector3d u(std::cos(angleRad), std::sin(angleRad), 0.0);
    const RouteSymbolShape shape = MakeRouteSymbolShape(kind, at, u, scale);
    made.halfGap = shape.halfGap;
    const double b = angleRad * 180.0 / std::numbers::pi;
    for (const RouteSymbolMark& mark : shape.marks) {
        if (mark.arc) {
            // Each arc is a half circle. At route angle 0 it runs from 90 to 270 degrees and
            // bulges toward minus u, or from 270 to 450 and bulges toward plus u.
            const double from = arcTowardMinusU ? b + 90.0 : b + 270.0;
            made.elements.emplace_back(
                std::make_unique<host::Arc>(mark.a, host::Vector3d(0, 0, 1), mark.radius,
                                            from * std::numbers::pi / 180.0,
                                            (from + 180.0) * std::numbers::pi / 180.0),
                kind);
        } else {
            made.elements.emplace_back(std::make_unique<host::Line>(mark.a, mark.b), kind);
        }
    }
    return made;
}

// Creates a trial text at angle 0, where the extent in x is its length along the line, and drops
// it on return. A text that cannot be created or measured counts as width 0.
double MeasureTextWidth(const std::wstring& sign, const host::Point3d& at, double height)
{
    std::unique_ptr<host::Entity> trial;
    CreateTextEntity(trial, at, sign, 0.0, 5, height, -1.0, true);
    if (!trial)
        return 0.0;
    const auto extents = trial->GeomExtents();
    return extents ? extents->Max().x - extents->Min().x : 0.0;
}

}  // namespace tarvo::annotation

namespace {

namespace annotation = tarvo::annotation;

constexpr double kDefaultTextSize = 2.5;
constexpr int kByLayerColour = 256;

double DrawingScale()
{
    double scale = 0.0;
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

double SignTextSize()
{
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty())
        return kDefaultTextSize;
    const std::optional<std::wstring> value = tarvo::ReadKey(file, L"経路記号", L"文字サイズ");
    // The default stands in only for a missing file or key. A key that is present is converted as
    // it is written.
    return value ? host::WtoF(*value) : kDefaultTextSize;
}

host::Point3d Flat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

host::Point3d Minus(const host::Point3d& p, const host::Point3d& c)
{
    return {p.x - c.x, p.y - c.y, p.z - c.z};
}

double Distance2D(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The properties of the piece line the two halves take.
struct RecordedLine {
    // Block coordinates, so the piece's position has to be added before they are compared with
    // connection points or the sign's position.
    host::Point3d start, end;  // block coordinates
    host::Color colour;
    std::wstring linetype;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring layer;
};

// Reads the definition's lines: with keepLine the recover-layer lines are recorded and nothing is
// erased; otherwise every other line is recorded (the last one stays) and erased, while
// recover-layer lines stay, being the backup a piece cut by hidden lines is revived from.
// recoverSeen tells whether such a line is there.
std::optional<RecordedLine> TakePieceLines(host::ObjectId block, bool keepLine, bool& recoverSeen)
{
    recoverSeen = false;
    std::optional<RecordedLine> recorded;
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return std::nullopt;
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    for (const host::ObjectId id : ids) {
        auto line = host::OpenForWrite<host::Line>(id);
        if (!line)
            continue;
        const bool recover = host::CompareCaseless(line->Layer(), KXPRIMARY_LAYER) == 0;
        // Noted before the filter below, so a backup line is reported even in the mode that
        // neither records nor erases it.
        recoverSeen = recoverSeen || recover;
        // Skips the lines the mode is not about. With keepLine the backup lines pass and without
        // it the others do, so the erase below does not reach a backup line.
        if (keepLine != recover)
            continue;
        recorded = RecordedLine{line->Start(),    line->End(),           line->GetColor(),
                                line->Linetype(), line->GetLineWeight(), line->Layer()};
        if (!keepLine)
            (void)line->Erase();
    }
    return recorded;
}

}  // namespace

void DrawRouteSignInBlock(host::Entity* entity, const std::wstring& sign, double textSize,
                          const host::Point3d& position, double angleRad,
                          host::Point3d& blockPosition, bool keepLine, bool reversed)
{
    auto* reference = host::Cast<host::BlockReference>(entity);
    if (sign.empty() || reference == nullptr)
        return;
    const host::Point3d c = reference->Position();
    // Set before the length and line checks, so the caller gets the piece's position even when no
    // sign is drawn.
    blockPosition = c;
    const host::ObjectId block = reference->ReferencedBlockId();
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(entity, ends, KXCONECT_LAYER.c_str(), nullptr);
    // Fewer than two connection points count as length 0, which is too short for any sign that
    // needs room unless the override is on.
    const double length = ends.size() >= 2 ? Distance2D(ends[0], ends[1]) : 0.0;

    const double scale = DrawingScale();
    const int kind = annotation::RouteSymbolKind(sign);
    const double textWidth = kind == 0 ? annotation::MeasureTextWidth(sign, position, textSize * scale) : 0.0;
    const double needed =
        kind == 0 ? textWidth
                  : annotation::RouteSignMarkLength(kind, annotation::MakeRouteSignSizes(scale));
    // The piece has to be at least four times as long as the sign: a sign needing 3 fits from a
    // length of 12. The test stands before TakePieceLines because that call erases the piece's
    // lines, and a later return would leave the piece without them.
    if (!annotation::ShortRouteOverride() && 4.0 * needed > length)
        return;

    bool recoverSeen = false;
    const std::optional<RecordedLine> line = TakePieceLines(block, keepLine, recoverSeen);
    // Without a line to cut there is no route line for the sign to sit in.
    if (!keepLine && !line)
        return;
    host::Point3d p0, p1;
    // When a backup line exists, the recorded line may be just one part of a cut piece, so the
    // connection points give the full extent. Otherwise the recorded line's own ends do, moved
    // into world coordinates.
    if (keepLine || recoverSeen) {
        if (ends.size() < 2)
            return;
        p0 = Flat(ends[0]);
        p1 = Flat(ends[1]);
    } else {
        p0 = Flat({line->start.x + c.x, line->start.y + c.y, 0.0});
        p1 = Flat({line->end.x + c.x, line->end.y + c.y, 0.0});
    }
    // fmod keeps the sign of its argument, so a negative angle is lifted by 360 to bring the value
    // into 0 up to but not including 360, the range the next test expects.
    double runDeg = std::fmod(KxComn_C4O5I(RootComn_Get2PointAngle(p1, p0)), 360.0);
    if (runDeg < 0.0)
        runDeg += 360.0;
    // The limits match the folding in PlaceRouteSign: 90 is not leftward, 180 and 270 are.
    const bool leftward = runDeg > 90.0 && runDeg <= 270.0;

    // The last argument is true when leftward and reversed agree. A reversed sign on a rightward
    // piece and a plain sign on a leftward one both give false, while leftward and reversed
    // together cancel out. The position is moved into block coordinates here.
    annotation::SignElements elements = annotation::MakeSignElements(sign, kind, Minus(position, c), angleRad, scale,
                                             textSize, textWidth, leftward == reversed);
    const host::Vector3d u(std::cos(angleRad), std::sin(angleRad), 0.0);
    const double r = elements.halfGap;
    // The gap edges stay in world coordinates with z 0, to be compared with p0 and p1, which were
    // flattened in the same way.
    const host::Point3d g(position.x + r * u.x, position.y + r * u.y, 0.0);
    const host::Point3d h(position.x - r * u.x, position.y - r * u.y, 0.0);

    const int* weights = RouteSignLineWeights().weight;
    host::ObjectIdList marked;
    std::vector<int> kinds;
    {
        // Opened only now, after the lines were erased through their own handles. The scope closes
        // it again before the records are written.
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return;
        for (auto& [element, elementKind] : elements.elements) {
            (void)element->SetLayer(KXRTSIGN_LAYER);
            (void)element->SetColorIndex(kByLayerColour);
            (void)element->SetLinetype(L"ByLayer");
            (void)element->SetLineWeight(static_cast<host::LineWeight>(weights[elementKind]));
            // Only elements that were added enter the lists, which keeps id and kind at the same
            // index.
            if (auto id = definition->AppendEntity(std::move(element))) {
                marked.push_back(*id);
                kinds.push_back(elementKind);
            }
        }
        // With keepLine the sign is laid over the existing line, so no halves are drawn and the
        // recorded line is not used.
        if (!keepLine) {
            // Decides which edge faces p0. With p0 at x 0, p1 at 10, the sign at 5 and a half gap
            // of 1 along plus x, g is 6 and h is 4, so the pairs are g-p1 and h-p0.
            const bool gNearStart = Distance2D(g, p0) < Distance2D(h, p0);
            const std::pair<host::Point3d, host::Point3d> halves[] = {
                gNearStart ? std::pair{g, p0} : std::pair{g, p1},
                gNearStart ? std::pair{h, p1} : std::pair{h, p0}};
            for (auto [from, to] : halves) {
                // Both halves are made to run from p0 toward p1, so the h-p0 of that example
                // becomes p0-h. LocateLines needs this common direction to tell the two sides of a
                // sign apart.
                if (!RuleComn_isDirection(from, to, p0, p1, false))
                    std::swap(from, to);
                // The recorded line is sure to exist here, since a missing one has already led to
                // a return when keepLine is off. Each half takes over its layer, colour, linetype
                // and weight, so the cut line looks as before.
                auto half = std::make_unique<host::Line>(Minus(from, c), Minus(to, c));
                (void)half->SetLayer(line->layer);
                (void)half->SetColor(line->colour);
                (void)half->SetLinetype(line->linetype);
                (void)half->SetLineWeight(line->weight);
                (void)definition->AppendEntity(std::move(half));
            }
        }
    }
    // Written by id once the definition is closed. The record is what identifies these elements as
    // a sign when the piece is picked later.
    for (std::size_t i = 0; i < marked.size(); ++i)
        (void)WriteLineSymbolRecord(marked[i], kinds[i]);
}

namespace {

// The marks on the connection layer that the piece's own block holds. The connection-point read
// stands a route piece's length points (or its position twice) in for missing marks; those are
// no ends a sign can be set between.
std::size_t SignPieceOwnConnectMarks(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return 0;
    std::size_t marks = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto mark = host::OpenForRead<host::PointEntity>(id);
            mark && host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
            ++marks;
    return marks;
}

}  // namespace

// Returns -1 when the part is no block reference or lacks two connection points. 0 means the part
// was acceptable, not that a sign was drawn: DrawRouteSignInBlock may still leave it out, for
// instance on a short piece.
int PlaceRouteSign(host::Entity* part, std::wstring sign, host::Point3d point, int routeKind,
                   double /*unused1*/, double /*unused2*/, bool reversed, bool keepLine)
{
    const double textSize = SignTextSize();
    const auto* reference = host::Cast<host::BlockReference>(part);
    if (reference == nullptr || SignPieceOwnConnectMarks(*reference) < 2)
        return -1;
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(part, ends, KXCONECT_LAYER.c_str(), nullptr);
    if (ends.size() < 2)
        return -1;
    const host::Point3d e0 = ends[0], e1 = ends[1];
    // A point of exactly (0, 0, 0) means that none was given, and the sign goes to the middle
    // between the two ends.
    if (point.x == 0.0 && point.y == 0.0 && point.z == 0.0)
        point = {(e0.x + e1.x) / 2.0, (e0.y + e1.y) / 2.0, 0.0};
    // Folds the text direction so that it does not stand on its head: 180 becomes 0 and 270
    // becomes 90. Angles above 270 need no step here, as 300 has the same sine and cosine as -60.
    double angleDeg = RoundToInteger(RootComn_Get2PointAngle(e0, e1));
    if (angleDeg > 90.0 && angleDeg <= 270.0)
        angleDeg -= 180.0;
    const double angleRad = KxceComn_DegToRad(angleDeg);
    // For other route kinds, or with automatic signs switched off, nothing is changed and the
    // result is still 0.
    if ((routeKind == 1 || routeKind == 2) && annotation::RouteSigns().automaticSign) {
        host::Point3d foot;
        (void)PerpendicularFoot(e0, e1, point, foot);
        (void)KxComn_createLayer(KXRTSIGN_LAYER.c_str(), nullptr);
        host::Point3d blockPosition;
        DrawRouteSignInBlock(part, sign, textSize, foot, angleRad, blockPosition, keepLine,
                             reversed);
    }
    return 0;
}

int PlaceRouteSignById(host::ObjectId part, std::wstring sign, host::Point3d point, int routeKind,
                       double unused1, double unused2, bool reversed, bool keepLine)
{
    // The part stays open for writing through the whole placement and is closed when this function
    // returns.
    auto entity = host::OpenForWrite<host::Entity>(part);
    if (!entity)
        return -1;
    return PlaceRouteSign(entity.get(), std::move(sign), point, routeKind, unused1, unused2,
                          reversed, keepLine);
}

int WriteLineSymbolRecord(host::ObjectId element, int kind)
{
    // The record holds a single string, the kind as a decimal number; a text sign stores "0". Any
    // result of the call other than 1 is reported as 0.
    const host::StringList record{std::to_wstring(kind)};
    return ApiComn_appendAttributesArray(element, L"KX_LSYMBOL", &record, true) == 1 ? 1 : 0;
}

int GetRouteBlockNameKind(host::ObjectId part)
{
    // The buffer starts as zeros, so an empty first character shows that no name was written, and
    // the function then returns -1 as it does for a failed read.
    std::array<wchar_t, 1024> buffer{};
    if (KxComn_GetIDByBlockName(part, buffer.data()) != 0 || buffer[0] == L'\0')
        return -1;
    const std::wstring name(buffer.data());
    const std::wstring upper = host::ToUpperWide(name);
    // The longer prefix is tested first because an "RTM" name begins with "RT" too. "rtm01" gives
    // 2, "RT5" gives 1 and a name with neither prefix 0.
    if (upper.rfind(L"RTM", 0) == 0)
        return 2;
    return upper.rfind(L"RT", 0) == 0 ? 1 : 0;
}
