// The route-edit engine's single-line list reader, the single-placement look-ups of riser
// symbols, the duct engine's display-factor save and restore and the vertical duct's open-side
// mark.
#include "tarvo/duct/parts/fitting_kind_rebuild.h"

#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string_view>
#include <utility>

namespace {

// Reads single-line list items into plain fields, finds single-placed riser symbols near a point,
// keeps a base copy of the engine's display factor and draws a vertical duct's open-side mark. The
// reader writes only to the fields passed in, while the display-factor pair works on the shared
// engine state. The riser count filters by symbol kind, then by the stored placement value, then
// by distance.
bool SingleItemBegins(const std::wstring& item, std::wstring_view key)
{
    return item.compare(0, key.size(), key) == 0;
}

double SingleItemNumber(const std::wstring& item, std::wstring_view key)
{
    return host::WtoF(item.substr(key.size()).c_str());
}

// Only these twelve names set the shape flag. "角立ｴﾙﾎﾞｰ" does not begin with "角ｴﾙﾎﾞｰ", so it
// matches none of them and leaves the flag unchanged.
constexpr std::array<std::pair<std::wstring_view, int>, 12> kReaderNames = {{
    {L"角ｴﾙﾎﾞｰ", 1}, {L"丸ｴﾙﾎﾞｰ", 0}, {L"丸ﾁｰｽﾞ", 0}, {L"角ﾁｰｽﾞ", 1},
    {L"丸ｸﾛｽ", 0}, {L"角ｸﾛｽ", 1}, {L"丸ﾎｯﾊﾟｰ", 0}, {L"角ﾎｯﾊﾟｰ", 1},
    {L"角丸変換", 0}, {L"丸角変換", 1}, {L"丸S型", 0}, {L"角S型", 1},
}};

void ReadSingleLineItem(const std::wstring& item, tarvo::duct::SingleLineParaFields& f)
{
    for (const auto& [name, flag] : kReaderNames) {
        if (SingleItemBegins(item, name)) {
            f.shapeFlag = flag;
            return;
        }
    }
    // The tables hold pointers into the caller's fields, so they are built anew for each item and
    // cannot be static.
    const std::pair<std::wstring_view, int*> kinds[] = {
        {L"単線PG:Elbow", &f.elbow},     {L"単線PG:Cheese", &f.tee},
        {L"単線PG:Cross", &f.cross},     {L"単線PG:Hopper", &f.reducer},
        {L"単線PG:SquareCircle", &f.transition},
    };
    for (const auto& [key, flag] : kinds) {
        // A prefix is enough here, unlike the whole-text test in ReadKind: "単線PG:ElbowX" sets the
        // elbow flag. "単線PG:SUElbow" sets none. Flags are raised but not cleared, so reused fields
        // collect the kinds of several lists.
        if (SingleItemBegins(item, key)) {
            *flag = 1;
            return;
        }
    }
    const std::pair<std::wstring_view, double*> numbers[] = {
        {L"単線角度:", &f.singleLineAngle}, {L"単線倍率:", &f.singleLineScale},
        {L"ARM1:", &f.arm[0]}, {L"ARM2:", &f.arm[1]}, {L"ARM3:", &f.arm[2]}, {L"ARM4:", &f.arm[3]},
    };
    for (const auto& [key, slot] : numbers) {
        if (SingleItemBegins(item, key)) {
            *slot = SingleItemNumber(item, key);
            return;
        }
    }
    if (item == L"直付二又:直付" || item == L"直付二又:二又") {
        f.branchType = item == L"直付二又:二又" ? 1 : 0;
        return;
    }
    if (item == L"髭有無:無" || item == L"髭有無:有") {
        f.whisker = item == L"髭有無:有" ? 1 : 0;
        return;
    }
    const std::pair<std::wstring_view, double*> later[] = {
        {L"HLE1:", &f.hle[0]}, {L"HLE2:", &f.hle[1]}, {L"HLE3:", &f.hle[2]},
        {L"ODIX:", &f.offset.x}, {L"ODIY:", &f.offset.y}, {L"ODIZ:", &f.offset.z},
    };
    if (SingleItemBegins(item, L"PTCG:")) {
        // Parsed as a real number and cut toward zero, so 1.9 is stored as 1.
        f.ptcg = static_cast<int>(SingleItemNumber(item, L"PTCG:"));
        return;
    }
    if (SingleItemBegins(item, L"HFLG:")) {
        f.hflg = static_cast<int>(SingleItemNumber(item, L"HFLG:"));
        return;
    }
    for (const auto& [key, slot] : later) {
        if (SingleItemBegins(item, key)) {
            *slot = SingleItemNumber(item, key);
            return;
        }
    }
    if (SingleItemBegins(item, L"複線PG:"))
        return;
    // The substr offsets are the key lengths, 5 for "VsNo:" and 6 for "ELBRL:", and must change
    // along with a key. Symbol length and elbow side stay in the fields here, whereas ReadItem
    // sends them to the engine.
    if (SingleItemBegins(item, L"VsNo:"))
        f.vsNo = host::WtoI(item.substr(5).c_str());
    else if (SingleItemBegins(item, L"REVE:"))
        f.reversed = host::WtoI(item.substr(5).c_str());
    else if (SingleItemBegins(item, L"ARML:"))
        f.symbolLength = std::trunc(SingleItemNumber(item, L"ARML:"));
    else if (SingleItemBegins(item, L"ELBRL:"))
        f.elbowSide = host::WtoI(item.substr(6).c_str());
}

}  // namespace

void DuctParts_ParseSingleLinePara(std::size_t count, const host::StringList& list,
                                   tarvo::duct::SingleLineParaFields& fields)
{
    // A count larger than the list is cut to its size, so the loop cannot run past the end.
    const std::size_t n = std::min(count, list.size());
    for (std::size_t i = 0; i < n; ++i)
        ReadSingleLineItem(list[i], fields);
}

int DuctParts_GetSinglePlacement(host::ObjectId entity)
{
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(entity, list))
        return 0;
    // The loop does not stop at a match, which is what makes the last item count. A list that
    // cannot be read gives the same 0 as one without the item.
    int value = 0;
    for (const std::wstring& item : list) {
        if (SingleItemBegins(item, L"単独配置:"))
            value = host::WtoI(item.substr(5).c_str());
    }
    return value;
}

int DuctParts_CountSinglePlacedAt(const host::Point3d& point, const host::ObjectIdList& ids,
                                  host::ObjectIdList* found)
{
    constexpr int kRiserSymbol = 5;
    // Cleared before ids is walked, so found must not be the same list as ids. An id that appears
    // twice in ids is counted and appended twice.
    if (found != nullptr)
        found->clear();
    int count = 0;
    for (const host::ObjectId id : ids) {
        // The kind is tested first, so the parameter list is read only for riser symbols.
        if (DuctCore_GetPartKindDetail(id) != kRiserSymbol || DuctParts_GetSinglePlacement(id) == 0)
            continue;
        host::Point3d at;
        // A symbol without a readable origin is skipped. The limit is exclusive and measured in
        // space: a riser 0.05 away counts, one exactly 0.1 away or straight above by more does
        // not.
        if (RootComn_GetOriginPoint(id, at) != 0 || at.DistanceTo(point) >= 0.1)
            continue;
        ++count;
        if (found != nullptr)
            found->push_back(id);
    }
    return count;
}

// There is a single base value, not a stack: a second save before the restore replaces the first.
void DuctCore_SaveDisplayScale()
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    route.BaseDisplayFactor = route.DisplayFactor;
}

double DuctCore_RestoreDisplayScale()
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    // The base is kept, so restoring again gives the same factor until the next save.
    route.DisplayFactor = route.BaseDisplayFactor;
    return route.DisplayFactor;
}

// The mark goes into the block definition, so other references to the same block show it too.
int DuctCore_DrawStandDuctOpening(host::Entity* reference, double angleDeg, double length,
                                  int shapeFlag)
{
    auto* ref = reference != nullptr ? host::Cast<host::BlockReference>(reference) : nullptr;
    if (ref == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(ref->BlockRecordId());
    if (!block)
        return -1;
    const double half = shapeFlag == 1 ? 50.0 : 40.0;
    // The block turns with the reference: the mark's own angle is taken from it.
    const double a = angleDeg * std::numbers::pi / 180.0 - ref->RotationRad();
    const double c = std::cos(a), s = std::sin(a);
    // Turns a point given along and across the bar by a. At 90 degrees, 200 along and -50 across
    // becomes (50, 200).
    auto corner = [&](double along, double across) {
        return host::Point2d(along * c - across * s, along * s + across * c);
    };
    auto bar = std::make_unique<host::Polyline>();
    (void)bar->AddVertexAt(0, corner(0.0, -half));
    (void)bar->AddVertexAt(1, corner(length, -half));
    (void)bar->AddVertexAt(2, corner(length, half));
    (void)bar->AddVertexAt(3, corner(0.0, half));
    (void)bar->SetClosed(true);
    (void)bar->SetLayer(reference->Layer());
    // The move hands the polyline to the block, so it must be complete by now. A failed append
    // also returns -1.
    return block->AppendEntity(std::move(bar)) ? 0 : -1;
}
