// Drawing a multileader: the view set-up, building the leader and its content from the record,
// the search for a placement clear of the obstacles, and adding the result to the drawing.
#include "kxcomn/data/mleader_drawing.h"

#include "kxcomn/data/detail/mleader_outline.h"
#include "kxcomn/data/numeric.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arrow_blocks.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/layout_viewport.h"
#include "host/editor/spatial_index.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace kxcomn::mleader {
namespace {

constexpr wchar_t kUserArrow[] = L"ユーザ矢印";
constexpr wchar_t kVerticalDogleg[] = L"垂直";
constexpr wchar_t kHorizontalDogleg[] = L"水平";
constexpr double kOwnLandingGap = 99999.99;
constexpr double kRadToDeg = 57.29577951308232;
constexpr int kLastAlternative = 99;
constexpr int kMaxTries = 100;

double ToRad(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

// Angles outside -360..360 are taken as 0; 360 and more lose one turn.
double AngleInRange(double deg)
{
    if (deg < -360.0 || deg > 360.0)
        return 0.0;
    return deg >= 360.0 ? deg - 360.0 : deg;
}

void CorrectRecord(st_mleaderinfo& info)
{
    if (info.dLength <= 0.0)
        info.dLength = 100.0;
    if (info.dTextHeight <= 0.0)
        info.dTextHeight = 10.0;
    if (info.dLengthStep < 0.0)
        info.dLengthStep = 0.0;
    if (info.dTextMargin < 0.0)
        info.dTextMargin = 0.0;
    info.dAngle = AngleInRange(info.dAngle);
    info.dTextRotation = AngleInRange(info.dTextRotation);
    info.dBlockRotation = AngleInRange(info.dBlockRotation);
    if (info.dMirrorAngle < -360.0 || info.dMirrorAngle > 360.0)
        info.dMirrorAngle = 0.0;
}

// The current layout viewport's twist, set to 0 for the call and given back on every exit.
class ViewportTwist {
public:
    ViewportTwist() = default;
    ViewportTwist(const ViewportTwist&) = delete;
    ViewportTwist& operator=(const ViewportTwist&) = delete;
    ~ViewportTwist() { Restore(); }

    // False when there is a current viewport that cannot be opened or is no layout viewport.
    bool Straighten()
    {
        const host::ObjectId id = host::CurrentViewportId();
        if (id.IsNull())
            return true;
        auto viewport = host::OpenForWrite<host::Viewport>(id);
        if (!viewport)
            return false;
        m_saved = viewport->TwistRad();
        m_id = id;
        return viewport->SetTwistRad(0.0) == host::Status::Ok;
    }
    void Restore()
    {
        if (!m_saved)
            return;
        if (auto viewport = host::OpenForWrite<host::Viewport>(m_id))
            (void)viewport->SetTwistRad(*m_saved);
        m_saved.reset();
    }

private:
    host::ObjectId m_id;
    std::optional<double> m_saved;
};

struct View {
    double twistDeg = 0;
    ViewQuarters quarters;
    double mirrorFree = 0;  // v: the requested direction folded into the first quarter
};

View SetUpView(const st_mleaderinfo& info)
{
    View view;
    view.twistDeg = host::GetVarReal(L"VIEWTWIST") * kRadToDeg;
    view.quarters = QuartersOfView(view.twistDeg);
    view.mirrorFree = FoldToFirstQuarter(
        kxcomn::AngleInTurnDeg(info.dAngle - view.twistDeg - view.quarters.bounds[0]));
    return view;
}

struct Heading {
    bool right = false;
    bool up = false;
};

Heading HeadingOf(int sector)
{
    return {IsRightSector(sector), IsUpSector(sector)};
}

host::Vector3d DoglegDirection(const st_mleaderinfo& info, Heading heading)
{
    if (info.strDoglegDir == kVerticalDogleg)
        return {heading.up ? 1.0 : -1.0, 0.0, 0.0};
    return {heading.right ? 1.0 : -1.0, heading.up ? 1.0 : -1.0, 0.0};
}

host::Point3d LeaderEnd(const host::Point3d& base, double length, double angleDeg)
{
    return {base.x + length * std::cos(ToRad(angleDeg)),
            base.y + length * std::sin(ToRad(angleDeg)), base.z};
}

host::ObjectId TextStyleOf(const host::Database& db)
{
    auto table = db.OpenForRead<host::TextStyleTable>(db.TextStyleTableId());
    if (!table)
        return {};
    return table->GetId(host::GetVarString(L"TEXTSTYLE")).ValueOr(host::ObjectId{});
}

// The arrowhead block: the user's block, else the standard arrow block of that name in the
// drawing the multileader goes to (null for the default arrow).
host::ObjectId ArrowBlockOf(const st_mleaderinfo& info, host::Database& db)
{
    if (info.strArrow == kUserArrow)
        return info.idArrow;
    return host::arrowhead::EnsureBlock(db, L"_" + info.strArrow).ValueOr(host::ObjectId{});
}

// The multileader as the record describes it; null when it has no content to show.
std::unique_ptr<host::MLeader> Build(const st_mleaderinfo& info, host::Database& db,
                                     const View& view)
{
    auto leader = std::make_unique<host::MLeader>();
    leader->SetDatabaseDefaults(db);
    const Heading heading =
        HeadingOf(SectorOf(kxcomn::AngleInTurnDeg(info.dAngle - view.twistDeg), view.quarters));
    const host::Point3d end = LeaderEnd(info.ptBase, info.dLength, info.dAngle);
    if (!leader->AddLeader(end, DoglegDirection(info, heading)) ||
        !leader->AddLeaderLine(0, {info.ptBase}))
        return nullptr;
    (void)leader->SetLinetype(L"ByLayer");
    (void)leader->SetLineWeight(host::LineWeight::ByLayer);
    (void)leader->SetColorIndex(static_cast<std::int16_t>(info.nColor));

    if (const host::ObjectId arrow = ArrowBlockOf(info, db); !arrow.IsNull())
        (void)leader->SetArrowBlockId(arrow);
    // The multileader keeps its own size when the record's is not a size.
    (void)leader->SetArrowSize(info.dArrowSize);

    if (info.nContent == 0) {
        if (info.idBlock.IsNull())
            return nullptr;
        (void)leader->SetContentKind(host::MLeaderContent::Block);
        (void)leader->SetBlockContentId(info.idBlock);
        (void)leader->SetRotationRad(ToRad(info.dBlockRotation));
    } else {
        if (info.strText.empty())
            return nullptr;
        (void)leader->SetContentKind(host::MLeaderContent::MText);
        (void)leader->SetMTextContents(info.strText);
        (void)leader->SetTextHeight(info.dTextHeight);
        (void)leader->SetTextStyleId(TextStyleOf(db));
        (void)leader->SetRotationRad(ToRad(info.dTextRotation));
        if (info.nContent == 1) {
            (void)leader->SetTextLeftAttachment(AttachmentOfName(info.strAttachLeft));
            (void)leader->SetTextRightAttachment(AttachmentOfName(info.strAttachRight));
            (void)leader->SetTextAlignment(heading.right ? host::MLeaderTextAlignment::Left
                                                         : host::MLeaderTextAlignment::Right);
        }
    }
    (void)leader->SetDogleg(info.bDogleg);
    if (info.nContent == 1 && info.strDoglegDir == kHorizontalDogleg &&
        info.dReserve[0] != kOwnLandingGap)
        (void)leader->SetLandingGap(info.dReserve[0]);
    if (info.bDogleg)
        (void)leader->SetDoglegLength(info.dDoglegLength);
    (void)leader->SetLastVertex(0, 0, end);
    if (info.dRotation != 0.0)
        (void)leader->TransformBy(
            host::Matrix3d::Rotation(ToRad(info.dRotation), host::Vector3d::kZAxis, info.ptBase));
    return leader;
}

// The search state: direction, length and the counters of the tries.
struct Search {
    double angle = 0;
    double length = 0;
    int quarter = 0;
    int tries = 0;
    bool accept = false;
};

// Turns the leader to the mirror image of v in the next quarter of the view, lengthening it
// after each cycle of four, and back to the request once the alternatives are used up.
void NextPlacement(Search& search, const st_mleaderinfo& info, const View& view, double height)
{
    const auto& b = view.quarters.bounds;
    const double u = kxcomn::AngleInTurnDeg(search.angle - info.dRotation);
    const double m = info.dMirrorAngle;
    const double v = view.mirrorFree;
    double x = 0;
    if (b[0] + m <= u && u < b[2] + m)
        x = b[4] + m - (v - m);
    else if (b[2] + m <= u && u < b[4] + m)
        x = (v - m) + b[4] + m;
    else if (b[4] + m <= u && u < b[6] + m)
        x = b[0] + 360.0 + m - (v - m);
    else
        x = (v - m) + b[0] + m;
    search.angle = kxcomn::AngleInTurnDeg(info.dRotation + x);
    if (search.quarter == 3)
        search.length +=
            LengtheningStep(info.dLengthStep > 0.0 ? info.dLengthStep : 3.0 * height, v);
    if (search.tries == kLastAlternative) {
        // Back to the placement asked for, rotation included, and taken whatever it meets.
        search.length = info.dLength;
        search.angle = kxcomn::AngleInTurnDeg(info.dRotation + info.dAngle);
        search.accept = true;
    }
    search.quarter = search.quarter == 3 ? 0 : search.quarter + 1;
    ++search.tries;
}

void Apply(host::MLeader& leader, const Search& search, const st_mleaderinfo& info,
           const View& view)
{
    const Heading heading =
        HeadingOf(SectorOf(kxcomn::AngleInTurnDeg(search.angle - view.twistDeg), view.quarters));
    if (info.nContent == 1)
        (void)leader.SetTextAlignment(IsRightSector(SectorOf(search.angle, view.quarters))
                                          ? host::MLeaderTextAlignment::Left
                                          : host::MLeaderTextAlignment::Right);
    (void)leader.SetDoglegDirection(0, DoglegDirection(info, heading));
    if (info.bDogleg)
        (void)leader.SetDoglegLength(info.dDoglegLength);
    // Moving the landing re-arranges the content: a block is connected at its base point again.
    (void)leader.SetLastVertex(0, 0, LeaderEnd(info.ptBase, search.length, search.angle));
}

bool OverlapsOne(host::ObjectId id, const Candidate& candidate)
{
    auto obstacle = host::OpenForRead<host::Entity>(id);
    // Gone or not an entity: nothing to keep clear of.
    return obstacle && Overlaps(*obstacle, candidate);
}

// The obstacles of one call. A long list is split once: the entities the current space's
// spatial index holds are marked by their places in it and asked only when the index finds them
// near a candidate; the others (hidden, in another block) are asked every time, as a short list
// is. One call sees thousands of ids, so the marks are a plain array, not a set to fill.
class Obstacles {
public:
    Obstacles(const host::ObjectIdList& ids, host::Database& db) : m_direct(ids)
    {
        if (ids.size() < kIndexedFrom)
            return;
        m_index = host::SpatialIndexOf(db.CurrentSpaceId());
        if (m_index == nullptr)
            return;
        m_direct.clear();
        std::vector<std::uint32_t> slots;
        slots.reserve(ids.size());
        for (host::ObjectId id : ids) {
            if (const auto slot = m_index->SlotOf(id))
                slots.push_back(*slot);
            else
                m_direct.push_back(id);
        }
        m_build = m_index->BuildCount();
        m_all = ids;
        m_marked.assign(m_index->SlotLimit(), false);
        for (std::uint32_t slot : slots)
            m_marked[slot] = true;
        m_anyMarked = !slots.empty();
    }

    bool Meet(const Candidate& candidate) const
    {
        for (host::ObjectId id : m_direct)
            if (OverlapsOne(id, candidate))
                return true;
        if (!m_anyMarked)
            return false;
        host::Extents2d box;
        for (const host::Point3d& p : candidate.shape.content)
            box.AddPoint({p.x, p.y});
        box.AddPoint({candidate.shape.p.x, candidate.shape.p.y});
        box.AddPoint({candidate.shape.s.x, candidate.shape.s.y});
        // The outline of a slanted route piece is a box along the piece, whose corners may lie
        // beyond its extents: the search reaches as far again as the candidate is large.
        const double reach = std::max(box.Max().x - box.Min().x, box.Max().y - box.Min().y);
        const host::ObjectIdList near = m_index->Query(box, reach);
        if (m_index->BuildCount() != m_build) {
            // The grid was built anew, so the places moved: every obstacle is asked.
            return std::any_of(m_all.begin(), m_all.end(),
                               [&](host::ObjectId id) { return OverlapsOne(id, candidate); });
        }
        for (host::ObjectId id : near) {
            const auto slot = m_index->SlotOf(id);
            if (slot && *slot < m_marked.size() && m_marked[*slot] && OverlapsOne(id, candidate))
                return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kIndexedFrom = 64;
    host::SpatialIndex* m_index = nullptr;
    host::ObjectIdList m_direct;
    std::vector<bool> m_marked;  // by place in the index
    bool m_anyMarked = false;
    int m_build = 0;
    host::ObjectIdList m_all;
};


host::ObjectId Finish(std::unique_ptr<host::MLeader> leader, const st_mleaderinfo& info,
                      host::Database& db, ViewportTwist& twist)
{
    twist.Restore();
    if (auto layer = host::FindOrAddLayer(db, info.strLayer))
        (void)leader->SetLayer(info.strLayer);
    auto space = db.OpenForWrite<host::BlockRecord>(db.CurrentSpaceId());
    if (!space)
        return {};
    return space->AppendEntity(std::move(leader)).ValueOr(host::ObjectId{});
}

}  // namespace

host::ObjectId DrawMLeader(const host::ObjectIdList& ids, st_mleaderinfo info, host::Database* db,
                           const std::function<void(const Placement&)>& onTry)
{
    if (db == nullptr)
        db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    ViewportTwist twist;
    if (!twist.Straighten())
        return {};
    CorrectRecord(info);
    const View view = SetUpView(info);
    std::unique_ptr<host::MLeader> leader = Build(info, *db, view);
    if (leader == nullptr)
        return {};

    const Obstacles obstacles(ids, *db);
    Search search;
    search.angle = kxcomn::AngleInTurnDeg(info.dRotation + info.dAngle);
    search.length = info.dLength;
    while (true) {
        if (onTry)
            onTry({search.angle, search.length});
        Pieces pieces;
        (void)leader->Explode(pieces);
        const LeaderShape shape =
            ReadLeaderShape(*leader, pieces, leader->ArrowSize(), info.dTextMargin, true);
        if (shape.content.empty())
            return {};
        if (search.accept || !obstacles.Meet(Candidate{info, shape}))
            return Finish(std::move(leader), info, *db, twist);
        NextPlacement(search, info, view, shape.contentHeight);
        if (search.tries > kMaxTries)
            return {};
        Apply(*leader, search, info, view);
    }
}

}  // namespace kxcomn::mleader

void KxComn_InitStMleaderInfo(st_mleaderinfo& info) noexcept
{
    info = st_mleaderinfo{};
    info.dReserve[0] = 99999.99;
}

host::ObjectId KxComn_drawMLeader(host::ObjectIdList ids, st_mleaderinfo info,
                                  host::Database* db) noexcept
{
    return host::Guarded(host::ObjectId{}, [&] {
        return kxcomn::mleader::DrawMLeader(ids, std::move(info), db, {});
    });
}
