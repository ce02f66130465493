#include "AddIn/3DStep/model/stool_pieces.h"

namespace step {

namespace {

StoolPiece Member(const host::Point3d& start, const host::Point3d& end, double rollDeg)
{
    StoolPiece piece;
    piece.start = start;
    piece.end = end;
    piece.rollDeg = rollDeg;
    return piece;
}

// The board from x0 to x1 across the whole width, its top at topZ.
StoolPiece Board(double x0, double x1, double widthMm, double topZ, double thicknessMm)
{
    StoolPiece piece;
    piece.board = true;
    piece.corners = {host::Point2d{x0, 0}, host::Point2d{x1, 0}, host::Point2d{x1, widthMm},
                     host::Point2d{x0, widthMm}};
    piece.baseZ = topZ - thicknessMm;
    piece.thicknessMm = thicknessMm;
    return piece;
}

}  // namespace

double StoolLength(const StoolParams& params)
{
    return params.stepIndex * params.treadDepthMm + params.topDepthMm;
}

std::vector<StoolPiece> StoolPieces(const StoolParams& params, double sizeX)
{
    const int n = params.stepIndex;
    const double X = sizeX, e = sizeX / 2, T = params.thicknessMm, H = params.heightMm;
    const double W = params.widthMm, d = params.treadDepthMm, D = params.topDepthMm;
    const double L = StoolLength(params);
    const double h = H / (n + 1);  // the rise of one level
    // The beams under level k run with their axes half a section below its board.
    const auto beamZ = [&](int k) { return k * h - T - e; };
    const double z1 = beamZ(1);
    const double c = n == 0 ? 0 : X;  // the first level's side beams stop at the posts above
    std::vector<StoolPiece> pieces = {
        // Corner posts: the front ones reach the first board, the back ones the top board.
        Member({e, e, 0}, {e, e, h - T - X}, 0),
        Member({L - e, e, 0}, {L - e, e, H - T - X}, 90),
        Member({L - e, W - e, 0}, {L - e, W - e, H - T - X}, 180),
        Member({e, W - e, 0}, {e, W - e, h - T - X}, 270),
        Member({0, e, z1}, {L - c, e, z1}, 270),
        Member({0, W - e, z1}, {L - c, W - e, z1}, 180),
        Member({e, 0, z1}, {e, W, z1}, 180),
    };
    if (n == 0) {
        pieces.push_back(Member({L - e, 0, z1}, {L - e, W, z1}, 270));
        pieces.push_back(Board(d, d + D, W, h, T));
        return pieces;
    }
    const double z2 = beamZ(2);
    const double c2 = n == 1 ? 0 : X;
    pieces.push_back(Board(0, d, W, h, T));
    pieces.push_back(Member({d + e, e, h - T}, {d + e, e, 2 * h - T - X}, 0));
    pieces.push_back(Member({d + e, W - e, h - T}, {d + e, W - e, 2 * h - T - X}, 270));
    pieces.push_back(Member({d, e, z2}, {L - c2, e, z2}, 270));
    pieces.push_back(Member({d, W - e, z2}, {L - c2, W - e, z2}, 180));
    pieces.push_back(Member({d + e, 0, z2}, {d + e, W, z2}, 180));
    if (n == 1) {
        pieces.push_back(Member({L - e, 0, z2}, {L - e, W, z2}, 270));
        pieces.push_back(Board(d, d + D, W, 2 * h, T));
        return pieces;
    }
    const double z3 = beamZ(3);
    pieces.push_back(Member({2 * d + e, 0, z3}, {2 * d + e, W, z3}, 180));
    pieces.push_back(Member({L - e, 0, z3}, {L - e, W, z3}, 270));
    pieces.push_back(Board(d, 2 * d, W, 2 * h, T));
    pieces.push_back(Member({2 * d + e, e, 2 * h - T}, {2 * d + e, e, 3 * h - T - X}, 0));
    pieces.push_back(Member({2 * d + e, W - e, 2 * h - T}, {2 * d + e, W - e, 3 * h - T - X}, 270));
    pieces.push_back(Member({2 * d, e, z3}, {L, e, z3}, 270));
    pieces.push_back(Member({2 * d, W - e, z3}, {L, W - e, z3}, 180));
    pieces.push_back(Board(2 * d, 2 * d + D, W, H, T));
    return pieces;
}

}  // namespace step
