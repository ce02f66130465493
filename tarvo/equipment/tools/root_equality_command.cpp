// Equal spacing of parallel route pieces.
#include "tarvo/equipment/tools/root_equality_command.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/tools/equal_spacing_chain.h"
#include "tarvo/equipment/tools/equal_spacing_geometry.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/kiki_equality_command.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace tarvo::equipment::tools {
namespace {

// Groups selected route pieces into runs of parallel axes, orders each run across its direction
// and works out a target point for each piece that has to move. RunRootEqualityCommand asks for
// the pieces, the spacing and the bases, then passes the axes through FormParallelRuns,
// SortRunAcross and SpaceRun in that order. SpaceRun takes list positions as positions across the
// run, so it needs sorted input. The results are queued as jobs in the state shared through
// EqualSpacing(), and StartEqualitySteps is called after the last run has been added.
constexpr double kRunDegree = std::numbers::pi / 180.0;

double AxisLength(const PieceAxis& axis)
{
    return axis.start.DistanceTo(axis.end);
}

// The cross product divided by both lengths is the sine of the angle between the axes, so the test
// does not depend on how long they are. An axis without length in plan is parallel to nothing and
// ends up in a run of its own.
bool Parallel(const PieceAxis& a, const PieceAxis& b)
{
    const double ax = a.end.x - a.start.x, ay = a.end.y - a.start.y;
    const double bx = b.end.x - b.start.x, by = b.end.y - b.start.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la <= 0 || lb <= 0)
        return false;
    // Opposite directions count as the same; a thousandth of a degree apart is parallel.
    return std::abs(ax * by - ay * bx) / (la * lb) < 1e-5;
}

// The whole-degree direction of an axis, below 180.
double AxisDegrees(const PieceAxis& axis)
{
    // Rounding comes before folding, so 179.7 becomes 180 and then 0. An axis drawn towards the
    // lower left at -135 becomes 225 and then 45, the same as its reverse.
    double deg = std::round(std::atan2(axis.end.y - axis.start.y, axis.end.x - axis.start.x) /
                            kRunDegree);
    if (deg < 0)
        deg += 360;
    return deg >= 180 ? deg - 180 : deg;
}

host::Point3d Middle(const PieceAxis& axis)
{
    return {(axis.start.x + axis.end.x) / 2, (axis.start.y + axis.end.y) / 2, 0};
}

// Where the axis, extended without limit, crosses the transversal from corner in direction t.
host::Point3d CrossingWith(const PieceAxis& axis, const host::Point3d& corner, double tx,
                           double ty)
{
    // Solves corner + u * t for the point on the axis line. With corner (0,0), t (0,1) and an axis
    // from (2,3) to (6,3), the denominator is -4 and u is -12 / -4 = 3, giving (0,3). An axis
    // parallel to t has no crossing and yields the corner, which sorts as position 0.
    const double dx = axis.end.x - axis.start.x, dy = axis.end.y - axis.start.y;
    const double denominator = tx * dy - ty * dx;
    if (std::abs(denominator) < 1e-12)
        return corner;
    const double u = ((axis.start.x - corner.x) * dy - (axis.start.y - corner.y) * dx) / denominator;
    return {corner.x + u * tx, corner.y + u * ty, 0};
}

// The direction (tx, ty) has length 1, so projecting on it gives real distances. The default
// points straight up.
struct Transversal {
    host::Point3d corner;
    double tx = 0, ty = 1;
};

// The run's transversal on the extents of the whole run: its left edge upwards for directions
// below 90 degrees, its bottom edge to the right at 90, the diagonal to the upper right above.
Transversal TransversalOf(const std::vector<PieceAxis>& run)
{
    // The extents start from the first axis, so the run must not be empty.
    double minX = run.front().start.x, minY = run.front().start.y, maxX = minX, maxY = minY;
    for (const PieceAxis& axis : run)
        for (const host::Point3d& p : {axis.start, axis.end}) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    Transversal t;
    t.corner = {minX, minY, 0};
    // The first axis stands for the whole run. At 90 degrees the upward edge would be parallel to
    // the axes and CrossingWith would return the corner for each of them, hence the switch to the
    // bottom edge. Axes at 135 degrees are crossed squarely by a diagonal at 45.
    const double c = AxisDegrees(run.front());
    if (c == 90) {
        t.tx = 1;
        t.ty = 0;
    } else if (c > 90) {
        const double length = std::hypot(maxX - minX, maxY - minY);
        t.tx = length > 0 ? (maxX - minX) / length : 1;
        t.ty = length > 0 ? (maxY - minY) / length : 0;
    }
    return t;
}

bool IsBase(const host::ObjectIdList& bases, host::ObjectId piece)
{
    return std::find(bases.begin(), bases.end(), piece) != bases.end();
}

std::optional<PieceAxis> AxisOf(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    return PieceAxis{piece, points[0], points[1]};
}

// The route pieces of a selection; with a prompt, the selection shows it and takes the keywords
// (handed to onKeyword).
host::ObjectIdList SelectRoutePieces(const wchar_t* prompt, bool& cancelled,
                                     const wchar_t* keywords = nullptr,
                                     bool (*onKeyword)(const std::wstring&) = nullptr)
{
    // Block references with extended data of either application; the comma separates alternatives.
    // The part type test below narrows them further.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName name{};
    host::SelectionPrompts prompts;
    if (prompt != nullptr)
        prompts.select = prompt;
    if (keywords != nullptr && onKeyword != nullptr) {
        prompts.keywords = keywords;
        prompts.onKeyword = onKeyword;
    }
    const host::Status status = host::SelectionGet(prompt != nullptr ? L":$" : L"", nullptr,
                                                   nullptr, &filter, name, &prompts);
    // The list is empty both after a cancel and when nothing was selected; this flag lets the
    // caller tell the two apart.
    cancelled = status == host::Status::Cancel;
    host::ObjectIdList pieces;
    if (status != host::Status::Normal)
        return pieces;
    for (const host::ObjectId id : host::SelectionSet(name).Ids())
        if (PipeComn_PgetPartsType(id) == 1)
            pieces.push_back(id);
    return pieces;
}

// The spacing: asked in drawing units at paper scale, or, with PAPERVAL "ON", as the real
// length (P switches to the length on paper, W back). Enter gives 0; nullopt for Escape.
std::optional<double> AskSpacing()
{
    const double scale = KxComn_GetGlobalScale();
    host::PromptOptions options;
    // In this mode the answer is always a length on paper: 10 at a scale of 50 gives 500. Zero is
    // not refused here, so typing 0 has the same effect as Enter.
    if (ReadOption(L"PAPERVAL") != L"ON") {
        options.prompt = L"\n均等間隔を指定:";
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status == host::Status::None)
            return 0.0;
        if (answer.status != host::Status::Normal)
            return std::nullopt;
        return answer.value * scale;
    }
    bool paper = false;
    // Zero is refused as typed input, which leaves Enter as the one way to ask for even
    // distribution in this mode.
    options.flags = host::kNoZero | host::kNoNegative;
    for (;;) {
        options.prompt = paper ? L"\n均等間隔(紙面上長さ)を指定　または [実寸(W)]："
                               : L"\n均等間隔(実寸)を指定　または [紙面上長さ(P)]：";
        options.keywords = paper ? L"W" : L"P";
        const host::Answer<double> answer = host::PromptReal(options);
        // Just one keyword is offered at a time, the one for the other mode, so any keyword answer
        // is a toggle.
        if (answer.status == host::Status::Keyword) {
            paper = !paper;
            continue;
        }
        if (answer.status == host::Status::None)
            return 0.0;
        if (answer.status != host::Status::Normal)
            return std::nullopt;
        return paper ? answer.value * scale : answer.value;
    }
}

}  // namespace

// Only neighbours in the list can share a run. For H1, V1, H2, H3, with H horizontal and V
// vertical, the runs are {H3, H2}, {V1} and {H1}: H1 is not joined to the others because V1 lies
// between. The order of the input therefore matters.
std::vector<std::vector<PieceAxis>> FormParallelRuns(std::vector<PieceAxis> axes)
{
    std::vector<std::vector<PieceAxis>> runs;
    while (!axes.empty()) {
        std::vector<PieceAxis> run{axes.back()};
        PieceAxis reference = axes.back();
        axes.pop_back();
        while (!axes.empty() && Parallel(axes.back(), reference)) {
            // Later axes are compared with the longest one so far, whose direction is least
            // affected by small errors at its ends.
            if (AxisLength(axes.back()) > AxisLength(reference))
                reference = axes.back();
            run.push_back(axes.back());
            axes.pop_back();
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

void SortRunAcross(std::vector<PieceAxis>& run)
{
    if (run.size() < 2)
        return;
    const Transversal t = TransversalOf(run);
    // The signed distance from the corner to the axis's crossing, measured along the transversal.
    const auto along = [&](const PieceAxis& axis) {
        const host::Point3d x = CrossingWith(axis, t.corner, t.tx, t.ty);
        return (x.x - t.corner.x) * t.tx + (x.y - t.corner.y) * t.ty;
    };
    // Pieces in line with each other have equal positions; the stable sort keeps them in their run
    // order.
    std::stable_sort(run.begin(), run.end(),
                     [&](const PieceAxis& a, const PieceAxis& b) { return along(a) < along(b); });
}

RunMoves SpaceRun(const std::vector<PieceAxis>& sorted, double d, const host::ObjectIdList& bases)
{
    RunMoves moves;
    const int m = static_cast<int>(sorted.size());
    // With d of 0 the two outermost pieces stay, so a pair has nothing left to move.
    if (m < 2 || (d == 0 && m <= 2))
        return moves;
    const Transversal t = TransversalOf(sorted);
    std::vector<host::Point3d> targets;
    // Stays 0 when the run holds no base, so the first sorted piece then acts as the anchor. This
    // happens when several runs were selected and the base belongs to another one.
    int w = 0;
    if (d != 0) {
        for (int i = 0; i < m; ++i)
            if (IsBase(bases, sorted[static_cast<std::size_t>(i)].piece)) {
                w = i;
                break;
            }
        const PieceAxis& base = sorted[static_cast<std::size_t>(w)];
        // A base inside the run has neighbours on both sides; a base at either end needs steps in
        // one direction only.
        if (w > 0 && w < m - 1) {
            targets = SpacedAroundBase(Middle(base), AxisDegrees(base), w, m, d);
        } else {
            // From the base towards the other end of the run, across the axes.
            const PieceAxis& other = sorted[static_cast<std::size_t>(w == 0 ? m - 1 : 0)];
            const host::Point3d from = CrossingWith(base, t.corner, t.tx, t.ty);
            const host::Point3d to = CrossingWith(other, t.corner, t.tx, t.ty);
            const double across = (AxisDegrees(base) + 90) * kRunDegree;
            double ux = std::cos(across), uy = std::sin(across);
            // The perpendicular may point away from the rest of the run; the negative dot product
            // shows this and the direction is reversed.
            if ((to.x - from.x) * ux + (to.y - from.y) * uy < 0) {
                ux = -ux;
                uy = -uy;
            }
            const host::Point3d middle = Middle(base);
            for (int l = 0; l < m; ++l) {
                // Steps count from the base. With three pieces, d of 500 and the base first, the
                // steps are 0, 500 and 1000; with the base last they are 1000, 500 and 0. The
                // targets lie on the perpendicular through the base's middle.
                const double step = std::abs(l - w) * d;
                targets.push_back({middle.x + step * ux, middle.y + step * uy, 0});
            }
        }
    } else {
        targets = EvenlyBetween(Middle(sorted.front()),
                                CrossingWith(sorted.front(), t.corner, t.tx, t.ty),
                                CrossingWith(sorted.back(), t.corner, t.tx, t.ty), m);
    }
    // Every base piece stays (after All, a whole group of them), the others go to their targets.
    for (int l = 0; l < m; ++l) {
        const host::ObjectId piece = sorted[static_cast<std::size_t>(l)].piece;
        // The anchor w stays even when it is not in bases. With bases at positions 1 and 2 of
        // four, w is 1, piece 2 keeps its place, and pieces 0 and 3 get targets counted from piece
        // 1.
        const bool stays = d != 0 ? l == w || IsBase(bases, piece) : (l == 0 || l == m - 1);
        if (stays)
            continue;
        // Both lists grow together, so an index in pieces always matches the same index in
        // targets.
        moves.pieces.push_back(piece);
        moves.targets.push_back(targets[static_cast<std::size_t>(l)]);
    }
    return moves;
}

bool AllKeywordCallback(const std::wstring& keyword)
{
    if (keyword != L"All")
        return false;
    // The callback has no other way to report the choice, so the marker in the shared state
    // carries it to RunRootEqualityCommand.
    EqualSpacing().allMarker = L"ALL";
    return true;
}

void RunRootEqualityCommand()
{
    bool cancelled = false;
    const host::ObjectIdList picked = SelectRoutePieces(nullptr, cancelled);
    if (picked.empty())
        return;
    const std::optional<double> spacing = AskSpacing();
    if (!spacing)
        return;
    host::ObjectIdList bases;
    // Bases matter only with a given spacing; even distribution keeps the outermost pieces
    // instead.
    if (*spacing != 0) {
        // The state outlives one command, so a marker left from an earlier All would widen this
        // selection too.
        EqualSpacing().allMarker.clear();
        bases = SelectRoutePieces(L"\n基準経路を選択:", cancelled, L"Al _ All",
                                  &AllKeywordCallback);
        if (cancelled)
            return;
        // All: every piece of the picked pieces' route groups that was selected is a base.
        if (EqualSpacing().allMarker == L"ALL") {
            host::ObjectIdList grouped;
            for (const host::ObjectId base : bases)
                CollectGroupRoutePieces(base, grouped, &picked);
            bases = std::move(grouped);
        }
    }
    std::vector<PieceAxis> axes;
    // Pieces without two connection points have no axis and drop out here. The others keep their
    // selection order, on which the grouping depends.
    for (const host::ObjectId piece : picked)
        if (const std::optional<PieceAxis> axis = AxisOf(piece))
            axes.push_back(*axis);
    EqualSpacingState& state = EqualSpacing();
    for (std::vector<PieceAxis>& run : FormParallelRuns(std::move(axes))) {
        SortRunAcross(run);
        RunMoves moves = SpaceRun(run, *spacing, bases);
        if (moves.pieces.empty())
            continue;
        StEqualConnect job;
        job.pieces = std::move(moves.pieces);
        job.targets = std::move(moves.targets);
        state.queue.push_back(std::move(job));
    }
    if (!state.queue.empty())
        StartEqualitySteps();
}

}  // namespace tarvo::equipment::tools
