// Riser plan symbols: point constructions, drawing into the definition and the rebuild.
#include "AddIn/KXIfc/rebuild/riser_symbol.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/rebuild/rebuild_geometry.h"
#include "AddIn/KXIfc/rebuild/rebuild_strings.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <cwchar>
#include <memory>

namespace kxifc {

namespace {

// Redraws the plan symbol of a riser from its stored records. RebuildRiserSymbol reads shape, use
// code, link flag and sizes, clears the old vertical-layer entities from the block definition and
// hands over to DrawRiserSymbol. That in turn gets unrotated geometry around the origin from one
// of the two Compute functions, turns it and appends it with a style per group. Keeping the point
// constructions free of database access means that only the drawing and rebuild functions touch
// the host's objects. The reference is turned only after its definition has been drawn.
constexpr double kRiserPi = 3.14159265358979323846;
constexpr double kOuterStep = 25.0;
constexpr double kRectSmokeOffset = 12.5;
constexpr wchar_t kVerticalLayer[] = L"_KX_VERT";

using Segment = std::pair<host::Point3d, host::Point3d>;

host::Point3d AtAngle(double radius, double degrees)
{
    const double a = degrees * kRiserPi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a), 0.0};
}

// The origin doubles as the mark for "no point", as CrossingAt returns it. The comparison is
// exact, so only a point set to zero matches.
bool IsOrigin(const host::Point3d& p) { return p.x == 0.0 && p.y == 0.0 && p.z == 0.0; }

void AddLine(std::vector<Segment>& lines, const host::Point3d& a, const host::Point3d& b)
{
    // Ends that were not produced stay at the origin: such a line is not drawn.
    if (IsOrigin(a) && IsOrigin(b))
        return;
    // A line with just one end at the origin does get here, which the centre-to-corner line of
    // class 3 relies on.
    lines.emplace_back(a, b);
}

// Where the line through p along d meets the line x = value (axis 0) or y = value (axis 1); the
// origin when they are parallel.
host::Point3d CrossingAt(const host::Point3d& p, const host::Point3d& d, int axis, double value)
{
    const double along = axis == 0 ? d.x : d.y;
    // Stops a division by nearly 0 when the line runs parallel to the edge.
    if (std::fabs(along) < 1e-12)
        return {};
    const double t = (value - (axis == 0 ? p.x : p.y)) / along;
    return {p.x + t * d.x, p.y + t * d.y, 0.0};
}

// Turns counter-clockwise about the block origin and leaves z alone.
host::Point3d Turned(const host::Point3d& p, double degrees)
{
    const double a = degrees * kRiserPi / 180.0;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

struct SymbolStyle {
    // Without a value the entity's layer is not set at all.
    std::optional<std::wstring> layer;
    int colour = 0;
    const wchar_t* linetype = L"ByBlock";
    host::LineWeight weight = host::LineWeight::W000;
};

// Takes ownership of the entity and passes it to the definition, so styling has to come before the
// move. The statuses are dropped: an entity whose layer or linetype was refused is still appended.
void AppendStyled(host::BlockRecord& definition, std::unique_ptr<host::Entity> entity,
                  const SymbolStyle& style)
{
    if (style.layer)
        (void)entity->SetLayer(*style.layer);
    (void)entity->SetColorIndex(style.colour);
    (void)entity->SetLinetype(style.linetype);
    (void)entity->SetLineWeight(style.weight);
    (void)definition.AppendEntity(std::move(entity));
}

void AppendLines(host::BlockRecord& definition, const std::vector<Segment>& lines,
                 double rotation, const SymbolStyle& style)
{
    for (const Segment& s : lines)
        AppendStyled(definition,
                     std::make_unique<host::Line>(Turned(s.first, rotation),
                                                  Turned(s.second, rotation)),
                     style);
}

void AppendMarkPoint(host::BlockRecord& definition, const host::Point3d& at,
                     const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)point->SetLineWeight(host::LineWeight::W000);
    (void)definition.AppendEntity(std::move(point));
}

bool StandSnapOn()
{
    // The comparison is exact: "on" or a missing setting leaves the snap points off.
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), rebuild_text::kTextAspectSection, L"STAND_SNAP") ==
           L"ON";
}

int LinkFlagOf(host::ObjectId riser)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(riser, kxcomn::kLinkApp);
    if (!link || link->empty())
        return 0;
    const std::wstring& entry = link->front();
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = entry.find(L'|', start);
        // For the last field at is npos, and substr then takes the rest of the entry.
        fields.push_back(entry.substr(start, at == std::wstring::npos ? at : at - start));
        if (at == std::wstring::npos)
            break;
        start = at + 1;
    }
    // The flag is the eleventh "|" field of the first KX_LINK entry. A shorter entry gives 0, and
    // so does a field that is no number.
    return fields.size() > 10 ? static_cast<int>(std::wcstol(fields[10].c_str(), nullptr, 10))
                              : 0;
}

}  // namespace

int RiserSystemClass(const std::wstring& useCode)
{
    for (const wchar_t* code : {L"RA", L"EA", L"VEA", L"KEA", L"EV", L"N2"})
        if (host::EqualCaseless(useCode, code))
            return 1;
    if (host::EqualCaseless(useCode, L"SM"))
        return 2;
    for (const wchar_t* code : {L"OA", L"VOA", L"OV"})
        if (host::EqualCaseless(useCode, code))
            return 3;
    return 0;
}

RiserSymbolLines ComputeRectRiserPoints(int systemClass, int linkFlag, double w, double h)
{
    RiserSymbolLines s;
    // c1 is top left, c2 top right, c3 bottom left and c4 bottom right, with the block origin in
    // the middle.
    const host::Point3d c1{-w / 2, h / 2, 0}, c2{w / 2, h / 2, 0}, c3{-w / 2, -h / 2, 0},
        c4{w / 2, -h / 2, 0};
    s.outline = {{c1, c2}, {c1, c3}, {c2, c4}, {c3, c4}};
    if (linkFlag != 0) {
        // The second frame lies 25 outside the first on every side: for 400 by 200, c1 is (-200,
        // 100) and o1 is (-225, 125).
        const double o = kOuterStep;
        const host::Point3d o1{c1.x - o, c1.y + o, 0}, o2{c2.x + o, c2.y + o, 0},
            o3{c3.x - o, c3.y - o, 0}, o4{c4.x + o, c4.y - o, 0};
        s.outerOutline = {{o1, o2}, {o1, o3}, {o2, o4}, {o3, o4}};
    }
    switch (systemClass) {
    case 1:
        AddLine(s.systemLines, c3, c2);
        break;
    case 2: {
        const double length = std::hypot(w, h);
        // A section with no width and no height has no diagonal, and dividing by its length would
        // fail.
        if (length > 0.0) {
            const host::Point3d d{w / length, h / length, 0};
            // n is the diagonal's direction turned by 90 degrees and scaled to 12.5, so the two
            // lines run 25 apart. For 300 by 400 the length is 500, d is (0.6, 0.8) and n is (-10,
            // 7.5).
            const host::Point3d n{-h / length * kRectSmokeOffset, w / length * kRectSmokeOffset, 0};
            const host::Point3d up{n.x, n.y, 0}, down{-n.x, -n.y, 0};
            // The upper line is cut at the left and top edges, the lower one at the bottom and
            // right. For 300 by 400 the upper line runs from about (-150, -179.2) to (134.4, 200).
            AddLine(s.systemLines, CrossingAt(up, d, 0, -w / 2), CrossingAt(up, d, 1, h / 2));
            AddLine(s.systemLines, CrossingAt(down, d, 1, -h / 2), CrossingAt(down, d, 0, w / 2));
        }
        break;
    }
    case 3:
        AddLine(s.systemLines, c3, c2);
        // Half a diagonal, from the centre to the bottom right corner.
        AddLine(s.systemLines, {}, c4);
        break;
    default:
        AddLine(s.systemLines, c3, c2);
        AddLine(s.systemLines, c1, c4);
        break;
    }
    s.hiddenOutline = {{c1, c2}, {c2, c4}, {c4, c3}, {c3, c1}};
    s.snapPoints = {{0, h / 2, 0}, {0, -h / 2, 0}, {-w / 2, 0, 0}, {w / 2, 0, 0}};
    return s;
}

RiserSymbolLines ComputeRoundRiserPoints(int systemClass, int linkFlag, double size)
{
    RiserSymbolLines s;
    // With the link flag at 0 the circle has a fixed radius of 80, whatever the size; otherwise
    // the size is the radius.
    const double r = linkFlag != 0 ? size : 80.0;
    const double m = linkFlag != 0 ? 12.5 : 10.0;
    s.radius = r;
    switch (systemClass) {
    case 1:
        AddLine(s.systemLines, AtAngle(r, 45), AtAngle(r, 225));
        break;
    case 2: {
        // Half the chord that lies m from the centre, so both ends fall on the circle: r = 80 and
        // m = 10 give about 79.37. A radius not above m gives 0 instead of the root of a negative
        // number.
        const double half = r > m ? std::sqrt(r * r - m * m) : 0.0;
        const host::Point3d d = AtAngle(1.0, 45);
        for (const double side : {135.0, 315.0}) {
            const host::Point3d q = AtAngle(m, side);
            AddLine(s.systemLines, {q.x - half * d.x, q.y - half * d.y, 0},
                    {q.x + half * d.x, q.y + half * d.y, 0});
        }
        break;
    }
    case 3:
        AddLine(s.systemLines, AtAngle(r, 45), AtAngle(r, 225));
        AddLine(s.systemLines, {}, AtAngle(r, 315));  // of the 135-degree line, the larger x
        break;
    default:
        AddLine(s.systemLines, AtAngle(r, 45), AtAngle(r, 225));
        AddLine(s.systemLines, AtAngle(r, 135), AtAngle(r, 315));
        break;
    }
    s.snapPoints = {AtAngle(size, 90), AtAngle(size, 270), AtAngle(size, 180), AtAngle(size, 0)};
    return s;
}

void DrawRiserSymbol(host::BlockRecord& definition, bool rectangular, int systemClass,
                     bool openArc, double rotationDeg, int linkFlag, double size, double height,
                     const std::optional<std::wstring>& layer)
{
    const bool snaps = StandSnapOn();
    const RiserSymbolLines s = rectangular
                                   ? ComputeRectRiserPoints(systemClass, linkFlag, size, height)
                                   : ComputeRoundRiserPoints(systemClass, linkFlag, size);
    SymbolStyle outline{layer, 0, L"ByBlock",
                        linkFlag == 0 ? host::LineWeight::W005 : host::LineWeight::W000};
    const SymbolStyle outer{layer, 0, L"ByBlock", host::LineWeight::W000};
    // The hidden copy goes on its own layer, not on the one the caller passes.
    const SymbolStyle hidden{KXHIDE_LAYER, 256, L"ByLayer", host::LineWeight::ByLayer};
    const host::Vector3d up{0, 0, 1};
    if (rectangular) {
        AppendLines(definition, s.outline, rotationDeg, outline);
        // Draws nothing when the link flag is 0, as the list is then empty.
        AppendLines(definition, s.outerOutline, rotationDeg, outer);
    } else if (openArc) {
        // The arc's ends lie 15 degrees either side of the rotation direction. fmod brings sums
        // past 360 back: a rotation of 90 gives a start of 105 and an end of 75.
        const double start = std::fmod(15.0 + rotationDeg, 360.0);
        const double end = std::fmod(345.0 + rotationDeg, 360.0);
        AppendStyled(definition,
                     std::make_unique<host::Arc>(host::Point3d{}, up, s.radius,
                                                 start * kRiserPi / 180.0, end * kRiserPi / 180.0),
                     outline);
    } else {
        AppendStyled(definition, std::make_unique<host::Circle>(host::Point3d{}, up, s.radius),
                     outline);
    }
    AppendLines(definition, s.systemLines, rotationDeg, outline);
    // The round hidden copy is a full circle even when the visible outline is an open arc.
    if (rectangular)
        AppendLines(definition, s.hiddenOutline, rotationDeg, hidden);
    else
        AppendStyled(definition, std::make_unique<host::Circle>(host::Point3d{}, up, s.radius),
                     hidden);
    // Both marks sit at the block origin, one on the other, and do not depend on STAND_SNAP.
    AppendMarkPoint(definition, {}, KXCONECT_LAYER);
    AppendMarkPoint(definition, {}, KXCONECT_LAYER);
    // The snap points were computed unrotated and need the same turn as the lines.
    if (snaps)
        for (const host::Point3d& p : s.snapPoints)
            AppendMarkPoint(definition, Turned(p, rotationDeg), KXSNAP_LAYER);
}

bool SetBlockRotation(host::ObjectId reference, double degrees)
{
    auto opened = host::OpenForWrite<host::BlockReference>(reference);
    return opened && opened->SetRotationRad(degrees * kRiserPi / 180.0) == host::Status::Ok;
}

// Both -1 returns come before anything has been changed. Later failures, in turning the reference
// or writing the record, are ignored and still return 0. Each call adds another 90 degrees, so
// repeated calls add up.
int RebuildRiserSymbol(host::ObjectId riser)
{
    const bool rectangular = host::EqualCaseless(AttrText(riser, L"S016"), L"KAKU");
    const int systemClass = RiserSystemClass(AttrText(riser, L"S303"));
    const int linkFlag = LinkFlagOf(riser);
    const double width = DuctParaNumber(riser, L"W1:");
    const double height = DuctParaNumber(riser, L"H1:");
    // D1 is halved because the round symbol takes a radius: 200 gives 100. Any shape other than
    // "KAKU" is treated as round.
    const double size = rectangular ? width : DuctParaNumber(riser, L"D1:") * 0.5;
    std::wstring layer;
    double rotation = 0.0;
    host::ObjectId definitionId;
    {
        // The block scope releases the reference before SetBlockRotation opens the same object for
        // writing, so layer, rotation and definition id are kept in locals.
        auto reference = host::OpenForRead<host::BlockReference>(riser);
        if (!reference)
            return -1;
        layer = reference->Layer();
        rotation = KXComn_AngleAptitude(
            RoundToThousandth(reference->RotationRad() * 180.0 / kRiserPi));
        definitionId = reference->ReferencedBlockId();
    }
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(definitionId);
        if (!definition)
            return -1;
        // Only entities on the "_KX_VERT" layer are erased; the rest of the definition stays and
        // the new symbol is added to it. Entities that cannot be opened are skipped.
        for (const host::ObjectId id : definition->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (entity && host::EqualCaseless(entity->Layer(), kVerticalLayer))
                (void)entity->Erase();
        }
        // Drawn with rotation 0, because the turn is applied to the block reference afterwards;
        // rotating here as well would count it twice.
        DrawRiserSymbol(*definition, rectangular, systemClass, false, 0.0, linkFlag, size,
                        height, layer);
    }
    (void)SetBlockRotation(riser, KXComn_AngleAptitude(RoundToThousandth(rotation + 90.0)));
    host::StringList para = DuctParaItems(riser);
    // The record is written back only when SetListItemValue returns 0.
    if (SetListItemValue(para, LoadIfcString(res::kSinglePlacementKey), L"1") == 0)
        (void)ApiComn_appendAttributesArray(riser, L"KX_DUCTPARA", &para, true);
    return 0;
}

}  // namespace kxifc
