// The relabelling of a flexible-duct riser stack and the hidden lines at its riser marks.
#include "tarvo/flexduct/linked/riser_stack_labels.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/riser_point_height.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/piece/riser_stack.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Relabels the marks of a riser stack and works out which symbols hide others at a riser. The
// rebuild starts from one mark, collects the parts at the same spot, splits them by name into
// marks and other parts, sorts both and walks the others, writing height S401 and rise S304 into
// the marks. When the walk needs more marks than are in hand, copies of the first are made. The
// hiding routine stands apart: it reads the part kinds of a route and shares no state with the
// stack.
constexpr int kStackMarkKind = 1;
constexpr int kStackUpKind = 2;
constexpr int kStackDownKind = 3;
constexpr int kStackBendKind = 4;
constexpr int kStackEquipKind = 5;
constexpr double kStackNear = 0.1;
// These and the following values are compared with DuctCore_GetPartKindDetail, while the kinds 1
// to 5 above come from KDuctCore_GetStackKind. The two scales must not be mixed: 5 is equipment on
// one and the riser mark on the other.
constexpr int kStackSymbolFirst = 51;
constexpr int kStackSymbolLast = 53;
constexpr int kStackSlopeKind = 51;
constexpr int kStackStandpipeKind = 52;
constexpr int kStackHopperKind = 10;
constexpr int kStackRiserKind = 5;

std::optional<host::Point3d> StackInsertion(host::ObjectId id)
{
    if (id.IsNull())
        return std::nullopt;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

bool StackHasPortAt(host::ObjectId part, const host::Point3d& at)
{
    const std::vector<host::Point3d> ports = tarvo::duct::ConnectPointsOf(part);
    return std::any_of(ports.begin(), ports.end(),
                       [&](const host::Point3d& p) { return p.DistanceTo(at) < kStackNear; });
}

// Keeps null ids and repeats out, so a mark reached both through the group and directly is not
// labelled twice.
void StackAddOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// A copy of the first mark: its block reference with its records; the plan link stays with the
// first mark alone.
host::ObjectId CopyOfFirstMark(host::ObjectId first)
{
    host::Database* db = first.GetDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId owner;
    {
        auto reference = host::OpenForRead<host::BlockReference>(first);
        if (!reference)
            return {};
        owner = reference->OwnerId();
    }
    host::IdMapping mapping;
    if (db->DeepCloneObjects({first}, owner, mapping) != host::Status::Ok)
        return {};
    // The clone's id is known only through the mapping; without an entry the copy counts as
    // failed.
    const auto pair = mapping.Find(first);
    if (!pair || pair->value.IsNull())
        return {};
    (void)hostutil::WriteXDataStrings(pair->value, L"KX_PLANE", host::StringList{}, true);
    return pair->value;
}

void WriteMarkTexts(host::ObjectId mark, const std::wstring& rise, bool writeRise,
                    const std::wstring& height, bool writeHeight)
{
    host::StringList attrs = tarvo::duct::RecordStrings(mark, kxcomn::kAttributeApp);
    // A mark without an attribute record stays untouched instead of receiving a record with only
    // these texts.
    if (attrs.empty())
        return;
    // The flags decide, not the texts, so a caller can change the rise and keep the height already
    // written.
    if (writeHeight)
        DuctCore_SetArrayAttr(attrs, L"S401", height);
    if (writeRise)
        DuctCore_SetArrayAttr(attrs, L"S304", rise);
    (void)hostutil::WriteXDataStrings(mark, kxcomn::kAttributeApp, attrs, true);
}

bool IsRiserSymbolKind(int kind)
{
    return kind >= kStackSymbolFirst && kind <= kStackSymbolLast;
}

}  // namespace

// Goes by the start of the part name, case-sensitive. The dash belongs to each prefix, so "RBSLU-"
// is not mistaken for "RBS-" and the order of the tests does not matter. 0 means the part plays no
// role in a stack.
int KDuctCore_GetStackKind(host::ObjectId id)
{
    const std::wstring name = tarvo::duct::PartNameOf(id);
    if (name.starts_with(L"RBSLU-"))
        return kStackUpKind;
    if (name.starts_with(L"RBSLD-"))
        return kStackDownKind;
    if (name.starts_with(L"RBS-"))
        return kStackMarkKind;
    if (name.starts_with(L"RBHP-") || name.starts_with(L"RB-"))
        return kStackBendKind;
    if (name.starts_with(L"KK-"))
        return kStackEquipKind;
    return 0;
}

void KDuctCore_SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out)
{
    tarvo::duct::SortByHeight(in, out);
}

// Writes the mark at index and moves on, or appends a copy of the first mark once those in hand
// are used up. With one mark in hand, the first call relabels it; the second adds a copy and
// leaves index and inHand at 2. If no copy can be made, index stays where it is.
void KDuctCore_WriteStackHeight(int& index, int& inHand, host::ObjectId group,
                                host::ObjectIdList& marks, const std::wstring& rise,
                                bool writeRise, const std::wstring& height, bool writeHeight)
{
    if (index < inHand && index < static_cast<int>(marks.size())) {
        WriteMarkTexts(marks[static_cast<std::size_t>(index)], rise, writeRise, height,
                       writeHeight);
        ++index;
        return;
    }
    if (marks.empty())
        return;
    const host::ObjectId copy = CopyOfFirstMark(marks.front());
    if (copy.IsNull())
        return;
    WriteMarkTexts(copy, rise, writeRise, height, writeHeight);
    std::wstring name;
    // The copy has to join the group itself, or a later rebuild, which collects through the group,
    // would not find it.
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, copy, name);
    marks.push_back(copy);
    ++index;
    inHand = static_cast<int>(marks.size());
}

// Walks the other parts in order, and the kind of the previous one decides what is written. A down
// part, bend or equipment opens a run with "+" and its height; the next up part, bend or equipment
// replaces that "+" by the actual rise. A down part at 1000 followed by an up part at 3000 thus
// leaves one mark with S401 "1000" and S304 "+2000".
void KDuctCore_LabelRiserStack(host::ObjectId group, const host::Point3d& point,
                               host::ObjectIdList& marks, const host::ObjectIdList& others)
{
    int index = 0;
    int inHand = static_cast<int>(marks.size());
    int previousKind = 0;
    double previousHeight = 0.0;
    // A null height leaves the mark's S401 as it was.
    const auto write = [&](const std::wstring& rise, const std::wstring* height) {
        KDuctCore_WriteStackHeight(index, inHand, group, marks, rise, true,
                                   height != nullptr ? *height : std::wstring(), height != nullptr);
    };
    // Returns to the mark written last, so that the next write completes it instead of taking a
    // new one; that write moves index forward again.
    const auto stepBack = [&] {
        if (index > 0)
            --index;
    };
    for (std::size_t i = 0; i < others.size(); ++i) {
        const host::ObjectId part = others[i];
        const int kind = KDuctCore_GetStackKind(part);
        double height = 0.0;
        std::wstring heightText;
        if (kind == kStackEquipKind) {
            // Rounded to the nearest whole number for positive heights: 2499.6 becomes 2500.
            height = std::trunc(KDuctCore_GetRiserPointHeight(0, part, point) + 0.5);
            heightText = std::to_wstring(static_cast<long long>(height));
        } else {
            heightText = tarvo::duct::AttrText(part, L"S401");
            height = host::WtoF(heightText);
        }
        // Used only after a down part, bend or equipment, so the starting value 0 of
        // previousHeight never reaches a mark.
        const std::wstring rise =
            L"+" + std::to_wstring(static_cast<long long>(std::trunc(height - previousHeight)));
        const bool afterDownOrBend = previousKind == kStackDownKind || previousKind == kStackBendKind;
        int next = kind;
        switch (kind) {
        case kStackUpKind:
            // With no run open below, the up part gets a mark of its own with "-".
            if (previousKind == 0 || previousKind == kStackUpKind) {
                write(L"-", &heightText);
            } else if (afterDownOrBend) {
                stepBack();
                write(rise, nullptr);
            }
            break;
        case kStackDownKind:
            if (previousKind == 0 || previousKind == kStackUpKind || afterDownOrBend)
                write(L"+", &heightText);
            break;
        case kStackBendKind:
            // A first bend takes two marks at one height, "-" for the side below and "+" for the
            // run that starts there. After a bend at 1500, an up part at 2700 turns the second
            // into "+1200".
            if (previousKind == 0 || previousKind == kStackUpKind) {
                write(L"-", &heightText);
                write(L"+", &heightText);
            } else if (afterDownOrBend) {
                stepBack();
                write(rise, nullptr);
                write(L"+", &heightText);
            }
            break;
        case kStackEquipKind: {
            const std::wstring linked = std::to_wstring(static_cast<long long>(
                std::trunc(KDuctCore_GetRiserPointHeight(1, part, point))));
            if (previousKind == 0) {
                write(L"+", &linked);
                // Treated as a down part from here on, so that the next part closes the run just
                // opened.
                next = kStackDownKind;
            } else if (afterDownOrBend) {
                stepBack();
                write(rise, nullptr);
                // The last part in the list opens no further run, as nothing would follow to fill
                // in its rise.
                if (i + 1 < others.size())
                    write(L"+", &linked);
                next = kStackBendKind;
            }
            break;
        }
        default:
            break;
        }
        // An unrecognised part sets this to 0, and the part after it is handled like the first of
        // a stack.
        previousKind = next;
        previousHeight = height;
    }
}

int KDuctCore_RebuildRiserStack(host::ObjectId group, host::ObjectIdList& start,
                                host::ObjectIdList& marks, host::ObjectIdList& others)
{
    // Read before start is emptied; start comes back empty even when the result is 0.
    const host::ObjectId first = start.empty() ? host::ObjectId() : start.front();
    start.clear();
    const auto centre = StackInsertion(first);
    if (!centre || KDuctCore_GetStackKind(first) != kStackMarkKind)
        return 0;
    const tarvo::duct::flex::KDuctEngineState& engine = tarvo::duct::flex::KDuctEngine();
    host::ObjectIdList candidates;
    if (!group.IsNull())
        (void)RootComn_GetGroupMember(group, candidates);
    // Added separately because the group may be null or may not list the mark.
    StackAddOnce(candidates, first);
    if (engine.riserEndAdded != 0)
        StackAddOnce(candidates, engine.riserEndId);
    host::ObjectIdList foundMarks, foundOthers;
    for (host::ObjectId id : candidates) {
        const auto at = StackInsertion(id);
        if (!at)
            continue;
        const int kind = KDuctCore_GetStackKind(id);
        bool taken = at->DistanceTo(*centre) < kStackNear;
        // Equipment may be inserted elsewhere and still belong to the stack through a connection
        // point at the centre, but this counts only in the two engine modes tested here.
        if (!taken && kind == kStackEquipKind &&
            (engine.riserEndAdded != 0 || engine.equipmentRiserMode != 0))
            taken = StackHasPortAt(id, *centre);
        if (!taken)
            continue;
        // Parts of kind 0 are dropped here, even when they lie on the centre.
        if (kind == kStackMarkKind)
            foundMarks.push_back(id);
        else if (kind >= kStackUpKind && kind <= kStackEquipKind)
            foundOthers.push_back(id);
    }
    // Counts the candidates, not the parts found at the centre. A lone mark is not relabelled and
    // marks and others are not filled, yet the result is still 1.
    if (candidates.size() >= 2) {
        KDuctCore_SortByHeight(foundOthers, others);
        KDuctCore_SortByHeight(foundMarks, marks);
        KDuctCore_LabelRiserStack(group, *centre, marks, others);
        if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current())) {
            // Copies are passed, so the lists the caller gets back do not depend on what the 3D
            // call does with its own.
            host::ObjectIdList marks3d = marks, others3d = others;
            KxceComn_Draw3DList(marks3d, 2, 0);
            KxceComn_Draw3DList(others3d, 2, 1);
        }
    }
    return 1;
}

namespace tarvo::duct {

// Finds the riser mark, the symbol beside it and the part after that, and returns which covers
// which, in drawing order of the cuts. With flag set it looks back from index, otherwise at the
// start of the route; no match gives an empty list.
std::vector<RiserSymbolCut> RiserSymbolCuts(int flag, int index, const host::ObjectIdList& route)
{
    const auto at = [&](int i) {
        // Indexes outside the route give a null id, so the patterns below can look past either
        // end.
        return i >= 0 && i < static_cast<int>(route.size()) ? route[static_cast<std::size_t>(i)]
                                                             : host::ObjectId();
    };
    const auto kindAt = [&](int i) { return DuctCore_GetPartKindDetail(at(i)); };
    host::ObjectId mark, symbol, neighbour;
    if (flag != 0) {
        // The longer pattern, ending in a hopper, is tried first. For index 6 the hopper is part
        // 5, the mark part 2, the symbol part 3 and the neighbour part 4.
        if (index >= 5 && kindAt(index - 1) == kStackHopperKind &&
            kindAt(index - 4) == kStackRiserKind && IsRiserSymbolKind(kindAt(index - 3))) {
            mark = at(index - 4);
            symbol = at(index - 3);
            neighbour = at(index - 2);
        } else if (index >= 2 && kindAt(index - 2) == kStackRiserKind &&
                   IsRiserSymbolKind(kindAt(index - 1))) {
            // Here the route runs the other way, with the mark before the symbol. For index 3 the
            // mark is part 1, the symbol part 2 and the neighbour part 0; for index 2 the
            // neighbour is null.
            mark = at(index - 2);
            symbol = at(index - 1);
            neighbour = at(index - 3);
        }
    } else if (index >= 2 && kindAt(0) == kStackRiserKind && IsRiserSymbolKind(kindAt(1))) {
        mark = at(0);
        symbol = at(1);
        neighbour = at(2);
    }
    std::vector<RiserSymbolCut> cuts;
    if (mark.IsNull() || symbol.IsNull())
        return cuts;
    const int symbolKind = DuctCore_GetPartKindDetail(symbol);
    // The fifth character tells the slopes apart, as the U in "RBSLU-"; the length is checked
    // before it is read.
    const std::wstring name = PartNameOf(symbol);
    // A rising slope symbol covers the mark; over any other slope or a standpipe symbol the mark
    // covers the symbol and the part next to it.
    if (symbolKind == kStackSlopeKind && name.size() > 4 && name[4] == L'U') {
        cuts.push_back({symbol, mark});
        return cuts;
    }
    // Symbol kind 53 passes the search above but yields no cuts.
    if (symbolKind != kStackSlopeKind && symbolKind != kStackStandpipeKind)
        return cuts;
    cuts.push_back({mark, symbol});
    // The neighbour is covered only when index is at least 3 and the part exists.
    if (index >= 3 && !neighbour.IsNull())
        cuts.push_back({mark, neighbour});
    return cuts;
}

}  // namespace tarvo::duct

void KDuctCore_HideAtRiserSymbol(int flag, int index, const host::ObjectIdList& route)
{
    for (const tarvo::duct::RiserSymbolCut& cut : tarvo::duct::RiserSymbolCuts(flag, index, route))
        (void)KxceComn_HideUnderObject(cut.cover, cut.lower, nullptr, false);
}
