// Size leaders: leader and text, arrow marks, stacked leaders, records and the group.
#include "tarvo/annotation/size_leader.h"

#include "hostutil/annotation.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/annotation/leader_field_layout.h"
#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

namespace annotation = tarvo::annotation;
using host::Point3d;

// Used when measuring texts for the stacked form, where only the first leader carries the arrow
// chosen in the settings.
constexpr int kNoArrowCode = 11;

// The result lies from 0 up to 360: a segment straight down gives -90 from atan2 and 270 here. Two
// equal points give 0.
double DirectionDeg(const Point3d& from, const Point3d& to)
{
    double deg = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return deg < 0 ? deg + 360.0 : deg;
}

double IntoTurn(double deg)
{
    // fmod keeps the sign of its argument, so -450 becomes -90 and then 270.
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360.0 : deg;
}

Point3d PointAlong(const Point3d& from, double angleRad, double distance)
{
    return Point3d(from.x + std::cos(angleRad) * distance, from.y + std::sin(angleRad) * distance,
                   from.z);
}

double DistanceToSegment(const Point3d& p, const Point3d& a, const Point3d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment without length keeps t at 0, which avoids the division and measures to its start
    // point.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    // Clamping measures to the nearer end outside the segment: for (0,0) to (10,0) and the point
    // (13,4), t goes from 1.3 to 1 and the distance is 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool OptionOn(const wchar_t* key)
{
    // Only the beginning of the option's text is compared, so further characters after "ON" do not
    // matter.
    return tarvo::BeginsWith(tarvo::ReadOption(key), L"ON");
}

// Layer and by-layer properties, then into model space; the id, null when refused.
host::ObjectId AddWithLayer(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
{
    if (!layer.empty())
        SetEntityLayerCreating(*entity, layer);
    (void)entity->SetColorIndex(256);
    (void)entity->SetLinetype(L"ByLayer");
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId id;
    // The raw pointer is handed over, so the unique_ptr must let go first. Results 1 and 2 leave
    // the entity with this method, which frees it; after other results the pointer is not touched
    // again.
    host::Entity* raw = entity.release();
    const int result = ApiComn_AddEntity(raw, &id);
    if (result == 1 || result == 2)
        delete raw;  // still the caller's
    return result == 0 ? id : host::ObjectId{};
}

// Where the line of a piece meets the leader's first segment. The index refers to the context's
// targets and texts and survives the sorting, so a sorted crossing still finds its piece. The
// distance is measured from the second leader vertex, and a mark is drawn only for a crossing on
// the segment.
struct PieceCrossing {
    std::size_t piece = 0;
    Point3d at;
    bool onSegment = false;
    double distance = 0;
};

// Height in paper units; the drawing scale is applied where a width is computed.
struct TextSize {
    double height = 0;
    double widthFactor = 0;
};

std::wstring HandleTextOf(host::ObjectId id)
{
    return KxceComn_GetHandleStringById(id);
}

void Write(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
{
    (void)hostutil::WriteXDataStrings(id, app, strings);
}

// The records that let a later edit re-make the leader from the drawing alone.
void WriteLeaderRecords(const annotation::AnnoModifyContext& context,
                        const std::vector<PieceCrossing>& order,
                        const host::ObjectIdList& drawn, bool fromAddin, double scale,
                        const std::vector<TextSize>& sizes, double gap)
{
    const annotation::LeaderSettings& settings = annotation::Leader();
    // The empty first entry stands for the first piece, which is touched by the leader's own arrow
    // and has no separate mark. This keeps the marks in step with the positions along the leader.
    host::StringList marks{L""};
    for (const host::ObjectId id : drawn)
        if (host::OpenForRead<host::BlockReference>(id))
            marks.push_back(HandleTextOf(id));
    std::size_t k = 0;
    // Relies on each text standing directly behind its leader in the list, which is how
    // DrawSizeLeader fills it. Marks and leaders fail the open as a multi-line text and are passed
    // over.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        auto text = host::OpenForRead<host::MText>(drawn[i]);
        if (!text)
            continue;
        const host::MTextAttachment attachment = text->Attachment();
        // The read handle is given up before the text is attached to its leader and gets its
        // records, so that nothing below meets it still open.
        text.Close();
        const host::ObjectId textId = drawn[i];
        const host::ObjectId leaderId = drawn[i - 1];
        {
            auto leader = host::OpenForWrite<host::Leader>(leaderId);
            if (!leader)
                continue;
            if (settings.arrangement != 0 && fromAddin)
                (void)leader->RemoveLastVertex();
            (void)leader->AttachAnnotation(textId);
        }
        // The index is held to the last size, so a surplus text still gets a valid one. The list
        // is not empty, as the caller needs at least one piece.
        const TextSize& size = sizes[std::min(k, sizes.size() - 1)];
        // The strings have no names, so their order is the format: scale, height, width factor,
        // gap, arrow size. The lengths are stored without the scale.
        Write(textId, kTextScaleApp,
              {host::Format(L"%lf", scale), host::Format(L"%lf", size.height),
               host::Format(L"%lf", size.widthFactor), host::Format(L"%lf", gap),
               host::Format(L"%lf", settings.arrowSize)});
        // Text and leader name each other, so either one can be found from the other.
        Write(textId, kTextLeaderApp, {HandleTextOf(leaderId)});
        Write(leaderId, kTextLeaderApp, {HandleTextOf(textId)});
        // Here one text serves all the pieces: each piece points to the same text and leader, the
        // text lists the pieces, and the work ends with this first text.
        if (settings.arrangement != 0 || !fromAddin) {
            host::StringList pieces;
            for (const PieceCrossing& crossing : order) {
                const host::ObjectId piece = context.targets[crossing.piece];
                Write(piece, kAnnoLeaderApp, {HandleTextOf(textId), HandleTextOf(leaderId)});
                pieces.push_back(HandleTextOf(piece));
            }
            host::StringList markList = marks;
            // With a shelf, a left-reading leader has its text attached at the bottom right and
            // its joined parts reversed. Turning both lists round keeps them in the order in which
            // the text is read.
            if (attachment != host::MTextAttachment::BottomLeft) {
                std::reverse(pieces.begin(), pieces.end());
                std::reverse(markList.begin(), markList.end());
            }
            Write(textId, kAnnoLeaderApp, pieces);
            Write(textId, kMarkLeaderApp, markList);
            return;
        }
        // In the stacked form the text at position k belongs to the crossing at position k, since
        // both follow the order along the leader.
        if (k < order.size()) {
            const host::ObjectId piece = context.targets[order[k].piece];
            host::StringList pieceRecord{HandleTextOf(textId), HandleTextOf(leaderId)};
            // Pieces after the first hang on further leaders, so they also record the main leader,
            // which is the first entity drawn.
            if (k > 0)
                pieceRecord.push_back(HandleTextOf(drawn.front()));
            Write(piece, kAnnoLeaderApp, pieceRecord);
            Write(textId, kAnnoLeaderApp, {HandleTextOf(piece)});
            // The list is shorter when a crossing lay off the first segment and got no mark.
            if (k < marks.size())
                Write(textId, kMarkLeaderApp, {marks[k]});
        }
        ++k;
    }
}

}  // namespace

void SetEntityLayerCreating(host::Entity& entity, const std::wstring& layerName)
{
    host::ObjectId id;
    (void)ApiComn_GetLayerID(host::WorkingDatabase(), layerName.c_str(), &id);
    (void)entity.SetLayer(layerName);
}

// Returns 1 without a database or block table and 2 when the block is not defined; it does not
// create the definition. In these cases the caller's pointer is unchanged. On 0 the caller owns a
// reference that is not yet in the drawing.
int InsertArrowMark(std::unique_ptr<host::BlockReference>& out, const std::wstring& blockName,
                    const Point3d& point, double rotationRad, double scaleX, double scaleY,
                    double scaleZ)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return 1;
    const auto block = blocks->GetId(blockName);
    if (!block)
        return 2;
    auto reference = std::make_unique<host::BlockReference>(point, *block);
    (void)reference->SetRotationRad(rotationRad);
    (void)reference->SetScaleFactors(host::Scale3d(scaleX, scaleY, scaleZ));
    (void)reference->SetNormal(host::Vector3d(0, 0, 1));
    out = std::move(reference);
    return 0;
}

int GetKindTextSize(const annotation::AnnoModifyContext& context, double& height,
                    double& widthFactor)
{
    // Other route kinds return 1 and leave both outputs as they were.
    if (context.routeKind != 1 && context.routeKind != 2 && context.routeKind != 4)
        return 1;
    double gap = 0;
    KindTextSettings(context.routeKind, height, widthFactor, gap);
    return 0;
}

// Appends the leader first and its text second, and the caller relies on these positions. -1 means
// that nothing was appended; 0 may also mean a leader alone, when no text could be made. The
// entities are not yet in the drawing.
int CreateLeaderEntities(std::vector<std::unique_ptr<host::Entity>>& out,
                         const std::vector<Point3d>& vertices, const dimdata& description,
                         double /*drawingScale*/, int useWidest, int anchorAtPoint)
{
    // With this option the text is a multi-line one and keeps the alignment that follows from the
    // leader's direction, so the flush-right placement is switched off.
    const bool multiline = OptionOn(L"QMTOOL_SIZE_LEADER");
    if (multiline)
        useWidest = 0;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || vertices.size() < 2)
        return -1;
    const int code = description.arrow1;
    host::ObjectId style;
    const std::wstring styleName = annotation::ArrowDimStyleName(code);
    const std::wstring arrowName = annotation::ArrowBlockName(code);
    // These checks come before the current dimension style is changed, so a failure has nothing to
    // restore.
    if (styleName.empty() ||
        ApiComn_ArrowDimStyle(styleName.c_str(), arrowName.c_str(), &style, 2.5) != 0 ||
        style.IsNull())
        return -1;
    // The arrow's style is current only while the entities are made. The old one is set again at
    // the end, so a return added in between must restore it as well.
    const host::ObjectId previousStyle = db->CurrentDimStyle();
    (void)db->SetCurrentDimStyle(style);

    auto leader = std::make_unique<host::Leader>(vertices, style);
    (void)leader->SetDimVar(L"DIMSAH", host::Value(std::int16_t{1}));
    (void)leader->SetArrowSize(description.arrowSize);
    (void)leader->SetGap(description.textGap);
    (void)leader->SetDimVar(L"DIMTAD", host::Value(static_cast<std::int16_t>(description.textAbove)));
    // The block for this arrow depends on the direction of the first segment, so it is set on the
    // leader itself and not through the shared style.
    if (annotation::HalfArrowSwitch() && code == 18)
        (void)leader->SetDimVar(
            L"DIMLDRBLK",
            host::Value(annotation::HalfArrowBlockName(DirectionDeg(vertices[0], vertices[1]))));
    out.push_back(std::move(leader));

    const std::size_t b = vertices.size();
    // Without a shelf the text is placed from the leader's end; with one it starts at the bend.
    Point3d anchor = b == 2 ? vertices[1] : vertices[b - 2];
    const double a = std::atan2(vertices[b - 1].y - vertices[b - 2].y,
                                vertices[b - 1].x - vertices[b - 2].x);
    const double d = IntoTurn(a * 180.0 / std::numbers::pi);
    // Text on a segment pointing left would stand upside down, so it is turned by 180 degrees: 180
    // becomes 0 and 270 becomes 90, while 90 stays.
    const bool leftReading = d > 90.0 && d <= 270.0;
    const double rotation = (leftReading ? d - 180.0 : d) * std::numbers::pi / 180.0;
    // From the bend the text must run along the shelf, so a shelf going left needs right
    // alignment. A two-vertex leader is anchored at its end and the text runs back towards the
    // start, which reverses the choice.
    bool rightAligned = leftReading ? b != 2 : b == 2;
    // Points to the upper side of the text as it is read: directions 0 and 180 both give 90
    // degrees.
    const double normal = leftReading ? a - std::numbers::pi / 2 : a + std::numbers::pi / 2;
    const double height = description.textHeight;
    const double widthFactor = description.textWidthFactor;
    const double characterWidth = widthFactor * height;
    // Moves the text off the vertex onto the line, back from the end of a two-vertex leader and
    // forward from a bend. A height of 200 with factor 0.8 gives a character width of 160 and a
    // shift of 128.
    if (anchorAtPoint == 0)
        anchor = PointAlong(anchor, b == 2 ? a + std::numbers::pi : a, 0.8 * characterWidth);
    anchor = PointAlong(anchor, normal, description.textGap);
    // Replaces the anchor found above. Shelves made for the widest text have one common length, so
    // aligning at the shelf end makes stacked texts end flush.
    if (useWidest != 0) {
        anchor = PointAlong(vertices[b - 1], normal, description.textGap);
        rightAligned = true;
    }

    host::Entity* made = nullptr;
    const std::wstring text = description.text != nullptr ? description.text : L"";
    (void)ApiComn_CreateText(&made, anchor, text, rotation, 0, height, widthFactor, !multiline);
    // Takes ownership of the raw result at once. A null result matches neither cast below and
    // leaves the leader without text.
    std::unique_ptr<host::Entity> entity(made);
    if (auto* single = dynamic_cast<host::Text*>(entity.get())) {
        (void)single->SetHorizontalMode(rightAligned ? host::TextHorzMode::Right
                                                     : host::TextHorzMode::Left);
        (void)single->SetVerticalMode(host::TextVertMode::Base);
        (void)single->SetPosition(anchor);
        (void)single->SetAlignmentPoint(anchor);
    } else if (auto* lines = dynamic_cast<host::MText*>(entity.get())) {
        (void)lines->SetAttachment(rightAligned ? host::MTextAttachment::BottomRight
                                                : host::MTextAttachment::BottomLeft);
        (void)lines->SetContents(text);
        (void)lines->SetLocation(anchor);
    }
    if (entity != nullptr)
        out.push_back(std::move(entity));
    (void)db->SetCurrentDimStyle(previousStyle);
    return 0;
}

// Finds where the pieces cross the first segment, sorts them along the leader, measures the texts
// and sets the final leader end, then draws leader, marks and stacked leaders, writes the records
// or lays out the fields, and groups the result. The previous annotations are erased last, so the
// returns of 1 on the way leave them in place.
int DrawSizeLeader(annotation::AnnoModifyContext& context, int fromAddin, int /*unused*/)
{
    context.leaderTextIds.clear();
    context.leaderTexts.clear();
    const bool sizeLeader = OptionOn(L"QMTOOL_SIZE_LEADER");
    // The size leader option wins when both are on. The two flags are therefore never true
    // together, and the branches below depend on that.
    const bool qmtool = OptionOn(L"QMTOOL") && !sizeLeader;
    const std::size_t n = std::min(context.targets.size(), context.texts.size());
    // A reference, so the recomputed leader end is also left in the context.
    std::vector<Point3d>& pts = context.leaderPts;
    const std::size_t c = pts.size();
    if (n < 1 || c < 2)
        return 1;
    const annotation::LeaderSettings& settings = annotation::Leader();
    const bool addin = fromAddin != 0;
    double s = 1.0;
    (void)KxComn_GetScale(&s);

    // A leader of two vertices has no shelf to stack on and takes the one-line form whatever the
    // setting.
    const int arranged = c == 2 ? 1 : settings.arrangement;
    const double lastDeg = DirectionDeg(pts[c - 2], pts[c - 1]);
    const double f = ApiComn_ConvToRadian(lastDeg);
    // The direction of the segment leading to the shelf. The stacked leaders continue along it.
    const double f0 = ApiComn_ConvToRadian(c >= 3 ? DirectionDeg(pts[c - 3], pts[c - 2])
                                                  : DirectionDeg(pts[0], pts[1]));
    // Turned round so that the marks point back towards the leader's start, as the leader's own
    // arrow does.
    const double markRotation = ApiComn_ConvToRadian(DirectionDeg(pts[0], pts[1]) + 180.0);
    const bool leftReading = lastDeg > 90.0 && lastDeg <= 270.0;

    std::vector<PieceCrossing> order;
    for (std::size_t i = 0; i < n; ++i) {
        Point3d a, b;
        PieceCrossing crossing;
        crossing.piece = i;
        // One piece without end points or without a crossing stops the whole leader, before
        // anything has been drawn.
        if (GetPartEndPoints(context.targets[i], a, b) != 0 ||
            IntersectSegments2d(a, b, pts[0], pts[1], crossing.at) == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kLeaderParallel));
            return 1;
        }
        // Tolerances in drawing units. A crossing off the segment still keeps its piece and text
        // and loses only its arrow mark.
        crossing.onSegment = DistanceToSegment(crossing.at, pts[0], pts[1]) <= 0.5 ||
                             crossing.at.DistanceTo(pts[0]) <= 0.01 ||
                             crossing.at.DistanceTo(pts[1]) <= 0.01;
        crossing.distance = pts[1].DistanceTo(crossing.at);
        order.push_back(crossing);
    }
    // Sorts by falling distance from the second vertex, so the piece nearest the arrow tip comes
    // first: distances 10, 40 and 25 become 40, 25 and 10.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (order[j].distance > order[i].distance)
                std::swap(order[i], order[j]);

    // Texts in leader order; a left-reading leader reads them from its far end.
    std::vector<std::wstring>& texts = context.leaderTexts;
    for (const PieceCrossing& crossing : order)
        texts.push_back(context.texts[crossing.piece]);
    // Stacked texts are not reversed, because each of them belongs to its own leader.
    if (arranged != 0 && leftReading)
        std::reverse(texts.begin(), texts.end());
    // In the stacked form this remains the first text alone, the one the main leader carries. In
    // one line, "100A" and "50A" become "100A,50A".
    std::wstring joined = texts.front();
    if (arranged != 0)
        for (std::size_t k = 1; k < texts.size(); ++k)
            joined = host::Format(L"%s,%s", joined.c_str(), texts[k].c_str());

    const int arrowCode = annotation::LeaderArrowCode(settings.arrowType, annotation::HalfArrowSwitch());
    double g = 0, kindHeight = 0, kindWidth = 0;
    KindTextSettings(context.routeKind, kindHeight, kindWidth, g);
    // The size of a leader position's text comes from the piece whose text it writes.
    std::vector<TextSize> sizes;
    for (const PieceCrossing& crossing : order) {
        // Starts from the size of the route kind, which stays in force when the pieces are not
        // sized individually or the lookup sets nothing.
        TextSize size{kindHeight, kindWidth};
        if (context.multiSelect == 2)
            (void)GetAnnoTextSize(context, -1, size.height, size.widthFactor,
                                  context.targets[crossing.piece], nullptr);
        sizes.push_back(size);
    }

    double widest = 0;
    const bool stackedFromAddin = settings.arrangement == 0 && addin;
    // The widest text gives all stacked shelves the same length, which the flush-right placement
    // needs.
    if (stackedFromAddin)
        for (std::size_t k = 0; k < n; ++k) {
            dimdata own{};
            widest = std::max(widest, MeasureLeaderText(kNoArrowCode, g, texts[k], sizes[k].height,
                                                        sizes[k].widthFactor * sizes[k].height,
                                                        s, own));
        }
    const TextSize first = sizes.front();
    dimdata description{};
    // Besides the width, this call provides the description from which the main leader is created,
    // so it is needed even when the width is replaced below.
    double r = MeasureLeaderText(arrowCode, g, joined, first.height,
                                 first.widthFactor * first.height, s, description);
    const int useWidest = stackedFromAddin ? 1 : 0;
    if (useWidest)
        r = widest;
    if (arranged == 0 || qmtool) {
        double number = 0;
        if (GetWidestNumberWidth(arrowCode, g, joined, first.height,
                                 first.widthFactor * first.height, s, number) == 0)
            r = number;
    }
    const double characterWidth = first.widthFactor * first.height * s;
    // The shelf end picked by the user gives only the direction; the length follows the text. With
    // a width of 400 and characters of 160, the shelf is 480 in one line and 416 when stacked.
    if (c >= 3)
        pts[c - 1] = PointAlong(pts[c - 2], f, r + characterWidth * (arranged != 0 ? 0.5 : 0.1));
    else if (!qmtool)
        pts[1] = PointAlong(pts[0], f,
                       order.front().at.DistanceTo(order.back().at) + 4 * characterWidth + r);

    // The order of this list matters to WriteLeaderRecords: main leader, its text, the marks, then
    // each further leader with its text. The group is built from the list too, so texts sent to
    // the other list are not in it at the start.
    host::ObjectIdList drawn;
    host::ObjectIdList textList;
    const std::wstring leaderLayer = tarvo::LoadText(tarvo::res::kLeaderLayer);
    const std::wstring textLayer = AnnoLayerOfMode(context.mode);
    host::ObjectId leaderId;
    const auto addLeader = [&](std::vector<std::unique_ptr<host::Entity>>& made, bool toTextList) {
        if (made.empty())
            return;
        leaderId = AddWithLayer(std::move(made[0]), leaderLayer);
        drawn.push_back(leaderId);
        if (made.size() > 1) {
            const host::ObjectId textId = AddWithLayer(std::move(made[1]), textLayer);
            (toTextList ? textList : drawn).push_back(textId);
        }
    };
    std::vector<std::unique_ptr<host::Entity>> made;
    if (CreateLeaderEntities(made, pts, description, s, useWidest,
                             arranged == 1 && qmtool ? 1 : 0) != 0)
        return 1;  // no arrow style: nothing drawn
    addLeader(made, qmtool);
    // Kept apart because each stacked leader added later overwrites the shared id.
    const host::ObjectId mainLeader = leaderId;

    if (n >= 2) {
        const std::wstring markBlock = annotation::ArrowMarkBlock(
            settings.arrowType, annotation::HalfArrowSwitch(), DirectionDeg(pts[0], pts[1]));
        const double markScale = settings.arrowSize * s;
        // Begins with the second crossing, as the first piece is served by the leader's own arrow.
        for (std::size_t k = 1; k < n; ++k) {
            if (!order[k].onSegment)
                continue;
            std::unique_ptr<host::BlockReference> mark;
            if (InsertArrowMark(mark, markBlock, order[k].at, markRotation, markScale, markScale,
                                markScale) == 0)
                drawn.push_back(AddWithLayer(std::move(mark), leaderLayer));
        }
    }

    if (arranged == 0 && n >= 2) {
        // A setting below 0.1 means automatic spacing, two gaps and one text height: with 0.5 and
        // 2 that is 3, or 300 at scale 100.
        double spacing = settings.spacing < 0.1 ? 2 * g + first.height : settings.spacing;
        spacing *= s;
        // The spacing is meant square to the shelves, but the step goes along the slanted segment:
        // 300 at 60 degrees needs about 346. For nearly parallel directions the division is left
        // out, as the step would become huge.
        const double k = std::fabs(std::sin(f0 - f));
        if (k > 0.1)
            spacing = std::fabs(spacing / k);
        Point3d bend = pts[c - 2];
        for (std::size_t j = 1; j < n; ++j) {
            // Each stacked leader starts at the bend of the one before it, so together they look
            // like one line with several shelves.
            const Point3d start = bend;
            bend = PointAlong(start, f0, spacing);
            dimdata further{};
            const TextSize& size = sizes[j];
            double width = MeasureLeaderText(kNoArrowCode, g, texts[j], size.height,
                                             size.widthFactor * size.height, s, further);
            if (useWidest)
                width = widest;
            double number = 0;
            if (GetWidestNumberWidth(arrowCode, g, texts[j], size.height,
                                     size.widthFactor * size.height, s, number) == 0)
                width = number;
            width += size.widthFactor * size.height * s * 0.1;
            const std::vector<Point3d> shelf{start, bend, PointAlong(bend, f, width)};
            made.clear();
            // A line that cannot be created is left out, and the following ones are still drawn.
            if (CreateLeaderEntities(made, shelf, further, s, useWidest, 0) == 0)
                addLeader(made, qmtool);
        }
    }

    if (qmtool && arranged == 0) {
        // Brings the text ids from leader order back into the order of the selected pieces: with
        // pieces 2, 0 and 1 along the leader, the second text comes first, then the third, then
        // the first.
        for (std::size_t piece = 0; piece < n; ++piece)
            for (std::size_t k = 0; k < n && k < textList.size(); ++k)
                if (order[k].piece == piece)
                    context.leaderTextIds.push_back(textList[k]);
    }
    if (qmtool && arranged != 0 && !textList.empty()) {
        std::vector<std::size_t> pieces;
        for (const PieceCrossing& crossing : order)
            pieces.push_back(crossing.piece);
        Point3d start, end;
        const host::ObjectId joinedText = textList.front();
        // The main leader is fitted only when the layout succeeds, since start and end come from
        // it.
        if (LayOutLeaderFields(context, joinedText, textList, start, end, pieces, drawn, c,
                               leftReading, n, mainLeader) == 0)
            (void)FitLeaderToFields(mainLeader, start, end, static_cast<int>(c));
    }

    // Must run while the list still holds the entities in drawing order.
    if (sizeLeader)
        WriteLeaderRecords(context, order, drawn, addin, s, sizes, g);

    std::wstring groupName;
    (void)RootComn_GetNewGroupName(groupName);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(groupName, drawn, group, !sizeLeader);
    drawn.clear();

    // The old annotations go only now that the new leader exists. The ids and the selection in the
    // context are cleared after this loop, which still works with that context.
    for (std::size_t i = 0; i < n; ++i)
        (void)EraseAnnotation(context, i, 0, 1);
    ClearPartSelection(context);
    context.leaderTextIds.clear();
    return 0;
}
