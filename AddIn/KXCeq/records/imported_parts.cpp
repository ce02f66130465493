/*
 * Looks up the symbol prefix of a fitting name, and reads parts and their links back from a
 * drawing database. Classification draws on two places: the link data on the entity itself gives
 * the route kind, while the element code behind the part type sits on the block definition.
 * Outputs are written only when a value is found, so callers must initialise them first. The group
 * collector appends to the caller's list, whereas the collector of linked entities returns a new
 * one.
 */
#include "AddIn/KXCeq/records/imported_parts.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <initializer_list>
#include <optional>

namespace kxceq {
namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";

struct NamedPrefix {
    int kind;
    std::initializer_list<const wchar_t*> names;
    const wchar_t* prefix;
};

// Names are compared whole and within one kind, so "45L" is not caught by the row for "L" and the
// order of rows has no effect while each name is listed once.
const NamedPrefix kFittingPrefixes[] = {
    {1, {L"L"}, L"RBL9"},
    {1, {L"45L", L"45LL"}, L"RBL4"},
    {1, {L"T"}, L"RBT9"},
    {1, {L"Y"}, L"RBT4"},
    {1, {L"S"}, L"RBRD"},
    {1, {L"X"}, L"RBC"},
    {2, {L"角ダクト片側分岐", L"角ダクト両側分岐", L"角ダクトT管（内R付）", L"丸ダクトT字管"}, L"RBT"},
    {2, {L"角ダクトヒョトコ"}, L"RBTH"},
    {2, {L"丸ダクト"}, L"RBTD"},
    {2, {L"角ダクト３方分岐"}, L"RBC"},
    {2, {L"角ダクト角丸変形", L"丸ダクト丸角変形"}, L"RBV"},
    {2,
     {L"角ダクトエルボ", L"丸ダクトエルボ", L"フレキシブルダクトエルボ", L"角ダクト角エルボ",
      L"ベーン付エルボ", L"角ダクト内直エルボ", L"角ダクト消音エルボ", L"丸ダクト消音エルボ",
      L"分割エルボ"},
     L"RBL"},
    {2, {L"角ダクトＳ形（水平）", L"角ダクトＳ形（垂直）"}, L"RBMS"},
    {2, {L"角ダクトホッパー", L"丸ダクトホッパー"}, L"RBHP"},
};

// Part types by the first characters of an element code, tried in this order (longer
// beginnings before the shorter ones they start with). A null type leaves the part type unset.
struct CodeBeginning {
    const wchar_t* beginning;
    std::optional<int> partType;
};

// The "RBL" row with no type is needed: "RBL5" stops there and stays unset, where without it the
// general "RB" rule would give 99.
const CodeBeginning kPartTypes[] = {
    {L"KK", 0},    {L"RT", 1},    {L"RB4", 13},  {L"RBC", 4},  {L"RBL-", 2}, {L"RBL9", 2},
    {L"RBL4", 99}, {L"RBL", {}},  {L"RBSL", 5},  {L"RBS", 6},  {L"RBTH", 7}, {L"RBTD", 8},
    {L"RBT", 3},   {L"RB9", 14},
};

// Case matters here, unlike in the lookup of fitting names.
std::optional<int> PartTypeOfCode(std::wstring_view code)
{
    for (const auto& entry : kPartTypes) {
        if (code.starts_with(entry.beginning))
            return entry.partType;
    }
    // Catches codes such as "RBV" that match no row; the bare "RB" gives no type.
    if (code.size() > 2 && code.starts_with(L"RB"))
        return 99;  // "RB" and any other character
    return std::nullopt;
}

std::wstring FirstField(const std::wstring& text)
{
    // Without a bar, find gives npos and substr then takes the whole text.
    return text.substr(0, text.find(L'|'));
}

}  // namespace

void FittingPrefixOfName(int kind, std::wstring_view name, std::wstring& prefix)
{
    if (kind != 1 && kind != 2)
        return;
    for (const auto& entry : kFittingPrefixes) {
        if (entry.kind != kind)
            continue;
        for (const wchar_t* listed : entry.names) {
            if (host::EqualCaseless(name, listed)) {
                prefix = entry.prefix;
                return;
            }
        }
    }
    prefix = L"RB";
}

bool ClassifyImportedPart(host::ObjectId id, int& routeKind, int& partType)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;
    // Missing link data is no failure: a block reference without it can still get its part type
    // below.
    if (const auto link = hostutil::XDataStrings(*entity, kLinkApp); link && !link->empty()) {
        const std::wstring kind = FirstField(link->front());
        // Returns before the block reference test, so an entity of another type can also be
        // equipment.
        if (kind == L"0") {
            routeKind = 0;
            partType = 0;
            return true;
        }
        // The length test keeps "12" from being read as kind 1.
        if (kind.size() == 1 && kind[0] >= L'1' && kind[0] <= L'6')
            routeKind = kind[0] - L'0';
    }
    const auto* reference = host::Cast<host::BlockReference>(entity.get());
    // The route kind may already have been written when this gives false.
    if (reference == nullptr)
        return false;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())) {
        const auto element = hostutil::XDataStrings(*block, kKxElementApp);
        if (element && !element->empty()) {
            if (const auto type = PartTypeOfCode(element->front()))
                partType = *type;
        }
    }
    // True says only that the entity is a block reference, not that a part type was found.
    return true;
}

host::ObjectIdList CollectLinkedEntities(const host::Database& db)
{
    host::ObjectIdList linked;
    auto modelSpace = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!modelSpace)
        return linked;
    // Visits the model space's own entities; linked ones nested inside block definitions are not
    // found.
    for (host::ObjectId id : modelSpace->EntityIds()) {
        if (hostutil::HasXData(id, kLinkApp))
            linked.push_back(id);
    }
    return linked;
}

bool CollectOwningGroups(host::ObjectId id, host::ObjectIdList& groups)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return false;
    for (host::ObjectId reactor : object->PersistentReactors()) {
        // Opening the reactor as a group is the type test: reactors of other classes are passed
        // over.
        if (host::OpenForRead<host::Group>(reactor))
            groups.push_back(reactor);
    }
    // Looks at the whole list, so ids from an earlier call also give true. Pass an empty list to
    // ask about this object alone.
    return !groups.empty();
}

}  // namespace kxceq
