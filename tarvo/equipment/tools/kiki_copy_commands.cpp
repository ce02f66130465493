// Copy and move of placed equipment, and the batch move's preparation.
#include "tarvo/equipment/tools/kiki_copy_commands.h"

#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"

#include <cmath>
#include <optional>

namespace tarvo::equipment::tools {
namespace {

// Copies or moves a placed part through the copy palette, and does the comparing and counting that
// prepare a batch move. The palette learns its source from shared placement settings, which a
// scope object fills before the palette opens and clears afterwards. A move is a copy followed by
// erasing the original. The batch helpers come in pairs, one reading the entities and one working
// on plain values, and their results decide whether rows and columns can be taken from the
// selection itself.
host::ObjectIdList CurrentPickFirst()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? doc->PickFirst() : host::ObjectIdList{};
}

// Clears the copy source however the opener ends.
struct CopySourceScope {
    explicit CopySourceScope(host::ObjectId source) { KikiPlacement().copySource = source; }
    ~CopySourceScope() { KikiPlacement().copySource = {}; }
    // A copy would clear the shared source when destroyed, while the first object still counted on
    // it.
    CopySourceScope(const CopySourceScope&) = delete;
    CopySourceScope& operator=(const CopySourceScope&) = delete;
};

double NormalisedDegrees(double angle)
{
    // The remainder keeps the sign of its input, hence the correction below: -30 becomes 330, 725
    // becomes 5 and 360 becomes 0.
    angle = std::fmod(angle, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

}  // namespace

void RunKikiCopyCommand()
{
    const host::ObjectIdList picked = CurrentPickFirst();
    // The object has to be named to live until the function returns; as a temporary it would clear
    // the source before the palette opened. With nothing picked the source is a null id.
    const CopySourceScope source(picked.empty() ? host::ObjectId{} : picked.front());
    (void)OpenKikiCopyPalette(1);
}

int MovePickedPart()
{
    host::ObjectIdList picked = CurrentPickFirst();
    if (picked.empty()) {
        const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
        for (;;) {
            host::SelectionSetName name{};
            const host::Status status =
                host::SelectionGet(L":S", nullptr, nullptr, &filter, name);
            // Cancel is the one way out without a part; any other unsuccessful status, or an empty
            // set, asks again.
            if (status == host::Status::Cancel)
                return -1;
            if (status != host::Status::Normal)
                continue;
            picked = host::SelectionSet(name).Ids();
            if (!picked.empty())
                break;
        }
        // Makes the first selected part the pick-first set, as if it had been picked before the
        // command started.
        if (host::Document* doc = host::DocumentManager::Get().Current())
            doc->SetPickFirst({picked.front()});
    }
    const host::ObjectId part = picked.front();
    const CopySourceScope source(part);
    const int result = OpenKikiCopyPalette(0);
    // The original goes after the palette reports success, so a cancelled placement leaves it
    // where it was.
    if (result == 0)
        (void)RuleComn_eraseAll(part);
    return result;
}

void RunKikiMoveOneCommand()
{
    (void)MovePickedPart();
}

void RunRepeatedKikiMoveOneCommand()
{
    // Repeats by sending the command anew instead of looping here; a result other than 0 breaks
    // the chain.
    if (MovePickedPart() == 0)
        (void)ApiComn_sendCommand(L"KX_GEN_KIKI_IDOU", true, true, false);
}

std::vector<bool> SameAttributeRecords(const std::vector<std::wstring>& reference,
                                       const std::vector<std::vector<std::wstring>>& candidates)
{
    // One answer per candidate in the same order, so the caller can match them by index.
    std::vector<bool> same;
    same.reserve(candidates.size());
    for (const std::vector<std::wstring>& record : candidates) {
        // Unequal lengths settle the answer and also keep reference[i] in range below. Against
        // {"A1", "50"}, {"a1", "50"} is equal and {"A1"} is not; two empty records are equal.
        bool equal = record.size() == reference.size();
        for (std::size_t i = 0; equal && i < record.size(); ++i)
            equal = host::EqualCaseless(record[i], reference[i]);
        same.push_back(equal);
    }
    return same;
}

int FilterSameAttributes(host::ObjectId reference, const host::ObjectIdList& candidates,
                         host::ObjectIdList& kept)
{
    if (candidates.empty())
        return -1;
    // A missing record is read as an empty one, so a reference without attributes matches the
    // candidates that have none.
    const host::StringList wanted =
        hostutil::XDataStrings(reference, kxcomn::kAttributeApp).value_or(host::StringList{});
    std::vector<std::vector<std::wstring>> records;
    records.reserve(candidates.size());
    for (const host::ObjectId id : candidates)
        records.push_back(
            hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(host::StringList{}));
    const std::vector<bool> same = SameAttributeRecords(wanted, records);
    int count = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (same[i]) {
            // Appends to whatever the caller's list already holds; the returned count covers this
            // call's additions alone.
            kept.push_back(candidates[i]);
            ++count;
        }
    return count;
}

AxisCounts CountPointsOnReferenceAxes(const host::Point3d& reference,
                                      const std::vector<host::Point3d>& points, double angleDeg)
{
    const double a = host::DegToRad(NormalisedDegrees(angleDeg));
    // Unit vectors of the frontage row and of the depth column.
    const double ux = std::cos(a), uy = std::sin(a);
    AxisCounts counts;
    // At angle 0 with the reference at (0, 0), the points (0, 0), (500, 0), (0, 300) and (500,
    // 300) give 2 along and 2 across. The reference counts on both axes when it is among the
    // points, which makes the product of the two counts the size of a full grid.
    for (const host::Point3d& c : points) {
        const double dx = c.x - reference.x, dy = c.y - reference.y;
        // |C F|: C's distance from the row through the reference; |C G|: from its column.
        const double offRow = std::abs(-uy * dx + ux * dy);
        const double offColumn = std::abs(ux * dx + uy * dy);
        if (offRow < 0.2)
            ++counts.along;
        if (offColumn < 0.2)
            ++counts.across;
    }
    return counts;
}

int CountOnReferenceAxes(host::ObjectId reference, const host::ObjectIdList& parts,
                         double angleDeg, int& along, int& across)
{
    host::Point3d base;
    // Without a readable reference the base stays at the default point. Parts that cannot be
    // opened are left out of the count.
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        base = opened->Position();
    std::vector<host::Point3d> points;
    points.reserve(parts.size());
    for (const host::ObjectId id : parts)
        if (auto opened = host::OpenForRead<host::BlockReference>(id))
            points.push_back(opened->Position());
    const AxisCounts counts = CountPointsOnReferenceAxes(base, points, angleDeg);
    along = counts.along;
    across = counts.across;
    return 0;
}

double FoldFrontageAngle(double angleDeg)
{
    double angle = NormalisedDegrees(angleDeg);
    // The limits are uneven so that opposite directions give one result: 90 stays and 270 becomes
    // 90, while 180 becomes 0. 300 stays, being -60.
    if (angle > 90 && angle <= 270)
        angle = NormalisedDegrees(angle + 180);
    return angle;
}

bool NeedsCountDialog(std::size_t kept, const AxisCounts& counts)
{
    // Six kept parts with 3 along and 2 across form a full grid and need no dialog; five with the
    // same counts do.
    return kept != static_cast<std::size_t>(counts.along) * static_cast<std::size_t>(counts.across);
}

}  // namespace tarvo::equipment::tools
