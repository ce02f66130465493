// The fitting parameter reader and the layer-and-colour change of a part.
#include "tarvo/duct/parts/fitting_para_parse.h"

#include "tarvo/duct/piece/piece_styles.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cwchar>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace {

using tarvo::duct::FittingParaFields;

// The value after key when item begins with key (compared with case).
bool ValueAfter(const std::wstring& item, std::wstring_view key, std::wstring_view& value)
{
    if (item.size() < key.size() || std::wstring_view(item).substr(0, key.size()) != key)
        return false;
    // The value is a view into item, valid only as long as that string lives unchanged. "W1:400"
    // with the key "W1:" gives "400", and an item equal to its key gives an empty value. Without a
    // match value is left untouched.
    value = std::wstring_view(item).substr(key.size());
    return true;
}

// The text is copied because wcstod needs a terminating null, which a view does not promise. Text
// after the number is ignored, so "12.5mm" gives 12.5, and text without a number gives 0.
double Number(std::wstring_view text)
{
    const std::wstring owned(text);
    return std::wcstod(owned.c_str(), nullptr);
}

// Reads decimal digits up to the first other character: "3.9" gives 3, and text without a number
// gives 0.
int Integer(std::wstring_view text)
{
    const std::wstring owned(text);
    return static_cast<int>(std::wcstol(owned.c_str(), nullptr, 10));
}

// One kind of fitting under its two names. Which of the two matches decides the shape flag.
struct PartName {
    const wchar_t* rectangular;
    const wchar_t* round;
    bool standDuct;
};

// Tested in this order; the route-joint names come after the M items.
constexpr PartName kPartNames[] = {
    {L"角ｴﾙﾎﾞｰ", L"丸ｴﾙﾎﾞｰ", false},       {L"角ﾁｰｽﾞ", L"丸ﾁｰｽﾞ", false},
    {L"角立ｴﾙﾎﾞｰ", L"丸立ｴﾙﾎﾞｰ", false},   {L"角立ﾁｰｽﾞ", L"丸立ﾁｰｽﾞ", false},
    {L"角立ﾀﾞｸﾄ", L"丸立ﾀﾞｸﾄ", true},      {L"角閉止板", L"丸閉止板", false},
    {L"角防虫金網", L"丸防虫金網", false}, {L"角S型", L"丸S型", false},
};

// The names are matched as beginnings, so an item may carry more text after the name. The shape
// flag is written on each match, while standDuct is only ever set to 1 and never cleared, so the
// caller has to start it at 0.
bool ReadPartName(const std::wstring& item, FittingParaFields& fields)
{
    std::wstring_view rest;
    for (const PartName& name : kPartNames) {
        const bool rectangular = ValueAfter(item, name.rectangular, rest);
        if (rectangular || ValueAfter(item, name.round, rest)) {
            fields.shapeFlag = rectangular ? 1 : 0;
            if (name.standDuct)
                fields.standDuct = 1;
            return true;
        }
    }
    return false;
}

// The count goes on past the capacity while the array is left alone, and ParseFittingParaWith cuts
// it back at the end. The 30th value goes to index 29; a 31st is not stored but raises the count
// to 31, which then becomes 30. Counting starts from the caller's valueCount, so a fresh record
// needs 0 there.
void Append(FittingParaFields& fields, double value)
{
    if (fields.valueCount < FittingParaFields::kValueCapacity)
        fields.values[fields.valueCount] = value;
    ++fields.valueCount;
}

// Tries the keys in turn and stops at the first match, whose position is also the index into
// named. That array must therefore have room for as many values as there are keys; null means the
// number goes into the values only.
bool ReadKeyed(const std::wstring& item, std::initializer_list<const wchar_t*> keys,
               FittingParaFields& fields, double* named, double extra = 0.0)
{
    std::wstring_view rest;
    int index = 0;
    for (const wchar_t* key : keys) {
        if (ValueAfter(item, key, rest)) {
            const double value = Number(rest);
            // The allowance goes only into the list of values. With an allowance of 50, "D1:200"
            // stores 250 in the values and 200 in the named diameter.
            Append(fields, value + extra);
            if (named != nullptr)
                named[index] = value;
            return true;
        }
        ++index;
    }
    return false;
}

// The silencing flexible duct of the three round-joint shapes is drawn 50 larger in diameter.
double DiameterAllowance(const FittingParaFields& fields)
{
    // Material and program code are taken as read so far, so the allowance applies only to
    // diameter items that come after both of them in the list.
    if (fields.material != 2)
        return 0.0;
    for (const wchar_t* code : {L"LJD421", L"LJD421X", L"LJD421Y"}) {
        // Equal length plus a caseless match of the beginning amounts to a caseless comparison of
        // the whole code, so "LJD421X" is not taken for "LJD421".
        if (fields.programCode.size() == std::wcslen(code) &&
            host::StartsWithCaseless(fields.programCode, code))
            return 50.0;
    }
    return 0.0;
}

// Keys the flexible-duct fittings' records have no field for.
bool IsFlexibleSkippedKey(const std::wstring& item)
{
    static constexpr const wchar_t* kSkipped[] = {L"r1:", L"r2:", L"r3:", L"r4:", L"z1:",
                                                  L"z2:", L"z3:", L"z4:", L"QW1:", L"QW2:",
                                                  L"QW3:", L"LS:", L"AS:"};
    std::wstring_view rest;
    return std::any_of(std::begin(kSkipped), std::end(kSkipped),
                       [&](const wchar_t* key) { return ValueAfter(item, key, rest); });
}

bool ReadSizeItem(const std::wstring& item, FittingParaFields& fields, bool flexible)
{
    // This test must come first: the tables below contain the same keys and would add their
    // numbers to the values, shifting the positions of those that follow.
    if (flexible && IsFlexibleSkippedKey(item))
        return false;
    // Width and height keys interleave (W1, H1, W2, ...): look each pair up in that order.
    static constexpr const wchar_t* kWidthHeight[] = {L"W1:", L"H1:", L"W2:", L"H2:",
                                                      L"W3:", L"H3:", L"W4:", L"H4:"};
    std::wstring_view rest;
    // Even positions are widths and odd ones heights, and half the position is the index: "H3:"
    // stands at 5 and goes to h[2].
    for (int i = 0; i < 8; ++i) {
        if (ValueAfter(item, kWidthHeight[i], rest)) {
            const double value = Number(rest);
            Append(fields, value);
            (i % 2 == 0 ? fields.w : fields.h)[static_cast<std::size_t>(i / 2)] = value;
            return true;
        }
    }
    // The chain stops at the first table that knows the key, so an item adds at most one value.
    // Positions in the values follow the order of the list, not of these tables. For flexible
    // fittings the Z and S numbers still enter the values but reach no named field.
    return ReadKeyed(item, {L"D1:", L"D2:", L"D3:", L"D4:"}, fields, fields.d.data(),
                     DiameterAllowance(fields)) ||
           ReadKeyed(item, {L"LL1:", L"LL2:", L"LL3:", L"LL4:", L"L1:", L"L2:", L"L3:", L"L4:",
                            L"l1:",  L"l2:",  L"l3:",  L"l4:",  L"R1:", L"R2:", L"R3:", L"R4:",
                            L"r1:",  L"r2:",  L"r3:",  L"r4:",  L"A1:", L"A2:", L"A3:", L"A4:"},
                     fields, nullptr) ||
           ReadKeyed(item, {L"Z1:", L"Z2:", L"Z3:", L"Z4:"}, fields,
                     flexible ? nullptr : fields.z.data()) ||
           ReadKeyed(item,
                     {L"z1:", L"z2:", L"z3:", L"z4:", L"-9:", L"F1:", L"F2:", L"F3:", L"F4:",
                      L"f1:", L"f2:", L"f3:", L"f4:"},
                     fields, nullptr) ||
           ReadKeyed(item, {L"S1:", L"S2:", L"S3:", L"S4:"}, fields,
                     flexible ? nullptr : fields.s.data()) ||
           ReadKeyed(item,
                     {L"SL1:", L"SL2:", L"B:", L"OR:", L"SC:", L"OR2:", L"Q:", L"OL:", L"OL1:",
                      L"OL2:", L"FLAG:", L"T1:"},
                     fields, nullptr) ||
           ReadKeyed(item, {L"QW1:", L"QW2:", L"QW3:"}, fields, fields.qw.data()) ||
           ReadKeyed(item, {L"LS:", L"AS:"}, fields, nullptr);
}

// These items take no place in the values. With flexible set, a "Hatch:" item is not claimed here
// and goes on to ReadSizeItem, which has no such key, so it is dropped.
bool ReadDescriptive(const std::wstring& item, FittingParaFields& fields, bool flexible)
{
    std::wstring_view rest;
    if (ValueAfter(item, L"複線PG:", rest))
        fields.programCode = std::wstring(rest);
    else if (ValueAfter(item, L"VsNo:", rest))
        fields.representation = Integer(rest);
    else if (ValueAfter(item, L"材質:", rest))
        fields.material = Integer(rest);
    else if (!flexible && ValueAfter(item, L"Hatch:", rest))
        fields.hatch = std::wstring(rest);
    else if (ValueAfter(item, L"複線角度:", rest))
        fields.doubleLineAngle = Number(rest);
    else if (ValueAfter(item, L"複線倍率:", rest))
        fields.doubleLineScale = Number(rest);
    else if (ValueAfter(item, L"REVE:", rest))
        fields.reversed = Integer(rest);
    else
        return false;
    return true;
}

// A colour of -1 and an empty layer mean "leave as it is". The results are ignored, so an entity
// that refuses a change does not stop the others.
void Restyle(host::Entity& entity, int colour, const std::wstring& layer)
{
    if (colour != -1)
        (void)entity.SetColorIndex(colour);
    if (!layer.empty())
        (void)entity.SetLayer(layer);
}

}  // namespace

namespace tarvo::duct {

void ParseFittingParaWith(std::size_t count, const host::StringList& list,
                          FittingParaFields& fields, bool flexible)
{
    std::wstring_view rest;
    // A count larger than the list is cut to its size, so the index stays in range.
    const std::size_t n = std::min(count, list.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::wstring& item = list[i];
        // The first reader that claims an item ends its turn. An item that no reader knows is
        // skipped without an error.
        if (ReadPartName(item, fields))
            continue;
        if (ReadKeyed(item, {L"M1:", L"M2:", L"M3:"}, fields, nullptr))
            continue;
        const bool rectangularJoint = ValueAfter(item, L"角経路接続", rest);
        if (rectangularJoint || ValueAfter(item, L"丸経路接続", rest)) {
            fields.shapeFlag = rectangularJoint ? 1 : 0;
            fields.routeJoint = 1;
            continue;
        }
        if (ReadDescriptive(item, fields, flexible))
            continue;
        (void)ReadSizeItem(item, fields, flexible);
    }
    fields.valueCount = std::min(fields.valueCount, FittingParaFields::kValueCapacity);
}

}  // namespace tarvo::duct

void DuctParts_ParseFittingPara(std::size_t count, const host::StringList& list,
                                FittingParaFields& fields)
{
    tarvo::duct::ParseFittingParaWith(count, list, fields, false);
}

int DuctParts_SetPartLayerColor(host::ObjectId part, int colour, const std::wstring& layer)
{
    // Kept outside the inner scope so that the reference is closed again before its block is
    // opened. If the block then cannot be opened, the reference has already been restyled although
    // -1 is returned.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        if (!reference)
            return -1;
        Restyle(*reference, colour, layer);
        blockId = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    // The ids are copied out and the block is closed before its entities are opened for write one
    // by one.
    const host::ObjectIdList members = block->EntityIds();
    block.Close();
    for (const host::ObjectId id : members) {
        // An entity that cannot be opened is passed over and does not change the result. The layer
        // is tested before Restyle, since Restyle may replace the very layer that decides.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || tarvo::duct::OnPartDataLayer(entity->Layer(), false))
            continue;
        // An empty layer makes Restyle change only the colour of entities on the kept layers.
        Restyle(*entity, colour,
                tarvo::duct::OnPartKeptLayer(entity->Layer()) ? std::wstring() : layer);
    }
    return 0;
}
