/*
 * Writes the size and height label of one pipe piece into that piece's block. DrawSizeHeightText
 * gathers the facts, lays a vertical or sloped piece into the plan, places the text beside it
 * there, and turns the text back. The wording comes from SizeHeightText, the angles and the side
 * of the line from TextTurnOf, which depends on the palette's view direction. The note settings
 * are read from shared state, so they have to be loaded beforehand. A piece without a record or
 * without two connection points, or one too short for its text, stays unlabelled.
 */
#include "AddIn/KXIsoPipe/convert/size_height_text.h"

#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <optional>

namespace kxisopipe {

namespace {

constexpr int kVerticalSymbol = 7;
// Up to this height difference between its ends a piece is treated as level.
constexpr double kSlopeHeight = 5.0;

bool IsLiteralSize(const std::wstring& size)
{
    // A size containing a straight or a closing curly double quote is shown as written, without
    // the suffix.
    return size.find(L'"') != std::wstring::npos || size.find(L'\u201D') != std::wstring::npos;
}

std::wstring SizePart(const std::vector<std::wstring>& record, const PipeNoteSettings& notes)
{
    const std::wstring size = AttributeValue(record, L"S120");
    if (IsLiteralSize(size))
        return size;
    // The nominal size is the text of B120 as it stands; otherwise S120 is cut to a whole number,
    // so "100" with suffix "A" reads "100A".
    if (notes.nominalSize)
        return AttributeValue(record, L"B120") + notes.sizeSuffix;
    return host::Format(L"%.0f%s", static_cast<double>(host::WtoI(size)), notes.sizeSuffix);
}

std::wstring HeightPart(const std::vector<std::wstring>& record, const PipeNoteSettings& notes)
{
    const std::wstring kind = AttributeValue(record, L"$TCB");
    std::wstring prefix;
    if (kind == L"TOP")
        prefix = L"TOP ";
    else if (kind == L"BOP")
        prefix = L"BOP ";
    else if (notes.copPrefix)
        prefix = L"COP ";
    const double height = host::WtoF(AttributeValue(record, L"S401"));
    // Rounded before the floor offset is added. S401 2500 less $P04 57.2 gives 2443; with SELD 300
    // and the word "EL" it becomes 2743, and the text " COP EL+2743" if the COP prefix is on.
    double v = std::round(height - host::WtoF(AttributeValue(record, L"$P04")));
    const std::wstring floorOffset = AttributeValue(record, L"SELD");
    if ((host::EqualCaseless(notes.heightWord, L"EL") || notes.elevations) && !floorOffset.empty())
        v += host::WtoF(floorOffset);
    const int whole = static_cast<int>(v);
    // Zero gets "±0" and positive values a "+" of their own; a negative number brings its sign
    // through %d.
    if (v == 0.0)
        return host::Format(L" %s%s±0", prefix, notes.heightWord);
    if (v > 0.0)
        return host::Format(L" %s%s+%d", prefix, notes.heightWord, whole);
    return host::Format(L" %s%s%d", prefix, notes.heightWord, whole);
}

host::Point3d Midpoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

host::Point3d Transformed(const host::Point3d& p, const host::Matrix3d& m)
{
    return m * p;
}

double PlanAngle(const host::Point3d& a, const host::Point3d& b)
{
    // atan2 gives negative angles for directions below the x axis; a full turn is added because
    // TextTurnOf counts from 0 upwards. Straight down the plan is 270 degrees, not -90.
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle < 0)
        angle += 2 * M_PI;
    return angle;
}

host::Vector3d PlanDirection(int degrees)
{
    const double rad = ApiComn_ConvToRadian(degrees);
    return {std::cos(rad), std::sin(rad), 0.0};
}

// The piece as the text needs it: block, insertion point, kind, record and its first two
// connection points.
struct PieceFacts {
    host::ObjectId block;
    host::Matrix3d blockTransform;
    host::Point3d insertion;
    int kind = -1;
    std::vector<std::wstring> record;
    host::Point3d p1, p2;
};

std::optional<PieceFacts> FactsOf(host::ObjectId piece)
{
    PieceFacts facts;
    {
        // The scope closes the reference before the calls below read the piece by its id.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return std::nullopt;
        facts.block = reference->BlockRecordId();
        facts.blockTransform = reference->BlockTransform();
        facts.insertion = reference->Position();
    }
    wchar_t partName[260] = {};
    (void)KxComn_GetIDByBlockName(piece, partName);
    facts.kind = PartKindOfName(partName);
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(piece, L"KX_ATTR", &record, false) != 0 || record.empty())
        return std::nullopt;
    facts.record.assign(record.begin(), record.end());
    const std::vector<host::Point3d> points = LayerPoints(piece, KXCONECT_LAYER);
    if (points.size() < 2)
        return std::nullopt;
    facts.p1 = points[0];
    facts.p2 = points[1];
    return facts;
}

int CurrentView()
{
    CViewInfDlg* palette = Palette();
    return palette != nullptr ? palette->GetViewDir() : 0;
}

}  // namespace

std::wstring SizeHeightText(const std::vector<std::wstring>& record, const PipeNoteSettings& notes,
                            bool sizeOnly)
{
    std::wstring text;
    if (notes.sizeText)
        text = SizePart(record, notes);
    // The height part begins with its own blank, which separates it from the size.
    if (notes.heightText && !sizeOnly)
        text += HeightPart(record, notes);
    return text;
}

TextTurn TextTurnOf(int planDegrees, int partKind, int view)
{
    TextTurn turn;
    // j is the direction of the line regardless of its sense, u the rotation at which text along
    // it reads upright. For 120 degrees j is 120 and u is -60; for 200 both are 20; 300 gives 120
    // and stays 300.
    turn.j = planDegrees >= 180 ? planDegrees - 180 : planDegrees;
    turn.u = planDegrees > 90 && planDegrees <= 270 ? planDegrees - 180 : planDegrees;
    // k is the direction in which the text is moved off the line. Views 2 and 3 take the opposite
    // side of a vertical piece, with negative results lifted by a full turn: u = 0 gives 90, then
    // -90, then 270.
    if (partKind == kVerticalSymbol) {
        turn.k = turn.u + 90;
        if (view == 2 || view == 3) {
            turn.k -= 180;
            if (turn.k < 0)
                turn.k += 360;
        }
        return turn;
    }
    const int j = turn.j;
    // The view decides for which directions the text changes sides. At 60 degrees view 0 puts it
    // at k = -30, view 1 at 150; a view outside 0 to 3 keeps u + 90.
    bool otherSide = false;
    switch (view) {
        case 0:
            otherSide = j > 45 && j <= 90;
            break;
        case 1:
            otherSide = j > 90 && j <= 135;
            break;
        case 2:
            otherSide = j <= 45 || j > 90;
            break;
        case 3:
            otherSide = j <= 90 || j > 135;
            break;
        default:
            break;
    }
    // Tells DrawSizeHeightText to add 180 degrees to the rotation; vertical pieces have returned
    // before this.
    turn.turnedOver = true;
    turn.k = otherSide ? turn.u - 90 : turn.u + 90;
    return turn;
}

void DrawSizeHeightText(host::ObjectId piece)
{
    const PipeNoteSettings& notes = PipeNotes();
    if (!notes.sizeText && !notes.heightText)
        return;
    const std::optional<PieceFacts> facts = FactsOf(piece);
    if (!facts)
        return;
    const int kind = facts->kind;
    const double height = host::WtoF(AttributeValue(facts->record, L"S401"));
    host::Point3d p1 = facts->p1;
    host::Point3d p2 = facts->p2;
    const double length = (p2 - p1).Length();
    double d = PlanAngle(p1, p2);
    const int view = CurrentView();

    // A vertical or sloped piece is turned into the plan for the text and the text turned back.
    std::optional<host::Matrix3d> back;
    bool sloped = false;
    if (kind == kVerticalSymbol) {
        // A quarter turn about this axis through p1 lays a rising piece along +y. The plan angle
        // has to be taken again afterwards, since an upright piece has no direction in the plan.
        const host::Vector3d axis{-1, 0, 0};
        const host::Matrix3d there = host::Matrix3d::Rotation(M_PI / 2, axis, facts->p1);
        p1 = Transformed(p1, there);
        p2 = Transformed(p2, there);
        back = host::Matrix3d::Rotation(-M_PI / 2, axis, facts->p1);
        d = PlanAngle(p1, p2);
    } else if (std::fabs(p1.z - p2.z) > kSlopeHeight) {
        // The axis is level and square to the piece, so its plan direction d still holds after the
        // turn. The turn is a fixed 45 degrees, its sign chosen by the higher end: the direction
        // (1, 0, -1) becomes (1.41, 0, 0).
        const host::Vector3d axis{std::sin(d), -std::cos(d), 0};
        const double angle = (p1.z > p2.z ? 1.0 : -1.0) * M_PI / 4;
        const host::Matrix3d there = host::Matrix3d::Rotation(angle, axis, facts->p1);
        p1 = Transformed(p1, there);
        p2 = Transformed(p2, there);
        back = host::Matrix3d::Rotation(-angle, axis, facts->p1);
        sloped = true;
    }

    // Vertical and sloped pieces are labelled with the size alone. If just the height text is
    // switched on, the content is empty and they get no label.
    const std::wstring content =
        SizeHeightText(facts->record, notes, kind == kVerticalSymbol || sloped);
    if (content.empty())
        return;
    const int planDegrees = static_cast<int>(ApiComn_ConvToAngle(d));
    const TextTurn turn = TextTurnOf(planDegrees, kind, view);

    const host::Point3d middle = Midpoint(p1, p2);
    // The distance is from the line to the middle of the text, leaving 50 units to its edge: a
    // text height of 100 puts it 100 away. The z is S401, not that of the connection points.
    const host::Point3d at = host::Point3d{middle.x, middle.y, height} +
                             PlanDirection(turn.k) * (notes.textHeight / 2 + 50);
    auto text = std::make_unique<host::Text>(at, content, notes.textHeight);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetAlignmentPoint(at);
    (void)text->SetLayer(KXANNOSIZE_LAYER);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetColorIndex(256);
    (void)text->SetWidthFactor(notes.widthFactor);
    // Measured while the text still lies along x; after the turns below, the x extent would no
    // longer be its length. Without extents it stays 0 and the margin alone counts.
    double width = 0;
    if (auto box = text->GeomExtents())
        width = box->Max().x - box->Min().x;

    int rotation = turn.u;
    if (kind == kVerticalSymbol) {
        // Seen from views 2 and 3 the text of a vertical piece would read the wrong way round, so
        // it is mirrored about a line through its own position before it is rotated.
        if (view == 2 || view == 3)
            (void)text->TransformBy(host::Matrix3d::Mirroring(
                at + PlanDirection(turn.j + 90) * 100, at + PlanDirection(turn.j - 90) * 100));
    } else if (turn.turnedOver) {
        rotation += 180;
    }
    (void)text->TransformBy(
        host::Matrix3d::Rotation(ApiComn_ConvToRadian(rotation), host::Vector3d::kZAxis, at));
    // Must follow the rotation in the plan, which is meant for the piece as laid flat; this undoes
    // that laying flat for the text.
    if (back)
        (void)text->TransformBy(*back);

    // The turn back can carry the text off the piece, so its position is set anew: for a vertical
    // piece y is that of the insertion point.
    host::Point3d placed = text->AlignmentPoint();
    if (kind == kVerticalSymbol) {
        placed.y = facts->insertion.y;
    } else if (sloped) {
        const host::Point3d plain = Midpoint(facts->p1, facts->p2);
        // For a sloped piece the place depends on its plan direction: from 1 to 90 degrees the
        // midpoint itself, above 90 a point raised by half the text height plus 50, and at 0 the
        // midpoint with the y of the turned text.
        if (turn.j > 0 && turn.j <= 90)
            placed = plain;
        else if (turn.j > 90)
            placed = {plain.x, plain.y, plain.z + notes.textHeight / 2 + 50};
        else
            placed = {plain.x, placed.y, plain.z};
    }
    (void)text->SetAlignmentPoint(placed);
    (void)text->SetPosition(placed);

    // The piece must be at least 100 longer than the text: a text 400 wide needs 500. On this exit
    // the text has not been handed over and is freed with its pointer.
    if (length < width + 100)
        return;
    // The block holds its members in its own coordinates: the text goes there from the world.
    const std::optional<host::Matrix3d> toBlock = facts->blockTransform.Inverse();
    // A transform without an inverse offers no way into block coordinates, so the piece gets no
    // text.
    if (!toBlock)
        return;
    (void)text->TransformBy(*toBlock);
    // The text joins the block's definition, so it moves with the piece, and any further reference
    // to the same block would show it too.
    auto block = host::OpenForWrite<host::BlockRecord>(facts->block);
    if (block)
        (void)block->AppendEntity(std::move(text));
}

}  // namespace kxisopipe
