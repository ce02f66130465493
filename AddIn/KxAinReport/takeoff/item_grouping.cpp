#include "AddIn/KxAinReport/takeoff/item_grouping.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"

#include <string>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace item_grouping_local {

constexpr wchar_t kOtherKey[] = L"Z99";
constexpr wchar_t kMissingForZolm[] = L"-";  // the value of levels 1, 2 and 4 with ZOLM
constexpr wchar_t kAreaGroupKey[] = L"1";    // every area group's key; areas match by title

// The discipline groups below every area group, in this order.
struct Discipline {
    const wchar_t* key;
    unsigned titleId;
};
constexpr Discipline kDisciplines[] = {
    {L"E", res::kDisciplineElectric},
    {L"A", res::kDisciplineAir},
    {L"P", res::kDisciplinePlumbing},
    {kOtherKey, res::kOther},
};

struct GroupName {
    std::wstring key;
    std::wstring title;
};

using NextLevel = std::function<int(TakeOffGroup& group)>;

std::wstring Attribute(host::ObjectId entity, const wchar_t* attributeId)
{
    return CAttributeData().GetValueAttID(entity, attributeId);
}

// The key and title of a value through the parameter table; a value it does not name is logged
// and becomes "Z99"/"その他".
GroupName ParameterGroup(const wchar_t* attributeId, const std::wstring& value)
{
    std::wstring name;
    if (ParameterName(attributeId, value, name) == 0)
        return {value, name};
    (void)WriteErrorLog(LoadText(res::kNoParameterName), attributeId, value);
    return {kOtherKey, LoadText(res::kOther)};
}

void Append(TakeOffGroup*& list, TakeOffGroup* group)
{
    TakeOffGroup** link = &list;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = group;
}

// Goes on below the group of list that matches, or below a new group made by make, which is
// linked at the end of list only when next succeeded.
template <class Matches, class Make>
int PlaceInList(TakeOffGroup*& list, Matches matches, Make make, const NextLevel& next)
{
    for (TakeOffGroup* group = list; group != nullptr; group = group->next) {
        if (matches(*group))
            return next(*group);
    }
    TakeOffGroup* made = make();
    if (made == nullptr)
        return -1;
    const int result = next(*made);
    if (result == 0)
        Append(list, made);
    else
        FreeGroupList(made);
    return result;
}

TakeOffGroup* MakeGroup(const GroupName& name)
{
    TakeOffGroup* group = NewGroupNode();
    if (group != nullptr) {
        group->key = name.key;
        group->title = name.title;
    }
    return group;
}

int PlaceByKey(TakeOffGroup*& list, const GroupName& name, const NextLevel& next)
{
    return PlaceInList(
        list, [&](const TakeOffGroup& group) { return group.key == name.key; },
        [&] { return MakeGroup(name); }, next);
}

// A new area group with its four discipline groups.
TakeOffGroup* MakeAreaGroup(const std::wstring& area)
{
    TakeOffGroup* group = MakeGroup({kAreaGroupKey, area});
    if (group == nullptr)
        return nullptr;
    for (const Discipline& discipline : kDisciplines) {
        TakeOffGroup* child = MakeGroup({discipline.key, LoadText(discipline.titleId)});
        if (child == nullptr) {
            FreeGroupList(group);
            return nullptr;
        }
        Append(group->firstChild, child);
    }
    return group;
}

class EntityPlacement {
public:
    EntityPlacement(host::ObjectId entity, const CommonItemBuilder& items,
                    const CommonItemListBuilder* listItems = nullptr)
        : m_entity(entity), m_items(items), m_listItems(listItems),
          m_zolm(TakeOffWork().zolmOutput)
    {
    }

    int Place(TakeOffGroup*& root) const
    {
        return PlaceByKey(root, ParameterGroup(L"ST01", ZolmValue(L"ST01")),
                          [&](TakeOffGroup& g) { return Level2(g.firstChild); });
    }

private:
    std::wstring ZolmValue(const wchar_t* attributeId) const
    {
        return m_zolm ? std::wstring(kMissingForZolm) : Attribute(m_entity, attributeId);
    }

    int Level2(TakeOffGroup*& list) const
    {
        return PlaceByKey(list, ParameterGroup(L"ST02", ZolmValue(L"ST02")),
                          [&](TakeOffGroup& g) { return Level3(g.firstChild); });
    }

    int Level3(TakeOffGroup*& list) const
    {
        return PlaceByKey(list, ParameterGroup(L"S50A", Attribute(m_entity, L"S50A")),
                          [&](TakeOffGroup& g) { return AreaLevel(g.firstChild); });
    }

    // Areas are matched by their title, the S966 value.
    int AreaLevel(TakeOffGroup*& list) const
    {
        const std::wstring area = ZolmValue(L"S966");
        return PlaceInList(
            list, [&](const TakeOffGroup& group) { return group.title == area; },
            [&] { return MakeAreaGroup(area); },
            [&](TakeOffGroup& g) { return DisciplineLevel(g); });
    }

    // The discipline follows the first letter of S501; a value of another letter, or none, is
    // "Z99" from here on.
    int DisciplineLevel(TakeOffGroup& area) const
    {
        std::wstring work = Attribute(m_entity, L"S501");
        if (work.empty() || (work[0] != L'E' && work[0] != L'A' && work[0] != L'P'))
            work = kOtherKey;
        TakeOffGroup* discipline = area.firstChild;
        for (std::size_t i = 0; discipline != nullptr && i < std::size(kDisciplines);
             ++i, discipline = discipline->next) {
            if (!discipline->key.empty() && discipline->key[0] == work[0])
                return PlaceByKey(discipline->firstChild, ParameterGroup(L"S501", work),
                                  [&](TakeOffGroup& g) {
                                      return m_listItems != nullptr
                                                 ? (*m_listItems)(m_entity, g.firstChild)
                                                 : CommonItemLevel(g.firstChild);
                                  });
        }
        return -1;
    }

    // The member kind of S502 names the common item; a code the table lacks is "Z99"/"その他".
    int CommonItemLevel(TakeOffGroup*& list) const
    {
        const std::wstring code = Attribute(m_entity, L"S502");
        GroupName name{kOtherKey, LoadText(res::kOther)};
        std::wstring kind;
        if (MemberKindName(DefinitionRows(DefinitionTable::MemberKinds), code, kind) == 0)
            name = {code, kind};
        return PlaceByKey(list, name,
                          [&](TakeOffGroup& g) { return m_items ? m_items(m_entity, g) : -1; });
    }

    host::ObjectId m_entity;
    const CommonItemBuilder& m_items;
    const CommonItemListBuilder* m_listItems;
    bool m_zolm;
};

}  // namespace item_grouping_local

int PlaceEntity(host::ObjectId entity, TakeOffGroup*& root, const CommonItemBuilder& items)
{
    return item_grouping_local::EntityPlacement(entity, items).Place(root);
}

int PlaceEntityInCommonItems(host::ObjectId entity, TakeOffGroup*& root,
                             const CommonItemListBuilder& items)
{
    const CommonItemBuilder none;
    return item_grouping_local::EntityPlacement(entity, none, &items).Place(root);
}

}  // namespace kxreport
