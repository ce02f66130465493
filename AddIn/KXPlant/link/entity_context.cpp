#include "AddIn/KXPlant/link/entity_context.h"

#include "AddIn/KXPlant/app/strings.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "AddIn/KXPlant/link/register_request.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace {

// The texts of the block's FM_SETUBI_NO, the equipment number first; nullopt when the record is
// missing or empty.
std::optional<host::StringList> EquipmentNumbersOf(host::ObjectId id)
{
    host::StringList numbers;
    if (!kxaddin::ReadXDataStrings(id, kxplant::kEquipmentNumberApp, numbers) || numbers.empty())
        return std::nullopt;
    return numbers;
}

void ClearPickFirst()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

}  // namespace

CFMEntityContext::CFMEntityContext() : m_menu(std::make_unique<host::Menu>())
{
    m_menu->AddSubMenu(L"設備管理").AddItem(kRegisterItem, L"設備台帳表示");
}

CFMEntityContext::~CFMEntityContext() = default;

host::Menu* CFMEntityContext::GetMenu()
{
    m_object = {};
    host::Document* doc = host::DocumentManager::Get().Current();
    const host::ObjectIdList picked = doc != nullptr ? doc->PickFirst() : host::ObjectIdList{};
    if (picked.size() != 1)
        return nullptr;
    m_object = picked.front();
    return EquipmentNumbersOf(m_object) ? m_menu.get() : nullptr;
}

void CFMEntityContext::OnCommand(unsigned id)
{
    if (!m_object.IsNull() && id == kRegisterItem) {
        if (const auto numbers = EquipmentNumbersOf(m_object)) {
            const std::int32_t number = host::WtoI(numbers->front());
            if (number > 0)
                (void)kxplant::RequestRegister(number);
        }
        ClearPickFirst();
    } else if (!m_object.IsNull()) {
        ClearPickFirst();
    }
    m_object = {};
    host::Print(L"\n");
}

namespace kxplant {

bool RequestRegister(std::int32_t equipmentNumber)
{
    const host::WindowHandle manager = host::FindTopWindow(kAssetManagerClass, L"");
    if (manager.IsNull()) {
        ShowError(kNoAssetManager);
        return false;
    }
    const auto record = RegisterRequest(equipmentNumber);
    host::CopyDataRecord data{0, static_cast<std::uint32_t>(record.size()), record.data()};
    if (host::Send(manager, host::msg::kCopyData, 0, reinterpret_cast<host::LParam>(&data)) == 0) {
        ShowError(kAssetManagerFailed);
        return false;
    }
    return true;
}

}  // namespace kxplant
