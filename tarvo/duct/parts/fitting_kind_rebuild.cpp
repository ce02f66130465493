// The single-line rebuild's list reading and the choice of the engine routine.
#include "tarvo/duct/parts/fitting_kind_rebuild.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/params/symbol_values.h"

#include "host/base/numbers.h"

#include <array>
#include <string_view>
#include <utility>

namespace tarvo::duct {
namespace {

// Turns the text items of a fitting's parameter list into a plan for one single-line redraw.
// ReadSingleLineItems tests each text against fixed keys and fills SingleLineItems;
// PlanSingleLineCall then picks the routine from the kind and adjusts the values that go with it,
// but draws nothing itself. Reading has a side effect, because symbol length and elbow side go
// straight into the duct engine instead of the items. The switch list and the engine hints live in
// one shared state object, and planning consults the switch list, so the same items can give a
// different routine while a switch is running.
struct KindRebuildValues {
    host::ObjectIdList switchList;
    SingleLineHints hints;
};

// The state is built on first use and the same object is returned from then on, so references
// handed out by the accessors below stay valid across a reset; only the contents change.
KindRebuildValues& KindRebuildValuesOf()
{
    static KindRebuildValues state;
    return state;
}

// An item shorter than the key compares unequal, so short or empty texts are simply no match.
bool ItemBeginsWith(const std::wstring& item, std::wstring_view key)
{
    return item.compare(0, key.size(), key) == 0;
}

// Call only after the key has matched: substr throws when the item is shorter than the key.
double ItemNumber(const std::wstring& item, std::wstring_view key)
{
    return host::WtoF(item.substr(key.size()).c_str());
}

int ItemInteger(const std::wstring& item, std::wstring_view key)
{
    return host::WtoI(item.substr(key.size()).c_str());
}

// Part names with their shape flag.
constexpr std::array<std::pair<std::wstring_view, int>, 24> kPartNames = {{
    {L"角ｴﾙﾎﾞｰ", 1}, {L"角立ｴﾙﾎﾞｰ", 1}, {L"角ﾁｰｽﾞ", 1}, {L"角立ﾁｰｽﾞ", 1},
    {L"角ｸﾛｽ", 1}, {L"角ﾎｯﾊﾟｰ", 1}, {L"丸角変換", 1}, {L"角立ﾀﾞｸﾄ", 1},
    {L"角45ｴﾙﾎﾞｰ", 1}, {L"角45ﾁｰｽﾞ", 1}, {L"角S型", 1}, {L"角経路接続", 1},
    {L"丸ｴﾙﾎﾞｰ", 0}, {L"丸立ｴﾙﾎﾞｰ", 0}, {L"丸ﾁｰｽﾞ", 0}, {L"丸立ﾁｰｽﾞ", 0},
    {L"丸ｸﾛｽ", 0}, {L"丸ﾎｯﾊﾟｰ", 0}, {L"角丸変換", 0}, {L"丸立ﾀﾞｸﾄ", 0},
    {L"丸45ｴﾙﾎﾞｰ", 0}, {L"丸45ﾁｰｽﾞ", 0}, {L"丸S型", 0}, {L"丸経路接続", 0},
}};

constexpr std::array<std::pair<std::wstring_view, SingleLineKind>, 13> kKinds = {{
    {L"単線PG:RtToRtParts", SingleLineKind::RouteJoint},
    {L"単線PG:Elbow", SingleLineKind::Elbow},
    {L"単線PG:SUElbow", SingleLineKind::InclineUpElbow},
    {L"単線PG:SDElbow", SingleLineKind::InclineDownElbow},
    {L"単線PG:Cheese", SingleLineKind::Cheese},
    {L"単線PG:SUCheese", SingleLineKind::RiserUpTee},
    {L"単線PG:SDCheese", SingleLineKind::RiserDownTee},
    {L"単線PG:Cross", SingleLineKind::Cross},
    {L"単線PG:Hopper", SingleLineKind::Hopper},
    {L"単線PG:SquareCircle", SingleLineKind::SquareCircle},
    {L"単線PG:StandDuct", SingleLineKind::StandDuct},
    {L"単線PG:S4Elbow", SingleLineKind::Elbow45},
    {L"単線PG:S4Cheese", SingleLineKind::Tee45},
}};

// The flag comes from the table, not from the first character: "丸角変換" gives 1 and "角丸変換" gives 0.
// An unlisted name leaves the flag alone and lets the item go on to the other keys.
bool ReadName(const std::wstring& item, SingleLineItems& items)
{
    for (const auto& [name, flag] : kPartNames) {
        if (ItemBeginsWith(item, name)) {
            items.shapeFlag = flag;
            return true;
        }
    }
    return false;
}

// An unknown text after "単線PG:" still counts as read, so it is consumed without changing the kind
// an earlier item may have set.
bool ReadKind(const std::wstring& item, SingleLineItems& items)
{
    for (const auto& [key, kind] : kKinds) {
        // A kind key is a whole text: "単線PG:Elbow" must not take "単線PG:ElbowX".
        if (item == key) {
            items.kind = kind;
            return true;
        }
    }
    return ItemBeginsWith(item, L"単線PG:");
}

// A numeric item among keys into its slot; true when one matched.
template <std::size_t N>
bool ReadNumbered(const std::wstring& item, const std::array<std::wstring_view, N>& keys,
                  double* slots)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (ItemBeginsWith(item, keys[i])) {
            slots[i] = ItemNumber(item, keys[i]);
            return true;
        }
    }
    return false;
}

// The first matching key ends the work on an item, and an item without a match is ignored. That is
// also how the engine-specific keys drop out: with flexible set, "単線空角度:" matches nothing and
// openingAngle keeps its -1.
void ReadItem(const std::wstring& item, SingleLineItems& items, bool flexible)
{
    static constexpr std::array<std::wstring_view, 4> kArms = {L"ARM1:", L"ARM2:", L"ARM3:",
                                                               L"ARM4:"};
    static constexpr std::array<std::wstring_view, 3> kHle = {L"HLE1:", L"HLE2:", L"HLE3:"};
    static constexpr std::array<std::wstring_view, 6> kSizes = {L"W1:", L"H1:", L"D1:",
                                                                L"W2:", L"H2:", L"D2:"};
    if (ReadName(item, items) || ReadKind(item, items))
        return;
    if (ItemBeginsWith(item, L"単線角度:"))
        items.singleLineAngle = ItemNumber(item, L"単線角度:");
    else if (!flexible && ItemBeginsWith(item, L"単線空角度:"))
        items.openingAngle = ItemNumber(item, L"単線空角度:");
    else if (ItemBeginsWith(item, L"単線倍率:"))
        items.singleLineScale = ItemNumber(item, L"単線倍率:");
    else if (item == L"直付二又:直付")
        items.branchType = 0;
    else if (item == L"直付二又:二又")
        items.branchType = 1;
    else if (!flexible && ItemBeginsWith(item, L"単線形状:")) {
        // Only shapes from 2 up replace the branch type. "単線形状:3" stores 3, while "単線形状:1" leaves
        // what "直付二又:" set; a "直付二又:" item later in the list overwrites the 3 again.
        const int shape = ItemInteger(item, L"単線形状:");
        if (shape >= 2)
            items.branchType = shape;
    } else if (item == L"髭有無:無")
        items.whisker = 0;
    else if (item == L"髭有無:有")
        items.whisker = 1;
    else if (ItemBeginsWith(item, L"単独配置:"))
        items.singlePlacement = ItemInteger(item, L"単独配置:");
    else if (item == L"CONV:1")
        items.conversion = 1;
    else if (item == L"CONV:0")
        items.conversion = 0;
    else if (ReadNumbered(item, kArms, items.arm))
        return;
    else if (ItemBeginsWith(item, L"PTCG:"))
        items.ptcg = ItemInteger(item, L"PTCG:");
    else if (ItemBeginsWith(item, L"HFLG:"))
        items.hflg = ItemInteger(item, L"HFLG:");
    else if (ReadNumbered(item, kHle, items.hle))
        return;
    else if (ItemBeginsWith(item, L"ODIX:"))
        items.offset.x = ItemNumber(item, L"ODIX:");
    else if (ItemBeginsWith(item, L"ODIY:"))
        items.offset.y = ItemNumber(item, L"ODIY:");
    else if (ItemBeginsWith(item, L"ODIZ:"))
        items.offset.z = ItemNumber(item, L"ODIZ:");
    else if (ItemBeginsWith(item, L"UPDOWN:"))
        items.upDown = ItemInteger(item, L"UPDOWN:");
    else if (ItemBeginsWith(item, L"SWHTYPE:"))
        items.swingType = ItemInteger(item, L"SWHTYPE:");
    else if (ItemBeginsWith(item, L"SWINGNO:"))
        items.swingNo = ItemInteger(item, L"SWINGNO:");
    else if (ItemBeginsWith(item, L"S1:") || ItemBeginsWith(item, L"S4:"))
        return;
    else if (ItemBeginsWith(item, L"S2:"))
        items.s2 = ItemNumber(item, L"S2:");
    else if (ItemBeginsWith(item, L"S3:"))
        items.s3 = ItemNumber(item, L"S3:");
    else if (ItemBeginsWith(item, L"複線PG:"))
        items.doubleLineCode = item.substr(std::wstring_view(L"複線PG:").size());
    else if (ItemBeginsWith(item, L"VsNo:"))
        items.vsNo = ItemInteger(item, L"VsNo:");
    else if (ItemBeginsWith(item, L"複線角度:"))
        items.doubleLineAngle = ItemNumber(item, L"複線角度:");
    else if (double sizes[6] = {items.w1, items.h1, items.d1, items.w2, items.h2, items.d2};
             ReadNumbered(item, kSizes, sizes)) {
        // The array started as a copy of the six current sizes and one slot was replaced, so
        // writing all of it back is harmless: "W2:600" changes w2 and returns the other five as
        // they were.
        items.w1 = sizes[0];
        items.h1 = sizes[1];
        items.d1 = sizes[2];
        items.w2 = sizes[3];
        items.h2 = sizes[4];
        items.d2 = sizes[5];
    } else if (ItemBeginsWith(item, L"REVE:"))
        items.reversed = ItemInteger(item, L"REVE:");
    else if (ItemBeginsWith(item, L"ARML:"))
        DuctCore_SetSymbolLength(ItemNumber(item, L"ARML:"));
    else if (flexible && ItemBeginsWith(item, L"R2:"))
        items.bendRadius = ItemNumber(item, L"R2:");
    else if (!flexible && ItemBeginsWith(item, L"ELBRL:"))
        DuctCore_SetElbowSide(ItemInteger(item, L"ELBRL:"));
}

// Outside a switch the list is empty and the answer is false without touching the drawing.
// Otherwise one match is enough, so no result list is requested.
bool RiserStandsAt(const host::Point3d& at, bool flexible)
{
    const host::ObjectIdList& list = KindRebuildValuesOf().switchList;
    if (list.empty())
        return false;
    return (flexible ? KDuctParts_CountSinglePlacedAt(at, list, nullptr)
                     : DuctParts_CountSinglePlacedAt(at, list, nullptr)) > 0;
}

// Runs after the call has taken PTCG from the list, and overrides it for some codes. S3 reaches
// the call only for types 1 and 2, as value B or value A depending on the code.
void ApplyTeeRule(const SingleLineItems& items, SingleLineCall& call)
{
    const std::wstring& code = items.doubleLineCode;
    const bool typeOneOrTwo = items.vsNo == 1 || items.vsNo == 2;
    if (IsCodeIn(code, {L"LJD140", L"LJD14A"})) {
        if (typeOneOrTwo) {
            // For these codes the type decides: type 1 gives 1 and type 2 gives 0, whatever PTCG
            // the list held. Other types keep the list's value.
            call.ptcg = items.vsNo == 1 ? 1 : 0;
            call.teeValueB = items.s3;
        }
        // Set for every type of these codes, not just 1 and 2.
        call.teeMainAngleHint = true;
    } else if (IsCodeIn(code, {L"LJD150"})) {
        if (typeOneOrTwo)
            call.teeValueA = items.s3;
        // Fixed at 2 for each type of this code; LJD151 below differs in keeping the list's PTCG.
        call.ptcg = 2;
    } else if (IsCodeIn(code, {L"LJD151"})) {
        if (typeOneOrTwo)
            call.teeValueA = items.s3;
    }
}

}  // namespace

// The items are not cleared first, so a key missing from the list keeps the caller's value; pass a
// fresh SingleLineItems to get the defaults. When a plain value item occurs twice, the later one
// wins.
void ReadSingleLineItems(const host::StringList& list, SingleLineItems& items, bool flexible)
{
    for (const std::wstring& item : list)
        ReadItem(item, items, flexible);
}

SingleLineCall PlanSingleLineCall(const SingleLineItems& items, const host::Point3d& at,
                                  bool flexible)
{
    SingleLineCall call;
    // General values first; the cases below overwrite them where a kind has its own rule, so these
    // lines must stay ahead of the switch.
    call.ptcg = items.ptcg;
    call.inclineAngle = items.arm[0];
    call.hle2 = items.hle[1];
    using K = SingleLineKind;
    using R = SingleLineRoutine;
    switch (items.kind) {
    case K::None: call.routine = R::None; break;
    case K::Elbow: call.routine = R::Elbow; break;
    case K::InclineUpElbow:
        // A riser standing at the point turns the plain rising elbow into the inclined one, which
        // is drawn along ARM1 as set above.
        call.routine = RiserStandsAt(at, flexible) ? R::InclineElbowRising : R::RiserUpElbow;
        break;
    case K::InclineDownElbow:
        call.routine = RiserStandsAt(at, flexible) ? R::InclineElbowFalling : R::RiserDownElbow;
        break;
    case K::Cheese:
        call.routine = R::Tee;
        ApplyTeeRule(items, call);
        break;
    case K::RiserUpTee: call.routine = R::RiserUpTee; break;
    case K::RiserDownTee: {
        // Type 3, or 0 when the list has no "VsNo:", is not drawn as a riser tee. With ARM1 0 and
        // ARM2 90 it becomes the falling inclined elbow at 90, or the flexible engine's falling
        // tee at 90.
        const int v = items.vsNo;
        const bool tee = v == 1 || v == 2 || v == 5 || v == 6;
        call.routine = tee ? R::RiserDownTee : flexible ? R::FallingTee : R::InclineElbowFalling;
        if (!tee)
            call.inclineAngle = items.arm[1];
        break;
    }
    case K::Cross: call.routine = R::Cross; break;
    case K::Hopper:
        call.routine = R::Hopper;
        // With HFLG 4, HLE2 300 and scale 1.5 the call gets 200. A scale of exactly 0 skips the
        // division, and HLE2 is passed on as read.
        if ((items.hflg == 4 || items.hflg == 5) && items.singleLineScale != 0.0)
            call.hle2 = items.hle[1] / items.singleLineScale;
        break;
    case K::SquareCircle: call.routine = R::SquareCircle; break;
    case K::StandDuct: call.routine = R::StandDuct; break;
    case K::Elbow45: call.routine = R::Elbow45; break;
    case K::Tee45: call.routine = R::Tee45; break;
    case K::RouteJoint: call.routine = R::RouteJoint; break;
    }
    return call;
}

// Hands out the live list, not a copy: what a caller adds changes the elbow choice in
// PlanSingleLineCall until it is removed or the state is reset.
host::ObjectIdList& PartSwitchList()
{
    return KindRebuildValuesOf().switchList;
}

SingleLineHints& SingleLineEngineHints()
{
    return KindRebuildValuesOf().hints;
}

// Replaces list and hints together, so neither survives from an earlier run.
void ResetFittingKindRebuild()
{
    KindRebuildValuesOf() = KindRebuildValues{};
}

}  // namespace tarvo::duct
