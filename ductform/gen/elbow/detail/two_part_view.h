// What the rectangular elbows with a free bend angle share: outlines traced through worked-out
// points and arcs, and the assembler of a view along an arm from its two parts (the end seen
// face-on and the body seen from the side). Each elbow keeps its choice of builders in a
// constexpr table of rows that the assembler reads; a row names the builder, the record values
// it is called with, where it is moved and whether it is mirrored.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ductform::gen::elbow {

struct Xy {
    double x = 0.0, y = 0.0;
};

// One step of a traced outline: a vertex, or (arc) the arc from this vertex about the centre to
// the next vertex of the run.
struct PathStep {
    Xy at;
    bool arc = false;
    Xy centre;
    double radius = 0.0;
    bool clockwise = false;
};
using PathRun = std::vector<PathStep>;

inline PathStep Vertex(Xy p)
{
    PathStep step;
    step.at = p;
    return step;
}
inline PathStep ArcFrom(Xy from, Xy centre, double radius, bool clockwise)
{
    return PathStep{from, true, centre, radius, clockwise};
}

// The named group through the runs, one after the other (a run's pieces lettered on from the
// previous run's), in the current draw style; owned by the pool. Null when an item could not be
// made.
KXGroup* TracePath(ItemPool& items, GroupPool& groups, const wchar_t* name,
                   std::initializer_list<PathRun> runs);

// ---- views along an arm ----

// The builders a view takes its two parts from: the end seen face-on (with one flange margin,
// or with separate margins across the height and the width) and the body seen from the side.
enum class PartBuilder : std::uint8_t {
    EndLines,        // (width, height, margin)
    EndFace,         // (width, height, margin across the height, margin across the width)
    Bend,            // with bend arcs, the near end in front; variant flag 0
    Bend2,           // the same seen from the other side
    BendMitred,      // the bend pair with square corners and chords
    Bend2Mitred,
    Clipped,         // the near end face-on, the arm behind its flange
    Clipped2,        // the arm in front of the flange
    ClippedMitred,
    Clipped2Mitred,
    Square,          // square heel: straight sloping edges
    Square2,
    ClippedSquare,
    ClippedSquare2,
    Kink,            // a straight run, then the taper
    Kink2,
};

// The builders with bend arcs, and their mitred twins.
constexpr PartBuilder Mitred(PartBuilder b)
{
    switch (b) {
        case PartBuilder::Bend:
            return PartBuilder::BendMitred;
        case PartBuilder::Bend2:
            return PartBuilder::Bend2Mitred;
        case PartBuilder::Clipped:
            return PartBuilder::ClippedMitred;
        case PartBuilder::Clipped2:
            return PartBuilder::Clipped2Mitred;
        default:
            return b;
    }
}

// Which angle a row is for: exactly 90 degrees, or any other.
enum class AngleCase : std::uint8_t { Right, Other };
// Which heel radius a row is for.
enum class HeelCase : std::uint8_t { Positive, Zero, NotPositive };
// Which part is in front: the body hides the end, or the end hides the body.
enum class Front : std::uint8_t { Body, End };

constexpr bool Matches(AngleCase c, bool right)
{
    return (c == AngleCase::Right) == right;
}
constexpr bool Matches(HeelCase c, double heel)
{
    switch (c) {
        case HeelCase::Positive:
            return heel > 0.0;
        case HeelCase::Zero:
            return heel == 0.0;
        case HeelCase::NotPositive:
            return heel <= 0.0;
    }
    return false;
}

// One row of an elbow's view table, over the elbow's own value record V: the values the builder
// is called with (in order, argCount of them), the move and whether the placed part is then
// mirrored in the y axis.
template <class V>
struct BodyRow {
    std::uint8_t type;
    AngleCase angle;
    HeelCase heel;
    PartBuilder builder;
    std::array<double V::*, 8> args;
    int argCount;
    double V::*dx;
    double V::*dy;
    bool mirror;
    Front front;
};
template <class V>
struct EndRow {
    std::uint8_t type;
    AngleCase angle;
    PartBuilder builder;
    std::array<double V::*, 4> args;
    int argCount;
    double V::*dx;
    double V::*dy;
};

// One part of a view as the assembler calls it.
struct PartCall {
    PartBuilder builder = PartBuilder::EndLines;
    std::array<double, 8> args{};
    double dx = 0.0, dy = 0.0;
    bool mirror = false;
};

struct TwoPartView {
    PartCall end;
    PartCall body;
    Front front = Front::Body;
    Xy first, second;  // the connection points, arm 1's first
};

// The row of the type, angle and heel; null when the table has none.
template <class V>
const BodyRow<V>* FindBodyRow(std::span<const BodyRow<V>> rows, std::uint32_t type, bool right,
                              double heel)
{
    for (const BodyRow<V>& row : rows) {
        if (row.type == type && Matches(row.angle, right) && Matches(row.heel, heel))
            return &row;
    }
    return nullptr;
}
template <class V>
const EndRow<V>* FindEndRow(std::span<const EndRow<V>> rows, std::uint32_t type, bool right)
{
    for (const EndRow<V>& row : rows) {
        if (row.type == type && Matches(row.angle, right))
            return &row;
    }
    return nullptr;
}

// The call of either kind of row: its builder, the values it names and its move.
template <class Row, class V>
PartCall CallOf(const Row& row, const V& v)
{
    PartCall call;
    call.builder = row.builder;
    for (int i = 0; i < row.argCount; ++i)
        call.args[static_cast<std::size_t>(i)] = v.*row.args[static_cast<std::size_t>(i)];
    call.dx = v.*row.dx;
    call.dy = v.*row.dy;
    if constexpr (requires { row.mirror; })
        call.mirror = row.mirror;
    return call;
}

// The view of the rows found for a record: both parts called with its values and the part in
// front; the connection points are the caller's. Empty when either row is missing.
template <class V>
std::optional<TwoPartView> ViewOfRows(const BodyRow<V>* body, const EndRow<V>* end, const V& v)
{
    if (body == nullptr || end == nullptr)
        return std::nullopt;
    TwoPartView view;
    view.end = CallOf(*end, v);
    view.body = CallOf(*body, v);
    view.front = body->front;
    return view;
}

// A plan's list from its visible pass: that pass (meaning 1), the hiding outline that makeMask
// traces in the hidden-line style (meaning 2), both mirrored in the x axis for type 2, and the
// connection points. Null when a part is missing.
template <class MakeMask>
KXGroup* FinishPlan(ItemPool& items, GroupPool& groups, std::uint32_t type, KXGroup* visible,
                    MakeMask makeMask, Xy first, Xy second)
{
    if (visible == nullptr)
        return nullptr;
    KXEntity* xAxis = NewAxis(items, true);
    if (type == 2 && xAxis != nullptr)
        KXMirrorGroup(visible, xAxis);
    KXSetMean(visible, kMeanOutline);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* mask = makeMask();
    if (mask == nullptr)
        return nullptr;
    if (type == 2 && xAxis != nullptr)
        KXMirrorGroup(mask, xAxis);
    KXSetMean(mask, kMeanHiding);
    KXGroup* points = JoinedConnections(groups, items, first.x, first.y, second.x, second.y);
    if (points == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, mask, points});
}

// The view's list: the visible pass (both parts built and placed, the part behind cut at the
// outline of the part in front, its covered pieces dashed; meaning 1), the masking pass (both
// parts built and placed again, each outline cut at the other's grown or shrunk by 0.02 x the
// project factor, the pieces outside joined and chained; meaning 2) and the two connection
// points (meaning 4). Null when a builder gave nothing or the cuts left no silhouette.
KXGroup* AssembleTwoPartView(const TwoPartView& view);

// The whole call of an elbow whose views are two-part views: enter(result, record) takes the
// frame's steps and reads the call's record (false: refused); types 1 and 2 draw plan(record),
// the others assemble view(record). The frame's result; nothing escapes.
template <class Record, class Enter, class PlanOf, class ViewOf>
std::int32_t DrawTwoPartElbow(std::uint32_t type, KXGroup** result, Enter enter, PlanOf plan,
                              ViewOf view) noexcept
{
    try {
        Record e{};
        if (!enter(result, e))
            return -1;
        KXGroup* list = nullptr;
        if (type <= 2) {
            list = plan(e);
        } else if (const std::optional<TwoPartView> planned = view(e)) {
            list = AssembleTwoPartView(*planned);
        }
        return LeaveFrame(list, result);
    } catch (...) {
        if (result != nullptr)
            *result = nullptr;
        return -1;
    }
}

// The two-part view the call of a type 3 to 6 would assemble, into out; false when the call is
// refused. enter and view as for DrawTwoPartElbow.
template <class Record, class Enter, class ViewOf>
bool PlanTwoPartElbowView(std::uint32_t type, TwoPartView& out, Enter enter, ViewOf view)
{
    Record e{};
    KXGroup* unused = nullptr;
    if (type < 3 || !enter(&unused, e))
        return false;
    const std::optional<TwoPartView> planned = view(e);
    if (planned)
        out = *planned;
    return planned.has_value();
}

// The part as the assembler builds and places it: its drawing and its closed outline, which the
// caller frees. False when the builder gave nothing.
bool BuildPlacedPart(const PartCall& call, KXGroup** drawing, KXGroup** outline);

// The ends of a line or an arc piece, as the loop search of ChainPieces reads them; false for other
// kinds and null.
bool PieceEnds(const KXEntity* e, Xy& first, Xy& second);
// Whether the points lie within the tolerance of each other, as the loop search measures it;
// distance, when given, receives how far apart they are when they do.
bool ChainNear(Xy p, Xy q, double tolerance, double* distance = nullptr);

// The silhouette's pieces in the order of one closed run from the first piece: every next piece
// has an end within the chain tolerance of the end reached, each corner is passed once (so of
// the two cut copies of an edge that outlines share only the way round without them closes), and
// the closed run through most pieces wins, else the longest open run (closed false). Unlike the
// library's chaining it keeps pieces shorter than the tolerance. Returns a new list of copies,
// which the caller frees; null when the list holds no line or arc.
KXGroup* ChainPieces(const KXGroup* list, bool& closed);
// The same with ends joined within the given distance instead of the chain tolerance: for pieces
// cut exactly, whose ends meet where they should and nowhere else.
KXGroup* ChainPieces(const KXGroup* list, bool& closed, double tolerance);

// Moves every line end of the chain within the chain tolerance of another piece's end onto that
// end, closing the small gaps that cuts at grown and shrunk outlines leave.
void CloseGaps(KXGroup* chain);

// The two parts of the view of type 3 to 6 that the export of the code (LJD121, LJD121K, LJD127,
// LJD127K, LJD126) assembles for the record under the current library state; false when the
// export refuses the record for the type. Writes into the record what the export writes.
bool PlanElbowView(std::string_view code, std::uint32_t type, const double* record,
                   TwoPartView& view);
// The same per family.
bool PlanBendElbowView(bool sharp, std::uint32_t type, const double* record, TwoPartView& view);
bool PlanJointedElbowView(std::uint32_t type, const double* record, TwoPartView& view);
bool PlanDiagonalElbowView(std::uint32_t type, const double* record, TwoPartView& view);

}  // namespace ductform::gen::elbow
