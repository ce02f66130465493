// Breaking a curve between two points (RuleComn_rtbhide).
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/entities/leader.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A tolerance on curve parameters, not on drawing distances, for telling whether a cut falls on an
// end of the curve.
constexpr double kSameParam = 1e-6;

using Pieces = std::vector<std::unique_ptr<host::Entity>>;

std::optional<host::Point3d> NearestOnCurve(const host::Curve& curve, const host::Point3d& p)
{
    // Looks along Z first, so a point given at another elevation is matched as seen in plan. The
    // second search then takes the nearest point on the curve itself. Neither extends the curve
    // beyond its ends.
    auto seen = curve.ClosestPointTo(p, host::Vector3d::kZAxis, false);
    if (!seen)
        return std::nullopt;
    auto nearest = curve.ClosestPointTo(*seen, false);
    return nearest ? std::optional<host::Point3d>(*nearest) : std::nullopt;
}

// What the break leaves: the piece that takes the curve's place (null: the curve goes) and the
// piece that becomes a new entity (null: none).
struct Outcome {
    std::unique_ptr<host::Entity> keep;
    std::unique_ptr<host::Entity> added;
};

// Works on a curve open for reading and changes nothing in the drawing. The pieces belong to the
// result until the caller places them, and nullopt means the break cannot be made.
std::optional<Outcome> BreakPieces(const host::Curve& curve, const host::Point3d& e,
                                   const host::Point3d& f)
{
    const bool closedPeriodic = curve.IsClosed() && curve.IsPeriodic();
    Pieces pieces;
    Outcome outcome;
    // Equal points mean one cut with nothing removed: both halves stay, so exactly two pieces are
    // required.
    if (e.IsEqualTo(f)) {
        if (curve.SplitAtPoints({e}, pieces) != host::Status::Ok || pieces.size() != 2)
            return std::nullopt;
        outcome.keep = std::move(pieces[0]);
        outcome.added = std::move(pieces[1]);
        return outcome;
    }
    auto pe = curve.ParamAtPoint(e);
    auto pf = curve.ParamAtPoint(f);
    auto start = curve.StartParam();
    auto end = curve.EndParam();
    if (!pe || !pf || !start || !end)
        return std::nullopt;
    double lo = *pe, hi = *pf;
    // On a closed curve the start and the end are one point, which may be read as the start
    // parameter. With parameters 0 to 4, e at 3 and f at 0, hi becomes 4 and the stretch 3 to 4
    // goes; the swap below would otherwise take 0 to 3.
    if (curve.IsClosed() && std::abs(hi - *start) <= kSameParam && lo > hi)
        hi = *end;
    if (lo > hi)
        std::swap(lo, hi);
    if (curve.SplitAtParams({lo, hi}, pieces) != host::Status::Ok || pieces.empty())
        return std::nullopt;
    if (closedPeriodic) {
        // The circle opens at the lower cut: the first piece is the stretch between the points.
        outcome.keep = std::move(pieces.back());
        return outcome;
    }
    const bool lowAtStart = std::abs(lo - *start) <= kSameParam;
    const bool highAtEnd = std::abs(hi - *end) <= kSameParam;
    // On an open curve from 0 to 10 cut at 3 and 7, 0-3 is kept and 7-10 added. Cut at 0 and 7,
    // nothing lies before the lower cut, so keep stays null and 7-10 is added.
    if (!lowAtStart)
        outcome.keep = std::move(pieces.front());
    // With a single piece, front and back are the same, and it may already have been moved into
    // keep.
    if (!highAtEnd && pieces.size() >= 2)
        outcome.added = std::move(pieces.back());
    return outcome;
}

}  // namespace

bool RuleComn_rtbhide(host::ObjectId curveId, host::Point3d p, host::Point3d q) noexcept
{
    return host::Guarded(false, [&] {
        std::optional<Outcome> outcome;
        // Noted while the curve is open for reading, because the curve may be erased before the
        // second piece needs its block.
        host::ObjectId owner;
        {
            auto curve = host::OpenForRead<host::Curve>(curveId);
            if (!curve || host::Cast<host::Leader>(curve.get()) != nullptr)
                return false;
            auto e = NearestOnCurve(*curve, p);
            auto f = NearestOnCurve(*curve, q);
            auto start = curve->StartPoint();
            auto end = curve->EndPoint();
            if (!e || !f || !start || !end)
                return false;
            // A single cut would only open a circle without removing anything, so it is refused.
            if (curve->IsClosed() && curve->IsPeriodic() && e->IsEqualTo(*f))
                return false;
            // Both points on the same end enclose no stretch to take out.
            if ((e->IsEqualTo(*start) && f->IsEqualTo(*start)) ||
                (e->IsEqualTo(*end) && f->IsEqualTo(*end)))
                return false;
            outcome = BreakPieces(*curve, *e, *f);
            if (!outcome)
                return false;
            owner = curve->BlockId();
        }
        {
            auto curve = host::OpenForWrite<host::Curve>(curveId);
            if (!curve)
                return false;
            const host::Status done =
                outcome->keep ? curve->HandOverTo(std::move(outcome->keep)) : curve->Erase();
            if (done != host::Status::Ok)
                return false;
        }
        if (outcome->added) {
            auto block = host::OpenForWrite<host::BlockRecord>(owner);
            if (!block || !block->AppendEntity(std::move(outcome->added)))
                return false;
        }
        return true;
    });
}
