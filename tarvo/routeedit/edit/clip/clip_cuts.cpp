// Gaps, stretches and restores of route clipping inside the pieces' blocks.
#include "tarvo/routeedit/edit/clip/clip_cuts.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace tarvo::routeedit::clip {
namespace {

// Works out cuts in drawing coordinates and writes the results back in the block coordinates of
// the piece's definition. CutUnder and CutBetween share one path: TakeLineThrough saves copies on
// the recover layer and erases the line that was hit, then the two remainders are drawn from its
// ends, with break symbols on the mark layer if wanted. RestorePiece goes the other way and tells
// drawn lines, symbols and saved copies apart by layer and line-symbol data, so whatever is added
// must carry the right layer. Each change ends by closing the block record and refreshing the
// piece.
constexpr double kClipShortestRemainder = 100.0;
// Lines carrying this data are passed over when a line to cut is sought, and erased by
// RestorePiece without their ends counting.
constexpr wchar_t kLineSymbolApp[] = L"KX_LSYMBOL";

host::Vector3d ClipUnit(double radians)
{
    return {std::cos(radians), std::sin(radians), 0.0};
}

double ClipPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The piece's block reference as clipping needs it: layer, transforms, definition.
struct ClipPiece {
    std::wstring layer;
    host::Matrix3d toWorld;
    host::Matrix3d toBlock;
    host::ObjectId block;
};

// Gives nothing when the block transform has no inverse, because points could then not be brought
// back into the block.
std::optional<ClipPiece> ReadClipPiece(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return std::nullopt;
    ClipPiece read;
    read.layer = reference->Layer();
    read.toWorld = reference->BlockTransform();
    const std::optional<host::Matrix3d> inverse = read.toWorld.Inverse();
    if (!inverse)
        return std::nullopt;
    read.toBlock = *inverse;
    read.block = reference->BlockRecordId();
    return read;
}

// An empty list stands for failure, so a caller's check for fewer than two points covers both a
// failed read and a piece with too few points.
std::vector<host::Point3d> ClipConnectPoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// A line of the piece's drawing: by block, on the piece's layer; ends in drawing coordinates.
void AddClipLine(host::BlockRecord& record, const ClipPiece& piece, const host::Point3d& a,
                 const host::Point3d& b)
{
    auto line = std::make_unique<host::Line>(piece.toBlock * a, piece.toBlock * b);
    (void)line->SetLayer(piece.layer);
    (void)line->SetColorIndex(0);
    (void)line->SetLinetype(L"ByBlock");
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    (void)record.AppendEntity(std::move(line));
}

// The symbol is built at drawing size and position and then moved into the block. The mark layer
// has to exist by now, which is why callers run EnsureMarkLayer first; RestorePiece recognises the
// strokes by that layer.
void AddBreakSymbol(host::BlockRecord& record, const ClipPiece& piece, int symbol,
                    const host::Point3d& m, const host::Point3d& n, double scale)
{
    for (auto& entity : BreakSymbolEntities(symbol, m, n, scale)) {
        (void)entity->TransformBy(piece.toBlock);
        (void)entity->SetLayer(KXHIDEMARK_LAYER);
        (void)entity->SetColorIndex(0);
        (void)entity->SetLinetype(L"CONTINUOUS");
        (void)entity->SetLineWeight(host::LineWeight::W000);
        (void)record.AppendEntity(std::move(entity));
    }
}

// The entity serves just to reach the database the layer belongs in; one that cannot be opened
// gives false.
bool EnsureMarkLayer(host::ObjectId anyMember)
{
    auto entity = host::OpenForRead<host::Entity>(anyMember);
    host::Database* db = entity ? entity->GetDatabase() : nullptr;
    return db != nullptr && host::FindOrAddLayer(*db, KXHIDEMARK_LAYER).HasValue();
}

}  // namespace

double ClipDirection(const host::Point3d& m, const host::Point3d& n)
{
    double a = host::AngleOf(m, n);
    // A direction of 180 degrees becomes 0 and 270 becomes 90, while 90 stays 90, so a line gives
    // the same angle whichever end it is read from.
    if (a > host::kHalfPi && a <= 3.0 * host::kHalfPi)
        a -= host::kPi;
    return a;
}

std::vector<std::unique_ptr<host::Entity>> BreakSymbolEntities(int symbol, const host::Point3d& m,
                                                               const host::Point3d& n, double s)
{
    std::vector<std::unique_ptr<host::Entity>> entities;
    const double a = ClipDirection(m, n);
    // Points are given as a distance from m and an angle relative to the line; n contributes
    // nothing but the direction.
    const auto at = [&](double reach, double degrees) {
        return m + reach * ClipUnit(a + host::DegToRad(degrees));
    };
    if (symbol == 1) {
        // h is about 1.155 s, and at 60 degrees that reaches exactly s to each side of the line
        // (1.155 × 0.866), the same height as the perpendicular stroke of symbol 2.
        const double h = 2.0 / std::cos(host::DegToRad(30.0)) * s * 0.5;
        entities.push_back(std::make_unique<host::Line>(at(h, 60.0), at(h, 240.0)));
    } else if (symbol == 2) {
        entities.push_back(std::make_unique<host::Line>(at(s, 90.0), at(s, 270.0)));
    } else if (symbol == 3) {
        const double q = std::fabs(s * 0.5) * 0.5;
        // q is s/4 and reach comes to 2q = s/2, equal to the radius, so both circles pass through
        // m. The first arc ends at 240 degrees and the second at 420, that is 60, which is where m
        // lies as seen from each centre; the S spans about 0.87 s to each side.
        const double reach = std::hypot(std::tan(host::DegToRad(60.0)) * q, q);
        const double radius = s * 0.5;
        const host::Vector3d up{0, 0, 1};
        entities.push_back(std::make_unique<host::Arc>(at(reach, 60.0), up, radius,
                                                       a + host::DegToRad(120.0),
                                                       a + host::DegToRad(240.0)));
        entities.push_back(std::make_unique<host::Arc>(at(reach, 240.0), up, radius,
                                                       a + host::DegToRad(300.0),
                                                       a + host::DegToRad(420.0)));
    }
    return entities;
}

bool LiesOnClipLine(const host::Point3d& s, const host::Point3d& t, const host::Point3d& q)
{
    return PerpendicularHitCount(s, t, q) == 1;
}

int TakeLineThrough(host::ObjectId piece, const host::Point3d& q, host::Point3d& b,
                    host::Point3d& c)
{
    const std::optional<ClipPiece> read = ReadClipPiece(piece);
    const std::vector<host::Point3d> connects = ClipConnectPoints(piece);
    // Checked before the block is touched, since the connection points are needed for the answer 0
    // further down.
    if (!read || connects.size() < 2)
        return -1;
    auto record = host::OpenForWrite<host::BlockRecord>(read->block);
    if (!record)
        return -1;
    // The list is taken before any copy is appended, so the search below runs over the members
    // that were there at the start.
    const host::ObjectIdList members = record->EntityIds();
    // One member on the recover layer means the copies exist. Copying again at a second cut would
    // add the already shortened lines to the saved ones.
    bool backedUp = false;
    for (const host::ObjectId id : members)
        if (auto entity = host::OpenForRead<host::Entity>(id))
            backedUp = backedUp || host::EqualCaseless(entity->Layer(), KXPRIMARY_LAYER);
    if (!backedUp) {
        std::vector<std::unique_ptr<host::Entity>> copies;
        for (const host::ObjectId id : members)
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && host::EqualCaseless(entity->Layer(), read->layer)) {
                // Copies are collected first and appended after the pass, so the block does not
                // grow while its members are being read.
                auto copy = std::unique_ptr<host::Entity>(
                    static_cast<host::Entity*>(entity->Clone().release()));
                (void)copy->SetLayer(KXPRIMARY_LAYER);
                copies.push_back(std::move(copy));
            }
        for (auto& copy : copies)
            (void)record->AppendEntity(std::move(copy));
    }
    for (const host::ObjectId id : members) {
        auto line = host::OpenForWrite<host::Line>(id);
        // Saved copies lie exactly over the lines they came from, so without the layer test a copy
        // could be erased in place of the visible line.
        if (!line || host::EqualCaseless(line->Layer(), KXPRIMARY_LAYER) ||
            hostutil::HasXData(*line, kLineSymbolApp))
            continue;
        const host::Point3d s = read->toWorld * line->Start();
        const host::Point3d t = read->toWorld * line->End();
        if (!LiesOnClipLine(s, t, q))
            continue;
        (void)line->Erase();
        // b and c are the ends of the erased line, not of the whole piece: after an earlier gap
        // they bound just the part that was hit.
        b = s;
        c = t;
        return 1;
    }
    b = connects[0];
    c = connects[1];
    return 0;
}

bool CutUnder(host::ObjectId lower, host::ObjectId upper, double scale,
              const ClipSettings& settings)
{
    const std::vector<host::Point3d> up = ClipConnectPoints(upper);
    const std::vector<host::Point3d> low = ClipConnectPoints(lower);
    if (up.size() < 2 || low.size() < 2)
        return false;
    // The crossing is sought between the axes through the connection points, so an earlier gap in
    // either piece does not hide it; whether a line of the lower piece still runs there is settled
    // by TakeLineThrough.
    host::Point3d x;
    if (IntersectSegmentsFlat(up[0], up[1], low[0], low[1], x, 0) != 0)
        return false;
    host::Point3d b, c;
    if (TakeLineThrough(lower, x, b, c) != 1)
        return false;
    const std::optional<ClipPiece> read = ReadClipPiece(lower);
    if (!read)
        return false;
    if (settings.breakSymbol != 0 && !EnsureMarkLayer(lower))
        return false;
    auto record = host::OpenForWrite<host::BlockRecord>(read->block);
    if (!record)
        return false;
    // Half the gap, measured from the crossing to each side: width 2 at scale 50 gives u = 50 and
    // a gap of 100.
    const double u = scale * settings.gapWidth * 0.5;
    const double a = ClipDirection(low[0], low[1]);
    const host::Point3d w = x + u * ClipUnit(a);
    const host::Point3d toward = x + u * ClipUnit(a + host::kPi);
    // The erased line may run either way, so each gap end is matched to its far end by distance.
    // With b = (0,0), c = (1000,0), crossing (400,0) and u = 50, w is (450,0) and toward (350,0);
    // w is not nearer to b, so the lines drawn are 450 to 1000 and 350 to 0.
    const bool wNearB = ClipPlanDistance(w, b) < ClipPlanDistance(toward, b);
    const host::Point3d wFar = wNearB ? b : c, aFar = wNearB ? c : b;
    AddClipLine(*record, *read, w, wFar);
    AddClipLine(*record, *read, toward, aFar);
    if (settings.breakSymbol != 0) {
        AddBreakSymbol(*record, *read, settings.breakSymbol, w, toward, scale);
        AddBreakSymbol(*record, *read, settings.breakSymbol, toward, aFar, scale);
    }
    // Closed before the refresh, so that it does not meet a definition still open for writing.
    record.Close();
    (void)RuleComn_blockRefresh(lower);
    return true;
}

void CutCrossings(const std::vector<host::ObjectId>& pieces, double scale,
                  const ClipSettings& settings)
{
    if (pieces.size() < 2)
        return;
    // For {A, B, C}, order 0 cuts B and then C under A, any other value cuts A under B and then
    // under C; B and C are not compared with each other. In the second case the later cut finds
    // whichever remaining part of A crosses C. A pair that does not cross is passed over.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (settings.cutOrder == 0)
            (void)CutUnder(pieces[i], pieces[0], scale, settings);
        else
            (void)CutUnder(pieces[0], pieces[i], scale, settings);
    }
}

bool CutBetween(host::ObjectId piece, const host::Point3d& d, const host::Point3d& p, double scale,
                const ClipSettings& settings)
{
    const std::vector<host::Point3d> connects = ClipConnectPoints(piece);
    if (connects.size() < 2)
        return false;
    host::Point3d g = p;
    (void)PerpendicularDistance(connects[0], connects[1], p, g);
    host::Point3d b, c;
    // The line is looked up by g alone; that d lies on the same one is a precondition, which
    // HandleClipPick checks before calling.
    if (TakeLineThrough(piece, g, b, c) != 1)
        return false;
    const std::optional<ClipPiece> read = ReadClipPiece(piece);
    if (!read)
        return false;
    if (settings.breakSymbol != 0 && !EnsureMarkLayer(piece))
        return false;
    auto record = host::OpenForWrite<host::BlockRecord>(read->block);
    if (!record)
        return false;
    // With b = (0,0), c = (1000,0), d = (300,0) and g = (600,0), d is nearer to b, so 300 to 0 and
    // 600 to 1000 remain. The order of the two picks does not matter.
    const bool dNearB = ClipPlanDistance(d, b) < ClipPlanDistance(g, b);
    const host::Point3d dFar = dNearB ? b : c, gFar = dNearB ? c : b;
    // A dropped remainder takes its break symbol with it: with d 80 from its far end, neither is
    // drawn.
    if (ClipPlanDistance(d, dFar) > kClipShortestRemainder) {
        AddClipLine(*record, *read, d, dFar);
        if (settings.breakSymbol != 0)
            AddBreakSymbol(*record, *read, settings.breakSymbol, d, g, scale);
    }
    if (ClipPlanDistance(g, gFar) > kClipShortestRemainder) {
        AddClipLine(*record, *read, g, gFar);
        if (settings.breakSymbol != 0)
            AddBreakSymbol(*record, *read, settings.breakSymbol, g, gFar, scale);
    }
    record.Close();
    (void)RuleComn_blockRefresh(piece);
    return true;
}

bool RestorePiece(host::ObjectId piece)
{
    const std::vector<host::Point3d> connects = ClipConnectPoints(piece);
    const std::optional<ClipPiece> read = ReadClipPiece(piece);
    if (connects.size() < 2 || !read)
        return false;
    auto record = host::OpenForWrite<host::BlockRecord>(read->block);
    if (!record)
        return false;
    std::vector<host::Point3d> ends;  // block coordinates
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // The saved copies survive a restore, so TakeLineThrough finds them at the next cut and
        // makes no new ones.
        if (!entity || host::EqualCaseless(entity->Layer(), KXPRIMARY_LAYER))
            continue;
        const bool markLayer = host::EqualCaseless(entity->Layer(), KXHIDEMARK_LAYER);
        // Notes stay; break symbols (on the mark layer) go.
        const bool keptNote = IsPieceNoteLayer(entity->Layer()) && !markLayer;
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            const bool symbolStroke = hostutil::HasXData(*line, kLineSymbolApp);
            // Just the piece's own lines contribute ends; symbol strokes stick out sideways and
            // would distort the choice of nearest and farthest below.
            const bool drawn = host::EqualCaseless(line->Layer(), read->layer) && !symbolStroke;
            if (drawn) {
                ends.push_back(line->Start());
                ends.push_back(line->End());
            }
            if (drawn || symbolStroke || markLayer)
                (void)entity->Erase();
        } else if ((host::Cast<host::Arc>(entity.get()) != nullptr ||
                    host::Cast<host::Text>(entity.get()) != nullptr) &&
                   !keptNote) {
            (void)entity->Erase();
        }
    }
    host::Point3d first = connects[0], second = connects[1];
    // Ends are added in pairs, so this is false exactly when no line was found, for instance after
    // a cut that dropped both remainders.
    if (ends.size() > 1) {
        const host::Point3d origin;
        std::size_t nearest = 0, farthest = 0;
        // Ends at 0, 350, 450 and 1000 along the axis give 0 as nearest and 1000 as farthest,
        // which closes the gap. This relies on the lines lying to one side of the block's origin.
        for (std::size_t i = 1; i < ends.size(); ++i) {
            if (ends[i].DistanceTo(origin) < ends[nearest].DistanceTo(origin))
                nearest = i;
            if (ends[i].DistanceTo(origin) > ends[farthest].DistanceTo(origin))
                farthest = i;
        }
        // Brought back to drawing coordinates, as the connection points already are, because
        // AddClipLine expects them and converts into the block itself.
        first = read->toWorld * ends[nearest];
        second = read->toWorld * ends[farthest];
    }
    AddClipLine(*record, *read, first, second);
    record.Close();
    (void)RuleComn_blockRefresh(piece);
    return true;
}

}  // namespace tarvo::routeedit::clip
