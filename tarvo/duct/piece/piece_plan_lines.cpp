// The lines of a straight duct piece: end lines, flanges and joints of rectangular pieces, seams
// of round ones, the hidden outline, and the markers moved into place.
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::duct {
namespace {

// Flanges stand this far inside the piece's ends and beside its joints; end lines and joints
// reach this far beyond the side lines in flange mode.
constexpr double kFlangeInset = 25.0;
// A remainder past a piece's last whole joint pitch longer than this counts as one more joint.
constexpr double kJointRemainder = 200.0;
// Round pieces get one seam for every started 100 of length, less one.
constexpr double kSeamPitch = 100.0;
// Both bounds are included: DrawRoundSeams draws seams for materials 1 and 2 only.
constexpr int kRoundSeamMaterialFirst = 1;
constexpr int kRoundSeamMaterialLast = 2;

bool Has(const DuctPieceRequest& request, unsigned flag)
{
    return (request.endFlags & flag) != 0;
}

// True for the flags that merely suppress an end line as well, so it is wider than EitherEndCut.
bool AnyEndFlag(const DuctPieceRequest& request)
{
    return request.endFlags != 0;
}

bool EitherEndCut(const DuctPieceRequest& request)
{
    return Has(request, piece_end::kStartCut) || Has(request, piece_end::kEndCut);
}

// cos t when an end is cut and t is not 0 (under the condition given), else 1.
double StartCutShrink(const DuctPieceRequest& request, bool condition)
{
    // An angle of 60 degrees gives 0.5, so a half width of 200 becomes 100. The start angle is the
    // one used, whichever end carries the cut.
    if (!condition || request.startCutDeg == 0.0)
        return 1.0;
    return std::cos(request.startCutDeg * host::kPi / 180.0);
}

bool Sloped(const DuctPieceRequest& request)
{
    // A slope that is present but 0 counts as no slope.
    return request.slope.has_value() && *request.slope != 0.0;
}

// A line across the piece at x from +reach to -reach.
void AppendAcross(host::BlockRecord& block, const PieceFrame& frame, double x, double reach,
                  const LineStyle& style)
{
    // Both ends are multiplied by plusSide, so a plusSide of -1 draws the same line in the
    // opposite direction.
    AppendPieceLine(block, frame, {x, frame.plusSide * reach}, {x, -frame.plusSide * reach}, style);
}

// The joints' distances from the start: every pitch from the start (or from the end), i - 1 of
// them but at least one, i being the whole pitches plus one for a long remainder.
std::vector<double> JointPositions(double length, double pitch, bool fromEnd)
{
    std::vector<double> positions;
    // Keeps a zero or negative pitch out of the division below. A pitch as long as the piece or
    // longer gives no joint.
    if (pitch <= 0.0 || pitch >= length)
        return positions;
    const int whole = static_cast<int>(length / pitch);
    const double remainder = length - whole * pitch;
    // With a pitch of 1000, a length of 2500 leaves 500, which counts: 3 - 1 gives joints at 1000
    // and 2000, or at 1500 and 500 measured from the end. A length of 2150 leaves only 150, so
    // there is one joint, at 1000. A length of 1100 would come to 0 and is raised to one.
    const int count = std::max(whole + (remainder > kJointRemainder ? 1 : 0) - 1, 1);
    for (int k = 1; k <= count; ++k)
        positions.push_back(fromEnd ? length - k * pitch : k * pitch);
    return positions;
}

void DrawJoints(host::BlockRecord& block, const PieceFrame& frame, const DuctPieceRequest& request,
                const PieceStyles& styles)
{
    // No pitch text means no joints, whatever the length.
    if (!request.jointPitchText)
        return;
    const double pitch = host::WtoF(*request.jointPitchText);
    const double reach = frame.flangeMode ? frame.half + kFlangeInset : frame.half;
    for (const double x : JointPositions(frame.length, pitch, request.jointsFromEnd)) {
        // In flange mode with a half width of 200, a joint at 1000 reaches 225 to each side, while
        // its two flanges at 975 and 1025 stop at 200.
        AppendAcross(block, frame, x, reach, styles.piece);
        if (!frame.flangeMode)
            continue;
        AppendAcross(block, frame, x - kFlangeInset, frame.half, styles.flange);
        AppendAcross(block, frame, x + kFlangeInset, frame.half, styles.flange);
    }
}

void AdvanceEndLineSkip()
{
    // Shared between pieces and stepped once for each rectangular piece drawn here: at 1 the piece
    // leaves out its far line, at 2 the next one leaves out its start line, and then it rests at 0
    // until something sets it again.
    int& counter = DuctEngine().EndLineSkipCounter;
    if (counter == 1)
        counter = 2;
    else if (counter == 2)
        counter = 0;
}

}  // namespace

void DrawRectangularEnds(host::BlockRecord& block, const PieceFrame& frame,
                         const DuctPieceRequest& request, const PieceStyles& styles)
{
    // The flange allowance is added before the shrink: a half width of 200 with a 60 degree cut
    // gives 225 * 0.5 = 112.5.
    const double endHalf = (frame.flangeMode ? frame.half + kFlangeInset : frame.half) *
                           StartCutShrink(request, EitherEndCut(request));
    // A sloped piece gets neither end lines nor joints, and it leaves the skip counter where it
    // stands.
    if (Sloped(request))
        return;
    const EndCorners corners = PieceCorners(frame, endHalf, AnyEndFlag(request));
    // Read once so that both line decisions below use the same value; the counter is stepped only
    // after them.
    const int skip = DuctEngine().EndLineSkipCounter;
    // For an uncut piece in flange mode this comes back to the plain half width: 200 + 25 - 25.
    const double flangeReach = endHalf - kFlangeInset;
    // The outline of half width h whose cut lines the flanges of cut ends follow.
    const EndCorners flangeOutline =
        PieceCorners(frame, frame.half * StartCutShrink(request, true), true);

    // A start flagged as cut but with an angle of 0 gets no start line and, because the flange is
    // drawn inside this branch, no start flange either.
    const bool startLine = (!Has(request, piece_end::kStartCut) || request.startCutDeg != 0.0) &&
                           skip != 2 && !Has(request, piece_end::kNoEndLines) &&
                           !Has(request, piece_end::kNoStartLine);
    if (startLine) {
        AppendPieceLine(block, frame, corners.startPlus, corners.startMinus, styles.piece);
        if (frame.flangeMode) {
            // With a cut the flange runs parallel to the cut line, moved 25 along the piece;
            // otherwise it goes straight across at 25.
            if (EitherEndCut(request)) {
                const host::Vector2d inward(kFlangeInset, 0.0);
                AppendPieceLine(block, frame, flangeOutline.startPlus + inward,
                                flangeOutline.startMinus + inward, styles.flange);
            } else {
                AppendAcross(block, frame, kFlangeInset, flangeReach, styles.flange);
            }
        }
    }

    const bool endLine = (!Has(request, piece_end::kEndCut) || request.endCutDeg != 0.0) &&
                         skip != 1 && !Has(request, piece_end::kNoFarLine);
    if (endLine) {
        AppendPieceLine(block, frame, corners.endPlus, corners.endMinus, styles.piece);
        if (frame.flangeMode) {
            // The far flange follows the cut only when both ends are cut and the end angle is not
            // 0. In the other cases it goes straight across, at 975 for a length of 1000.
            const bool bothCut = Has(request, piece_end::kStartCut) &&
                                 Has(request, piece_end::kEndCut) && request.endCutDeg != 0.0;
            if (bothCut) {
                const host::Vector2d inward(-kFlangeInset, 0.0);
                AppendPieceLine(block, frame, flangeOutline.endPlus + inward,
                                flangeOutline.endMinus + inward, styles.flange);
            } else {
                AppendAcross(block, frame, frame.length - kFlangeInset, flangeReach, styles.flange);
            }
        }
    }
    AdvanceEndLineSkip();
    DrawJoints(block, frame, request, styles);
}

void DrawRoundSeams(host::BlockRecord& block, const PieceFrame& frame,
                    const DuctPieceRequest& request, const PieceStyles& styles)
{
    if (request.material < kRoundSeamMaterialFirst || request.material > kRoundSeamMaterialLast)
        return;
    // A length of 250 gives 3 parts of about 83.3 and so two seams, at 83.3 and 166.7; a length of
    // 100 gives one part and no seam.
    const int parts = static_cast<int>(std::ceil(frame.length / kSeamPitch));
    // A length of 0 gives 0 parts; the fixed pitch avoids dividing by zero, and the loop below
    // does not run.
    const double spacing = parts == 0 ? kSeamPitch : frame.length / parts;
    for (int k = 1; k < parts; ++k)
        AppendAcross(block, frame, k * spacing, frame.half, styles.seam);
}

// Returns the corners it drew, in piece coordinates, which is the form HatchPiece takes its
// outline in.
EndCorners DrawHiddenOutline(host::BlockRecord& block, const PieceFrame& frame,
                             const DuctPieceRequest& request, const PieceStyles& styles)
{
    const double half = frame.half * StartCutShrink(request, EitherEndCut(request));
    const EndCorners c = PieceCorners(frame, half, AnyEndFlag(request));
    AppendPieceLine(block, frame, c.startPlus, c.startMinus, styles.hide);
    AppendPieceLine(block, frame, c.endPlus, c.endMinus, styles.hide);
    AppendPieceLine(block, frame, c.startPlus, c.endPlus, styles.hide);
    AppendPieceLine(block, frame, c.startMinus, c.endMinus, styles.hide);
    // The visible ends of round pieces lie exactly over the hidden ones. Rectangular pieces get
    // theirs from DrawRectangularEnds, with its own conditions, so they are left out here.
    if (!request.rectangular && !Sloped(request)) {
        const bool noneAtAll = Has(request, piece_end::kNoEndLines);
        if (!noneAtAll && !Has(request, piece_end::kNoStartLine))
            AppendPieceLine(block, frame, c.startPlus, c.startMinus, styles.piece);
        if (!noneAtAll && !Has(request, piece_end::kNoFarLine))
            AppendPieceLine(block, frame, c.endPlus, c.endMinus, styles.piece);
    }
    return c;
}

namespace {

void MoveLine(host::ObjectId id, const host::Point3d& start, const host::Point3d& end,
              const LineStyle& style)
{
    // The marker already exists and is reshaped by id; one that cannot be opened is passed over
    // and the others are still moved.
    auto line = host::OpenForWrite<host::Line>(id);
    if (!line)
        return;
    (void)line->SetStart(start);
    (void)line->SetEnd(end);
    ApplyLineStyle(*line, style);
}

void MovePoint(host::ObjectId id, const host::Point3d& at)
{
    if (auto point = host::OpenForWrite<host::PointEntity>(id))
        (void)point->SetPosition(at);
}

host::Point3d RelativeToStart(const host::Point3d& point, const DuctPieceRequest& request)
{
    // Only an offset, with the height dropped and no turning: with the start at (1000, 500), the
    // point (1300, 500) becomes (300, 0, 0).
    return {point.x - request.start.x, point.y - request.start.y, 0.0};
}

}  // namespace

void PlacePieceMarkers(const PieceMarkers& markers, const PieceFrame& frame,
                       const DuctPieceRequest& request, const PieceStyles& styles)
{
    // Step 6: the side lines.
    const double half = frame.half * StartCutShrink(request, AnyEndFlag(request));
    // Both outlines are worked out because each end chooses for itself: a piece cut only at its
    // start takes the slanted corners there and the square ones at the other end.
    const EndCorners square = PieceCorners(frame, half, false);
    const EndCorners cut = PieceCorners(frame, half, AnyEndFlag(request));
    const bool startCut = Has(request, piece_end::kStartCut);
    const bool endCut = Has(request, piece_end::kEndCut);
    host::Point2d plusStart = startCut ? cut.startPlus : square.startPlus;
    host::Point2d plusEnd = endCut ? cut.endPlus : square.endPlus;
    host::Point2d minusStart = startCut ? cut.startMinus : square.startMinus;
    host::Point2d minusEnd = endCut ? cut.endMinus : square.endMinus;
    // Starts again from the square corners, so a shifted piece has square ends even where a cut
    // flag is set. An offset of 50 moves both side lines by +50 across the piece.
    if (request.reposition && request.rectangular && request.sideOffset != 0.0) {
        // Shifted to the left of the direction start to end, whichever way the piece runs.
        const host::Vector2d left(0.0, request.sideOffset);
        plusStart = square.startPlus + left;
        plusEnd = square.endPlus + left;
        minusStart = square.startMinus + left;
        minusEnd = square.endMinus + left;
    }
    MoveLine(markers.lines[0], frame.ToBlock(plusStart), frame.ToBlock(plusEnd), styles.piece);
    MoveLine(markers.lines[1], frame.ToBlock(minusStart), frame.ToBlock(minusEnd), styles.piece);

    // Step 7: the third line and the points.
    if (request.rectangular) {
        // A rectangular piece shows no centre line, but the marker stays in the block, shrunk to
        // zero length at the origin.
        MoveLine(markers.lines[2], host::Point3d(), host::Point3d(),
                 {KXSHELTER_LAYER, host::LineWeight::W000, 0, L"ByBlock"});
    } else {
        MoveLine(markers.lines[2], RelativeToStart(request.centreA, request),
                 RelativeToStart(request.centreB, request),
                 {KXCENTERLINE_LAYER, host::LineWeight::ByLayer, 256, L"ByLayer"});
    }
    // The block origin stands for the piece's start, so the first connection point lies at zero
    // and the second at the offset to the end. The length points take the centre pair instead,
    // which may differ from the ends.
    MovePoint(markers.connectPoints[0], host::Point3d());
    MovePoint(markers.connectPoints[1], RelativeToStart(request.end, request));
    MovePoint(markers.lengthPoints[0], RelativeToStart(request.centreA, request));
    MovePoint(markers.lengthPoints[1], RelativeToStart(request.centreB, request));
}

}  // namespace tarvo::duct
