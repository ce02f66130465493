/*
 * Draws straight 3D lines for the route pieces and risers gathered by the conversion, ending them
 * at the connection points of the parts they meet. Neighbours are searched among the plan sources
 * and then mapped to their isometric symbols, so the symbols must exist and the sources must not
 * yet be erased. From the neighbours found, DrawRouteLine and DrawVerticalRun work out two line
 * ends and two length references, which DrawLine hands to MakeRouteLineBlock. FinishLine then
 * gives the new block its look, records and text and files it in the conversion's result list.
 */
#include "AddIn/KXIsoPipe/convert/route_lines.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/convert/size_height_text.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/level_neighbours.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_view.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kxisopipe {

namespace {

// Largest distance between two insertion points that still counts as one place, in drawing units.
constexpr double kSamePlace = 2.0;
// Tolerance for a part standing at a riser's level, and the length up to which a run among three
// or more parts is not drawn.
constexpr double kAtLevel = 5.0;
// Upper and, below, lower end of a riser where neither a part nor a numeric change sets the level.
constexpr double kTopDefault = 4000.0;
constexpr double kBottomDefault = -1200.0;

// The marks are what LayerPoints reads back later: DrawSizeHeightText takes the ends of a finished
// line from the points on the connection layer.
std::unique_ptr<host::Entity> Mark(const host::Point3d& at, const std::wstring& layer)
{
    auto mark = std::make_unique<host::PointEntity>(at);
    (void)mark->SetLayer(layer);
    return mark;
}

std::optional<host::Point3d> PositionOf(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

host::StringList AttributesOf(host::ObjectId id)
{
    host::StringList record;
    (void)ApiComn_extractAttributesArrayID(id, L"KX_ATTR", &record, false);
    return record;
}

std::vector<std::wstring> AsVector(const host::StringList& list)
{
    return {list.begin(), list.end()};
}

double Attribute(host::ObjectId id, const wchar_t* key)
{
    return host::WtoF(AttributeValue(AsVector(AttributesOf(id)), key));
}

// The source's line properties on the new block, then its records and its text.
void FinishLine(host::ObjectId line, host::ObjectId source, bool routePiece)
{
    std::wstring layer;
    std::wstring linetype;
    int weight = 0;
    int colour = 256;
    (void)RootComn_GetRootLineInfo(source, nullptr, layer, linetype, weight, colour);
    // The place of linetype and weight depends on the source. Route pieces, and risers with
    // exactly 11 fields, have them in 5 and 6; other risers with eight or more have them in 6 and
    // 7. The test for 11 has to come before the one for eight or more, which 11 would satisfy too.
    // Shorter records leave the root line's values.
    const host::StringList link = LinkFields(source);
    if (routePiece && link.size() >= 7) {
        linetype = link[5];
        weight = host::WtoI(link[6]);
    } else if (!routePiece && link.size() == 11) {
        linetype = link[5];
        weight = host::WtoI(link[6]);
    } else if (!routePiece && link.size() >= 8) {
        linetype = link[6];
        weight = host::WtoI(link[7]);
    }
    KxComn_ExChangeProperties(line, layer.c_str(), linetype.c_str(), weight, colour,
                              routePiece ? 1 : 0, 0);
    // The block's own name begins with "RT" whatever it was made from, so the source's part name
    // is recorded on the line.
    SetElementRecord(line, PartNameOf(source));
    Conversion().isoObjIds.push_back(line);
    CopyIsoRecords(source, line);
    // Comes last because the text is built from the line's own record and connection marks, and
    // nothing is drawn while that record is empty.
    DrawSizeHeightText(line);
}

void DrawLine(const host::Point3d& from, const host::Point3d& to, const host::Point3d& s,
              const host::Point3d& e, host::ObjectId source, bool routePiece)
{
    // from and to are the visible line, s and e the length marks, which may lie beyond it at the
    // insertion points of the parts. When the block cannot be made, the source simply gets no
    // line.
    host::ObjectId id;
    int length = 0;
    if (MakeRouteLineBlock(std::make_unique<host::Line>(from, to), s, e, id, length))
        FinishLine(id, source, routePiece);
}

// Candidates at the same place: the one away from the route's height goes, the scan restarts.
void DropDoubles(host::ObjectIdList& candidates, double height)
{
    // Erasing shifts the indexes, so a pass removes at most one candidate and the scan starts
    // again; it ends with the first pass that removes none.
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t i = 0; i < candidates.size() && !removed; ++i)
            for (std::size_t j = i + 1; j < candidates.size() && !removed; ++j) {
                const auto a = PositionOf(candidates[i]);
                const auto b = PositionOf(candidates[j]);
                if (!a || !b || (*a - *b).Length() > kSamePlace)
                    continue;
                // With height 2500 and two candidates at 2500 and 2700, the second goes. If
                // neither is at the height, the earlier goes first; if both are, both stay. The
                // comparison is exact, without a tolerance.
                if (Attribute(candidates[i], L"S401") != height) {
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                    removed = true;
                } else if (Attribute(candidates[j], L"S401") != height) {
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
                    removed = true;
                }
            }
    }
}

host::Point3d AtHeight(host::Point3d p, double z)
{
    p.z = z;
    return p;
}

// The symbols and the equipment of the conversion, each list indexed once for all its searches.
struct PartIndexes {
    // Holds the plan sources, not the new symbols; hits therefore pass through MapToIsoIds before
    // their connection points are used. The lists are read when the struct is made, so they must
    // be complete by then.
    ConnectionIndex symbols{Conversion().symbolSrcIds};
    ConnectionIndex equipment{Conversion().equipIds};
};

void DrawRouteLine(host::ObjectId piece, const PartIndexes& indexes)
{
    if (LinkFields(piece).empty())
        return;  // a piece without its link record is no route piece to draw
    const std::vector<host::Point3d> ends = LayerPoints(piece, KXCONECT_LAYER);
    if (ends.size() < 2)
        return;
    const double h1 = Attribute(piece, L"S401");
    const double h2 = Attribute(piece, L"S402");
    host::ObjectIdList symbols;
    (void)indexes.symbols.Find(piece, symbols, PartNameClass::Fitting, 1);
    // Done before the mapping, while the candidates are still plan sources with their S401 and
    // plan position.
    DropDoubles(symbols, h1);
    host::ObjectIdList parts = MapToIsoIds(symbols);
    // Symbols precede equipment in parts, so an index below this count means a symbol.
    const std::size_t symbolCount = parts.size();
    host::ObjectIdList equipment;
    (void)indexes.equipment.Find(piece, equipment, PartNameClass::Equipment, 1);
    parts.insert(parts.end(), equipment.begin(), equipment.end());

    const host::Point3d p0 = AtHeight(ends[0], h1);
    const host::Point3d p1 = AtHeight(ends[1], h1);
    host::Point3d l0 = p0, l1 = p1, s = p0, e = p1;
    // The first two parts bound the line and further ones are ignored. A symbol gives its
    // insertion point as length reference, equipment its connection point: with one symbol and one
    // equipment, s is the symbol's insertion point and e equals l1.
    if (parts.size() >= 2) {
        l0 = FacingConnectPoint(parts[0], p0, p1);
        l1 = FacingConnectPoint(parts[1], p0, p1);
        s = symbolCount > 0 ? PositionOf(parts[0]).value_or(l0) : l0;
        e = symbolCount > 1 ? PositionOf(parts[1]).value_or(l1) : l1;
    } else if (parts.size() == 1) {
        // With a single part the open end is the end of the piece farther from it: a part at x = 0
        // on a piece from 0 to 3000 gives 3000. Here equipment, too, is measured from its
        // insertion point.
        l0 = FacingConnectPoint(parts[0], p0, p1);
        s = PositionOf(parts[0]).value_or(l0);
        l1 = e = (p1 - s).Length() > (p0 - s).Length() ? p1 : p0;
    }
    // Without a second height the line is level, whatever z the connection points have. With one,
    // their own z values are kept, so the line may slope.
    if (h2 == 0.0) {
        for (host::Point3d* p : {&l0, &l1, &s, &e})
            p->z = h1;
    }
    DrawLine(l0, l1, s, e, piece, true);
}

// True when the change gives no amount: empty, or a bare sign that tells the direction alone. Such
// runs fall back on the default levels.
bool IsEndWord(const std::wstring& change)
{
    return change.empty() || change == L"+" || change == L"-";
}

double PartHeight(host::ObjectId id)
{
    return PositionOf(id).value_or(host::Point3d{}).z;
}

// A run with three or more parts: its ends at the parts the level search names.
void RunAmongParts(host::ObjectId riser, host::ObjectIdList parts, const host::Point3d& plan,
                   const std::wstring& change, double b, double top)
{
    // Sorted before the records are collected, so that an index from the level search fits both
    // candidates and parts.
    SortByHeight(parts);
    std::vector<AttributeRecord> candidates;
    for (host::ObjectId part : parts)
        candidates.emplace_back(AsVector(AttributesOf(part)));
    const LevelNeighbours found = FindLevelNeighbours(AsVector(AttributesOf(riser)), candidates);
    // A negative index means that the search found no such part; it becomes a null id, which the
    // steps below test for.
    auto part = [&](int index) {
        return index < 0 ? host::ObjectId{} : parts[static_cast<std::size_t>(index)];
    };
    const host::ObjectId upper = part(found.a), upperBetween = part(found.b);
    const host::ObjectId lower = part(found.c), lowerBetween = part(found.d);
    // Levels for a side without a part. S401 3000 with a change of -800 gives 3000 and 2200; a
    // change without an amount gives 4000 and -1200.
    const double topLevel = IsEndWord(change) ? kTopDefault : std::max(b, top);
    const double bottomLevel = IsEndWord(change) ? kBottomDefault : std::min(b, top);
    host::Point3d t = AtHeight(plan, upper.IsNull() ? topLevel : PartHeight(upper));
    host::Point3d bottom = AtHeight(plan, lower.IsNull() ? bottomLevel : PartHeight(lower));
    // The visible line starts and ends at the parts in between where there are some, while the
    // length marks t and bottom stay at the outer parts.
    const host::ObjectId startPart = !upperBetween.IsNull() ? upperBetween : upper;
    const host::ObjectId endPart = !lowerBetween.IsNull() ? lowerBetween : lower;
    const host::Point3d startRef =
        startPart.IsNull() ? AtHeight(plan, topLevel) : AtHeight(plan, PartHeight(startPart));
    const host::Point3d endRef =
        endPart.IsNull() ? AtHeight(plan, bottomLevel) : AtHeight(plan, PartHeight(endPart));
    const host::Point3d m0 =
        startPart.IsNull() ? startRef : FacingConnectPoint(startPart, startRef, endRef);
    const host::Point3d m1 =
        endPart.IsNull() ? endRef : FacingConnectPoint(endPart, startRef, endRef);
    // Keeps the first length mark on the side of the line's start when the connection points turn
    // out in rising order.
    if (m1.z > m0.z && t.z > bottom.z)
        std::swap(t, bottom);
    // The parts practically touch, so there is no room for a line between them.
    if ((m1 - m0).Length() <= kAtLevel)
        return;
    DrawLine(m0, m1, t, bottom, riser, false);
}

void DrawVerticalRun(host::ObjectId riser, const PartIndexes& indexes)
{
    const std::optional<host::Point3d> origin = PositionOf(riser);
    if (!origin)
        return;
    const std::vector<std::wstring> record = AsVector(AttributesOf(riser));
    const std::wstring change = AttributeValue(record, L"S304");
    // Kept as text because the case without parts must tell a missing start level from a level of
    // 0.
    const std::wstring startText = AttributeValue(record, L"S401");
    const double b = host::WtoF(startText);
    const double top = b + host::WtoF(change);
    const host::Point3d plan{origin->x, origin->y, 0.0};
    host::ObjectIdList symbols;
    (void)indexes.symbols.Find(riser, symbols, PartNameClass::Fitting, 1);
    host::ObjectIdList parts = MapToIsoIds(symbols);
    host::ObjectIdList equipment;
    (void)indexes.equipment.Find(riser, equipment, PartNameClass::Equipment, 1);
    parts.insert(parts.end(), equipment.begin(), equipment.end());

    // Three ways from here: among three or more parts by the level search, between two, or from
    // one or none to a level.
    if (parts.size() >= 3) {
        RunAmongParts(riser, parts, plan, change, b, top);
        return;
    }
    const long wholeStart = host::WtoI(startText);
    if (parts.size() == 2) {
        const host::Point3d r0 = AtHeight(plan, PartHeight(parts[0]));
        const host::Point3d r1 = AtHeight(plan, PartHeight(parts[1]));
        // A bare sign means that the run leaves the pair: upwards from the part with the greater
        // S401, downwards from the one with the smaller. With "+" and heights 1000 and 2500, the
        // second part is chosen and the run goes up to 4000. For equal heights "+" takes the first
        // part and "-" the second.
        if (change == L"+" || change == L"-") {
            const long s0 = host::WtoI(AttributeValue(AsVector(AttributesOf(parts[0])), L"S401"));
            const long s1 = host::WtoI(AttributeValue(AsVector(AttributesOf(parts[1])), L"S401"));
            const bool up = change == L"+";
            const host::ObjectId chosen =
                up ? (s1 > s0 ? parts[1] : parts[0]) : (s0 < s1 ? parts[0] : parts[1]);
            const host::Point3d far = AtHeight(plan, up ? kTopDefault : kBottomDefault);
            const host::Point3d t = AtHeight(plan, PartHeight(chosen));
            DrawLine(FacingConnectPoint(chosen, t, far), far, t, far, riser, false);
            return;
        }
        const long t = host::WtoI(change);
        const double z0 = r0.z, z1 = r1.z;
        const double end = static_cast<double>(wholeStart + t);
        const std::wstring kind = AttributeValue(record, L"$TCB");
        // Joins the two parts directly when they enclose the run's levels or lie within them in
        // the same order, and for TOP and BOP pieces regardless. Start 1000 and change 1500 give
        // end 2500: parts at 1000 and 2800 pass the first test, parts at 1000 and 2000 the second.
        if ((z0 <= wholeStart && z1 >= end) || (z0 >= wholeStart && z1 <= end) || kind == L"TOP" ||
            kind == L"BOP") {
            DrawLine(FacingConnectPoint(parts[0], r0, r1), FacingConnectPoint(parts[1], r0, r1), r0,
                     r1, riser, false);
        } else if (std::fabs(wholeStart - z0) <= kAtLevel) {
            // The first part stands at the start level, so the run goes from it to the end level.
            // With levels 1000 and 2500 and parts at 998 and 2000, the line rises from the first
            // part to 2500.
            const host::Point3d from = FacingConnectPoint(parts[0], r0, AtHeight(plan, end));
            // Raised from the connection point rather than from the riser's origin, so the line
            // stays vertical even if that point lies beside the axis.
            const host::Point3d to = AtHeight(from, end);
            DrawLine(from, to, r0, to, riser, false);
        } else {
            // The first part is away from the start level: the run then joins the end level to the
            // second part. With levels 1000 and 2500 and parts at 900 and 2000, it goes from 2500
            // down to the second.
            const host::Point3d from = AtHeight(plan, end);
            DrawLine(from, FacingConnectPoint(parts[1], from, r1), from, r1, riser, false);
        }
        return;
    }
    if (parts.size() == 1) {
        const host::ObjectId only = parts[0];
        const double z = PartHeight(only);
        if (change != L"+" && change != L"-") {
            const double end = static_cast<double>(wholeStart + host::WtoI(change));
            // The part sits at one of the two levels and the run goes to the other. Start 1000,
            // change 500 and a part at 1497 match the end level 1500, so the line runs from the
            // part to 1000. The start level is tested first and wins when both are within
            // tolerance.
            if (std::fabs(z - wholeStart) <= kAtLevel || std::fabs(z - end) <= kAtLevel) {
                const double from = std::fabs(z - wholeStart) <= kAtLevel ? wholeStart : end;
                const double to = from == wholeStart ? end : wholeStart;
                const host::Point3d t = AtHeight(plan, from), far = AtHeight(plan, to);
                DrawLine(FacingConnectPoint(only, t, far), far, t, far, riser, false);
                return;
            }
        }
        if (record.empty())
            return;
        // Reached for a change without an amount and for a part at neither level. The run goes to
        // a default level, upwards for "+" and downwards otherwise.
        double farLevel = change == L"+" ? kTopDefault : kBottomDefault;
        // For a symbol of kind 5 the view code overrides the sign: code 3 leads down, other codes
        // up. It is read from the plan source, hence symbols[0] and not parts[0].
        if (!symbols.empty() && PartKindOfName(PartNameOf(symbols[0])) == 5) {
            int code = 0;
            (void)GetPartViewCode(symbols[0], code);
            farLevel = code == 3 ? kBottomDefault : kTopDefault;
        }
        const host::Point3d t = AtHeight(plan, z), far = AtHeight(plan, farLevel);
        DrawLine(FacingConnectPoint(only, t, far), far, t, far, riser, false);
        return;
    }
    const double span = host::WtoF(change);
    // Without parts, S401 1000 and change -300 give a line from 1000 to 700. If the start is
    // missing, or the change is empty, a bare sign or zero, the line spans the default levels.
    const bool numeric = !IsEndWord(change) && span != 0.0 && !startText.empty();
    const host::Point3d from = AtHeight(plan, numeric ? b : kBottomDefault);
    const host::Point3d to = AtHeight(plan, numeric ? b + span : kTopDefault);
    DrawLine(from, to, from, to, riser, false);
}

}  // namespace

bool MakeRouteLineBlock(std::unique_ptr<host::Line> line, const host::Point3d& s,
                        const host::Point3d& e, host::ObjectId& id, int& length)
{
    // Reset before the first exit, so a caller sees a null id when no block could be started.
    id = {};
    length = 0;
    host::Database* db = host::WorkingDatabase();
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RT", 4);
    if (db == nullptr || !name || line == nullptr)
        return false;
    const host::Point3d start = line->Start();
    // Moves the line's start to the block's origin; the reference is then inserted at the old
    // start. A line from (1000, 500, 2000) to (4000, 500, 2000) is stored as (0, 0, 0) to (3000,
    // 0, 0).
    const host::Vector3d back = host::Point3d::kOrigin - start;
    // Start and end are read now because the line is shifted and then handed over to the block
    // record below.
    const host::Point3d end = line->End();
    host::ObjectId block;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto made = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!made)
            return false;
        block = made.ValueOr(host::ObjectId{});
    }
    {
        // On layer "0" inside a block the line takes the layer of the reference, which FinishLine
        // sets later. The record is closed at the end of this scope, before the reference to it is
        // made.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return false;
        (void)line->SetLayer(L"0");
        (void)line->TransformBy(host::Matrix3d::Translation(back));
        (void)record->AppendEntity(std::move(line));
        (void)record->AppendEntity(Mark(host::Point3d::kOrigin, KXCONECT_LAYER));
        (void)record->AppendEntity(Mark(end + back, KXCONECT_LAYER));
        (void)record->AppendEntity(Mark(s + back, KXLENGTH_LAYER));
        (void)record->AppendEntity(Mark(e + back, KXLENGTH_LAYER));
    }
    auto reference = std::make_unique<host::BlockReference>(start, block);
    // Until this succeeds the reference belongs to this function, and a failed add frees it on
    // return.
    if (RuleComn_addEntity(reference.get(), &id) != 0)
        return false;
    (void)reference.release();  // the drawing has it
    // Adding 0.5 before the cut rounds to the nearest whole number: 2999.6 becomes 3000.
    length = static_cast<int>((s - e).Length() + 0.5);
    return true;
}

host::Point3d FacingConnectPoint(host::ObjectId part, const host::Point3d& first,
                                 const host::Point3d& second)
{
    // Measuring from the middle picks the side of the part that faces the other end. For
    // references at x = 0 and 3000, a part with points at -50 and 50 yields 50, the nearer to
    // 1500.
    const host::Point3d middle{(first.x + second.x) / 2, (first.y + second.y) / 2,
                               (first.z + second.z) / 2};
    const std::vector<host::Point3d> points = LayerPoints(part, KXCONECT_LAYER);
    host::Point3d nearest{};
    // Negative means that no point has been taken yet.
    double best = -1;
    for (const host::Point3d& p : points) {
        const double distance = (p - middle).Length();
        if (best < 0 || distance < best) {
            best = distance;
            nearest = p;
        }
    }
    return nearest;
}

host::ObjectIdList MapToIsoIds(const host::ObjectIdList& ids)
{
    const ConversionIds& conversion = Conversion();
    host::ObjectIdList mapped;
    for (host::ObjectId id : ids) {
        const auto found =
            std::find(conversion.symbolSrcIds.begin(), conversion.symbolSrcIds.end(), id);
        if (found == conversion.symbolSrcIds.end())
            continue;
        const auto index = static_cast<std::size_t>(found - conversion.symbolSrcIds.begin());
        const host::ObjectId iso = index < conversion.symbolIsoIds.size()
                                       ? conversion.symbolIsoIds[index]
                                       : host::ObjectId{};
        // A source without a symbol stays in the drawing, so its own connection points serve
        // instead.
        mapped.push_back(iso.IsNull() ? id : iso);
    }
    return mapped;
}

void SortByHeight(host::ObjectIdList& ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            if (PartHeight(ids[j]) > PartHeight(ids[i]))
                std::swap(ids[i], ids[j]);
}

void DrawRouteLines()
{
    const host::ObjectIdList pieces = Conversion().routeIds;
    const PartIndexes indexes;
    for (host::ObjectId piece : pieces)
        DrawRouteLine(piece, indexes);
}

void DrawVerticalRuns()
{
    const host::ObjectIdList risers = Conversion().rbsIds;
    // Leaves before the two indexes are built, which would be wasted without risers.
    if (risers.empty())
        return;
    const PartIndexes indexes;
    for (host::ObjectId riser : risers)
        DrawVerticalRun(riser, indexes);
}

}  // namespace kxisopipe
