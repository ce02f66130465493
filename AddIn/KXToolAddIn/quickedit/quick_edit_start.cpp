/*
 * Decides whether a click begins a quick edit and passes the request on to the command.
 * StartQuickEdit asks QuickEditKindAt for the kind, stores the request in the single slot behind
 * PendingQuickEdit and then sends the command, which empties that slot.
 */
#include "AddIn/KXToolAddIn/quickedit/quick_edit_start.h"

#include "hostutil/commands.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"

#include <array>

namespace kxtool {

// What was hit outranks the keys: a text on the size or height layer decides even with Ctrl or
// Shift held. The keys also need an entity under the click.
std::optional<EditKind> QuickEditKindAt(host::ObjectId piece, int routeKind,
                                        const host::Point3d& point, bool ctrl, bool shift)
{
    std::array<wchar_t, 260> name{};
    if (KxComn_GetIDByBlockName(piece, name.data()) != 0 ||
        !std::wstring_view(name.data()).starts_with(L"RT"))
        return std::nullopt;
    if (routeKind != kPipeRoute && routeKind != kDuctRoute)
        return std::nullopt;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return std::nullopt;
    // A PICKBOX that is zero or negative is replaced by 3.
    const int pickBox = host::GetVarInt(L"PICKBOX");
    const auto picked =
        host::NestedAt(doc->GetDatabase().CurrentSpaceId(), point, pickBox > 0 ? pickBox : 3);
    if (!picked)
        return std::nullopt;
    if (auto entity = host::OpenForRead<host::Entity>(picked->entity);
        entity && host::Cast<host::Text>(entity.get()) != nullptr) {
        if (host::EqualCaseless(entity->Layer(), KXANNOSIZE_LAYER))
            return EditKind::Size;
        if (host::EqualCaseless(entity->Layer(), KXANNOFL_LAYER))
            return EditKind::Height;
    }
    // With both keys held, Ctrl wins and the size is edited.
    if (ctrl)
        return EditKind::Size;
    if (shift)
        return EditKind::Height;
    return std::nullopt;
}

bool StartQuickEdit(host::ObjectId piece, int routeKind, const host::Point3d& point,
                    host::PointPx screen, bool ctrl, bool shift)
{
    const auto kind = QuickEditKindAt(piece, routeKind, point, ctrl, shift);
    if (!kind)
        return false;
    // Stored before the command is sent, because the command finds its request only here. A
    // request still waiting is overwritten.
    PendingQuickEdit() = QuickEditRequest{{*kind, routeKind, piece}, screen};
    (void)ApiComn_sendCommand(L"TOOL_EXT_EDIT", false, true, false);
    return true;
}

std::optional<QuickEditRequest>& PendingQuickEdit()
{
    // Created on first use and shared by all callers through the reference.
    static std::optional<QuickEditRequest> request;
    return request;
}

}  // namespace kxtool
