// The two reactors that keep copied equipment from carrying the database link of the equipment it
// was copied from: the database reactor collects linked equipment as it is appended, and the
// editor reactor strips the link records from what a copying command appended.
#pragma once

#include "host/db/ids.h"
#include "host/db/reactors.h"
#include "host/editor/editor_reactors.h"

#include <string>
#include <vector>

class CFMEditorReactor : public host::EditorReactor {
public:
    CFMEditorReactor();
    ~CFMEditorReactor() override;
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;

    // Linked equipment appended since the last command started.
    void AddAppendedEquipment(host::ObjectId id) { m_appendedEquipment.push_back(id); }

private:
    void StripCopies(std::wstring_view globalName);

    std::vector<std::wstring> m_watchedCommands;
    host::ObjectIdList m_appendedEquipment;
};

class CFMDatabaseReactor : public host::DatabaseReactor {
public:
    ~CFMDatabaseReactor() override;
    void OnObjectAppended(const host::Database& db, const host::DbObject& object) override;
};

namespace kxplant {
// Whether the object is equipment or a library part: its KX_LINK's first text starts with "0".
bool IsLinkableEquipment(const host::DbObject& object);
}  // namespace kxplant
