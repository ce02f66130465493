// The merge of two route pieces and the rebuild of a piece's block along a line.
#include "tarvo/common/routines/route_merge.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/wire_routes.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tarvo {
namespace {

// Joins two route pieces into one and redraws a route block along a given line. The merge takes a
// snapshot of both pieces before it erases one, compares their link fields and levels, and picks
// the survivor by its wiring items. The outermost ends of the two snapshots then go to the
// rebuild, which empties the survivor's block definition and fills it again. The steps after that
// depend on the rebuilt piece: its length is stored, hiding is redone, and its wiring attributes
// and linetype are copied to the wire roots it feeds.
constexpr wchar_t kLengthId[] = L"S304";
// The attributes a wire root takes over from the surviving piece.
constexpr std::array kCarriedIds{L"S002", L"S004", L"S3B9", L"S501", L"S020", L"S021"};

// What the merge needs to know of a piece, held by value. The ends and marks of both pieces are
// used after one of them has been erased, so they cannot be read later.
struct PieceFacts {
    host::StringList link;        // fields of KX_LINK element 0
    host::StringList attributes;  // the KX_ATTR record
    host::Point3d start, end;     // route ends
    host::Point3d lengthStart, lengthEnd;
};

PieceFacts ReadPieceFacts(host::ObjectId piece)
{
    PieceFacts facts;
    // A piece without a link record gets an empty list here, which the field comparison treats as
    // a record of empty fields.
    facts.link = LinkFieldsOf(piece).value_or(host::StringList{});
    (void)hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, facts.attributes);
    (void)RuleComn_rootPoint(piece, facts.start, facts.end, false);
    const auto marks = MarksOn(piece, KXLENGTH_LAYER);
    // Each length mark falls back to the route end on its own: with a single mark, the start comes
    // from the mark and the end from the route.
    facts.lengthStart = marks.size() > 0 ? marks[0] : facts.start;
    facts.lengthEnd = marks.size() > 1 ? marks[1] : facts.end;
    return facts;
}

std::wstring Field(const host::StringList& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::wstring();
}

// Field 0 is left out of the comparison. A missing field reads as empty, so a short record equals
// a longer one whose extra fields up to index 3 are empty.
bool SameLinkFields(const PieceFacts& a, const PieceFacts& b)
{
    for (std::size_t i = 1; i <= 3; ++i)
        if (Field(a.link, i) != Field(b.link, i))
            return false;
    return true;
}

// The level is compared as a number, so "2.5" and "2.50" count as the same height.
double Level(const PieceFacts& facts)
{
    return host::WtoF(AttributeValue(facts.attributes, kxcomn::kHeightId).value_or(L""));
}

// The number is padded to two digits: 2 gives "MW02" and 12 gives "MW12".
std::wstring WiringItemId(int number)
{
    return host::Format(L"MW%02d", number);
}

// The multiple-wiring items MW02, MW03, ... up to the first missing number, whole.
host::StringList WiringItems(const host::StringList& attributes)
{
    host::StringList items;
    // The run ends at the first gap: with MW02, MW03 and MW05 in the record, two items come back
    // and MW05 is not counted.
    for (int number = 2;; ++number) {
        const std::wstring prefix = WiringItemId(number) + L"|";
        // The search starts behind element 0 of the record. The test for an empty list keeps the
        // start iterator from passing the end.
        const auto item = std::find_if(attributes.begin() + (attributes.empty() ? 0 : 1),
                                       attributes.end(),
                                       [&](const std::wstring& e) { return e.starts_with(prefix); });
        if (item == attributes.end())
            return items;
        items.push_back(*item);
    }
}

// Gives the wire roots fed by the survivor its wiring attributes and its linetype.
void CarryWiringToRoots(host::ObjectId survivor)
{
    host::ObjectIdList roots;
    if (KxComn_GetWireRoots(survivor, roots, 0) < 0)
        return;
    host::StringList own;
    (void)hostutil::ReadXDataStrings(survivor, kxcomn::kAttributeApp, own);
    const host::StringList wiring = WiringItems(own);
    std::wstring linetype;
    if (auto piece = host::OpenForRead<host::Entity>(survivor))
        linetype = piece->Linetype();
    for (const host::ObjectId root : roots) {
        if (root == survivor)
            continue;
        const std::wstring name = HidePartName(root);
        // Roots with these name prefixes keep both their attributes and their linetype.
        if (name.starts_with(L"RBT") || name.starts_with(L"KK"))
            continue;
        host::StringList record;
        // A root without an attribute record is left as it is, linetype included.
        if (hostutil::ReadXDataStrings(root, kxcomn::kAttributeApp, record) !=
            hostutil::XDataRead::Found)
            continue;
        // An attribute the survivor lacks is passed over, so the root keeps its own value for it.
        for (const wchar_t* id : kCarriedIds)
            if (const auto value = AttributeValue(own, id))
                (void)SetAttributeValue(record, id, *value);
        for (const std::wstring& item : wiring) {
            const std::wstring id = item.substr(0, item.find(L'|'));
            // Where the value cannot be set in the root's record, the survivor's whole item is
            // appended, so its further fields come along.
            if (!SetAttributeValue(record, id, AttributeValue(own, id).value_or(L"")))
                record.push_back(item);
        }
        (void)hostutil::WriteXDataStrings(root, kxcomn::kAttributeApp, record);
        if (auto entity = host::OpenForWrite<host::Entity>(root))
            (void)entity->SetLinetype(linetype);
    }
}

}  // namespace

// Compares distances across the two pieces, not within one, and returns the p point first. The
// tests are strict, so a tie falls through to a later pair of equal length. On one axis with p at
// 0 and 10 and q at 10 and 25, the distances are d22 = 15, d21 = 0, d12 = 25 and d11 = 10; the
// third test returns 0 and 25, the whole span.
std::pair<host::Point3d, host::Point3d> FarthestPair(const host::Point3d& p1,
                                                     const host::Point3d& p2,
                                                     const host::Point3d& q1,
                                                     const host::Point3d& q2)
{
    const double d22 = p2.DistanceTo(q2), d21 = p2.DistanceTo(q1);
    const double d12 = p1.DistanceTo(q2), d11 = p1.DistanceTo(q1);
    if (d22 > d21 && d22 > d12 && d22 > d11)
        return {p2, q2};
    if (d21 > d11 && d21 > d12)
        return {p2, q1};
    if (d12 > d11)
        return {p1, q2};
    return {p1, q1};
}

}  // namespace tarvo

int KxceComn_MergeRoutePieces(host::ObjectId& first, host::ObjectId& second)
{
    if (first == second)
        return -1;
    // Both snapshots are taken before the checks, and a refusal returns before anything has been
    // changed.
    const tarvo::PieceFacts p = tarvo::ReadPieceFacts(first);
    const tarvo::PieceFacts q = tarvo::ReadPieceFacts(second);
    if (!tarvo::SameLinkFields(p, q) || tarvo::Level(p) != tarvo::Level(q))
        return -1;
    const bool secondSurvives =
        tarvo::WiringItems(p.attributes).size() < tarvo::WiringItems(q.attributes).size();
    // A copy, because first and second are the caller's variables and are overwritten below, after
    // the erase has used them.
    const host::ObjectId survivor = secondSurvives ? second : first;
    (void)RuleComn_eraseAll(secondSurvives ? first : second);
    first = survivor;
    second = host::ObjectId();

    const auto [lineStart, lineEnd] = tarvo::FarthestPair(p.start, p.end, q.start, q.end);
    // The length marks are paired separately from the line ends and can come out running the other
    // way. The swap below gives them the line's direction.
    auto [lengthStart, lengthEnd] =
        tarvo::FarthestPair(p.lengthStart, p.lengthEnd, q.lengthStart, q.lengthEnd);
    if (!RuleComn_isDirection(lineStart, lineEnd, lengthStart, lengthEnd, false))
        std::swap(lengthStart, lengthEnd);
    double length = 0;
    // The other piece is erased and both ids are already set at this point, so a failed rebuild
    // still ends with 0 and leaves out the length, hiding and wiring steps.
    if (KxceComn_RebuildRoutePiece(survivor, lineStart, lineEnd, lengthStart, lengthEnd, length) !=
        0)
        return 0;
    host::StringList record;
    (void)hostutil::ReadXDataStrings(survivor, kxcomn::kAttributeApp, record);
    if (tarvo::SetAttributeValue(record, tarvo::kLengthId, tarvo::DerivedText(length)))
        (void)hostutil::WriteXDataStrings(survivor, kxcomn::kAttributeApp, record);
    (void)KxceComn_AutoHideEntity(survivor);
    tarvo::CarryWiringToRoots(survivor);
    return 0;
}

int KxceComn_RebuildRoutePiece(host::ObjectId piece, const host::Point3d& lineStart,
                               const host::Point3d& lineEnd, const host::Point3d& lengthStart,
                               const host::Point3d& lengthEnd, double& length)
{
    host::ObjectId definition;
    host::Matrix3d toBlock;
    {
        // The inner scope closes the reference before its definition is opened for writing.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        (void)reference->SetPosition(lineStart);
        definition = reference->BlockRecordId();
        // Read after the move to lineStart, so the inverse fits the new position. Taken earlier,
        // it would shift all new members by the distance of the move.
        toBlock = reference->BlockTransform().Inverse().value_or(host::Matrix3d());
    }
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return -1;
    // Clears the whole definition, not just its line. The definition belongs to the block, so any
    // other reference to it shows the new content too.
    for (const host::ObjectId member : block->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    // Members are given in world points and stored in the block's frame, so a turned or scaled
    // reference keeps its look.
    const auto add = [&](std::unique_ptr<host::Entity> entity, const std::wstring& layer) {
        (void)entity->SetLayer(layer);
        (void)block->AppendEntity(std::move(entity));
    };
    const host::Point3d origin = toBlock * lineStart;
    const host::Point3d far = toBlock * lineEnd;
    add(std::make_unique<host::Line>(origin, far), L"0");
    // Start comes before end for both kinds of points. ReadPieceFacts relies on that order when it
    // takes mark 0 as the start and mark 1 as the end.
    add(std::make_unique<host::PointEntity>(origin), KXCONECT_LAYER);
    add(std::make_unique<host::PointEntity>(far), KXCONECT_LAYER);
    add(std::make_unique<host::PointEntity>(toBlock * lengthStart), KXLENGTH_LAYER);
    add(std::make_unique<host::PointEntity>(toBlock * lengthEnd), KXLENGTH_LAYER);
    block.Close();
    // Measured between the world points, so the reference's scale does not enter. A distance of
    // 1234.5 gives 1235 and 1234.4 gives 1234.
    length = std::floor(lengthStart.DistanceTo(lengthEnd) + 0.5);
    KxComn_ExChangeProperties(piece, 0);
    return 0;
}
