#include "AddIn/KXPlant/app/copy_reactors.h"

#include "AddIn/KXPlant/app/plant_state.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata_core.h"

#include "host/db/object.h"
#include "host/db/open.h"

#include <algorithm>

CFMEditorReactor::CFMEditorReactor()
    : m_watchedCommands{L"COPY", L"PASTECLIP", L"DROPGEOM", L"ARRAY", L"MIRROR"}
{
    m_appendedEquipment.reserve(8);
}

CFMEditorReactor::~CFMEditorReactor() = default;

void CFMEditorReactor::OnCommandWillStart(std::wstring_view /*globalName*/)
{
    m_appendedEquipment.clear();
}

void CFMEditorReactor::OnCommandEnded(std::wstring_view globalName)
{
    StripCopies(globalName);
}

void CFMEditorReactor::OnCommandCancelled(std::wstring_view globalName)
{
    StripCopies(globalName);
}

void CFMEditorReactor::StripCopies(std::wstring_view globalName)
{
    // The command name is compared exactly, as the host reports it.
    if (std::find(m_watchedCommands.begin(), m_watchedCommands.end(), globalName) ==
        m_watchedCommands.end())
        return;
    for (const host::ObjectId id : m_appendedEquipment) {
        const bool linkable = [id] {
            auto object = host::OpenForRead(id);
            return object && kxplant::IsLinkableEquipment(*object);
        }();
        if (!linkable)
            continue;
        (void)kxaddin::WriteXDataStrings(id, {}, kxplant::kEquipmentNumberApp);
        (void)kxaddin::WriteXDataStrings(id, {}, kxplant::kComponentNumbersApp);
    }
    m_appendedEquipment.clear();
}

CFMDatabaseReactor::~CFMDatabaseReactor() = default;

void CFMDatabaseReactor::OnObjectAppended(const host::Database& /*db*/,
                                          const host::DbObject& object)
{
    if (object.Id().IsNull() || !kxplant::IsLinkableEquipment(object))
        return;
    const auto number = hostutil::XDataStrings(object, kxplant::kEquipmentNumberApp);
    if (!number || number->empty())
        return;
    if (CFMEditorReactor* editor = kxplant::PlantState().editorReactor.get())
        editor->AddAppendedEquipment(object.Id());
}

namespace kxplant {

bool IsLinkableEquipment(const host::DbObject& object)
{
    const auto link = hostutil::XDataStrings(object, kLinkApp);
    return link && !link->empty() && !link->front().empty() && link->front().front() == L'0';
}

}  // namespace kxplant
