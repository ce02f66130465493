#include "AddIn/KXDrag3D/app/double_click_3d.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/blocks.h"
#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <cwchar>

namespace kxdrag3d {

namespace {

// Route kinds whose 3D blocks continue a route: none, pipes, ducts and racks.
bool ContinuesRoute(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 4;
}

host::ObjectId SourceOf3dBlock(std::wstring_view blockName)
{
    const auto handle = host::Handle::FromText(blockName.substr(std::wcslen(k3dBlockPrefix)));
    const host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// Asks to switch to the world coordinate system; true when the user coordinate system is on
// (nothing may be stored then, whatever the answer).
bool RefusedForUcs()
{
    if (host::GetVarInt(L"WORLDUCS") != 0)
        return false;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
    if (host::ShowMessageBox({}, kUcsQuestion, L"", host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) == host::kIdYes)
        (void)ApiComn_sendCommand(L"ucs w", false, false, false);
    return true;
}

void TakeSourceHeight(host::ObjectId source)
{
    CAttributeData attributes;
    const std::wstring text = attributes.GetValueAttID(source, L"S401");
    if (text.empty())
        return;
    const double height = std::wcstod(text.c_str(), nullptr);
    if (height != host::GetVarReal(L"ELEVATION"))
        (void)host::SetVarReal(L"ELEVATION", height);
}

}  // namespace

void StartDoubleClickEdit(CKxDrag3D& companion, const host::Entity& entity,
                          const host::Point3d& picked)
{
    if (!companion.Option().On())
        return;
    const host::ObjectId id = entity.Id();
    wchar_t name[512] = {};
    const bool isBlock =
        ApiComn_GetEntityByBlockName(const_cast<host::Entity*>(&entity), name) == 0;
    const std::wstring_view blockName = isBlock ? std::wstring_view(name) : std::wstring_view();
    if (blockName.starts_with(k3dBlockPrefix)) {
        const host::ObjectId source = SourceOf3dBlock(blockName);
        if (source.IsNull() || !hostutil::HasXData(source, kxcomn::kLinkApp))
            return;
        int kind = -1;
        (void)RootComn_GetBlockRootKind(source, kind);
        if (!ContinuesRoute(kind) || RefusedForUcs())
            return;
        TakeSourceHeight(source);
        companion.DoubleClick() = DoubleClickRecord{picked, id, source};
        return;
    }
    if (hostutil::HasXData(id, kxcomn::kLinkApp))
        companion.DoubleClick() = DoubleClickRecord{picked, {}, id};
}

}  // namespace kxdrag3d
