// CAView: the attribute view of the docked attribute palette. It merges the KX_ATTR records of
// the picked entities attribute by attribute into one plain list, shows "*各種*" where they
// disagree, and writes the values back into every shown entity each time one is confirmed; when
// that moved the start height (S401) of entities that shared one, it queues KX_ATTREDIT_SEC3D.
// A new width or height (S121, S122) goes to the registered size rebuild, which redraws the part.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/att_view.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

class KXCOMN_API CAView : public kxcomn::AttributeListView {
public:
    // One attribute as merged from the shown entities: fields 0-6 of the first entity's element
    // (value "*各種*" when another entity differs) and the title as field 7.
    struct MergedRecord {
        bool inList = false;  // the ID was in the caller's ID list
        host::StringList fields;
    };

    CAView();
    ~CAView() override;

    // Set mode: the merged records of the entities, all in the one category 共通.
    void AddListView(host::ObjectIdList ids, const host::StringList* idList);
    // Single mode: as CAttView's, every displayed item under 共通 whatever idList holds.
    void AddListView(host::ObjectId entity, const host::StringList* idList);
    // The user confirmed a value: marks it modified when it differs from the shown record, then
    // writes back. Always 1.
    int OnSelChangeList();
    // Writes every item back into the shown entities (see the class comment).
    void OnUpdateAttributes();
    // The item's fourth field begins with "1".
    static bool IsUpdateEnable(const std::wstring& item);
    static std::wstring GetAttDetails(const std::wstring& item, int n);
    static bool GetAttIDCode(std::wstring& code, const kxcomn::StringListArray& parameters,
                             const std::wstring& id, const std::wstring& shownText);
    // 1 locked (after message 182), 0 not locked, -1 unreadable.
    int layerLockState(host::ObjectId entity) const;
    void SetValue(const std::wstring& id, const std::wstring& value);

    const std::vector<MergedRecord>& MergedRecords() const { return m_records; }
    host::ObjectId SingleId() const { return m_singleId; }
    bool SameHeight() const { return m_sameHeight; }
    // The start height remembered by every view of the class.
    static double RememberedHeight();
    static void SetRememberedHeight(double heightMm);

    kxcomn::AttributeTables& Tables() const override;
    host::LResult OnMessage(host::Message& m) override;

    host::ObjectIdList m_entityIds;  // the entities of set mode; read by KX_ATTREDIT_SEC3D
    static kxcomn::AttributeTables m_itemTables;

private:
    host::ObjectId m_singleId;
    bool m_sameHeight = true;
    std::vector<MergedRecord> m_records;
};

namespace kxcomn {
// The command id of CAView's write-back, and the command it queues after a height change.
inline constexpr int kUpdateAttributesCommand = 3010;
inline constexpr const wchar_t* kAttributeSectionCommand = L"KX_ATTREDIT_SEC3D";
}  // namespace kxcomn
