// Route parts highlighted with their 3D blocks.
#include "tarvo/routeedit/edit/route_highlight.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"

#include <string>

namespace {

constexpr wchar_t kRoute3dBlockPrefix[] = L"_KX_3D";

// The only reference of the part's 3D block; null when 3D routes are off, the block is missing
// or it has none or several references.
host::ObjectId Route3dReferenceOf(host::ObjectId part)
{
    const host::Database* db = part.GetDatabase();
    if (db == nullptr)
        return host::ObjectId{};
    auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return host::ObjectId{};
    // A prefix test, so a longer value that begins with "ON" also switches the lookup on. It
    // stands before the name lookup, which is skipped when 3D routes are off.
    if (!tarvo::ReadSetting(L"ｵﾌﾟｼｮﾝ", L"ROUTE3D").starts_with(L"ON"))
        return host::ObjectId{};
    // The handle follows the prefix directly: a part with handle "2F1" looks for the block
    // "_KX_3D2F1".
    const auto block =
        blocks->GetId(std::wstring(kRoute3dBlockPrefix) + KxceComn_GetHandleStringById(part));
    if (!block)
        return host::ObjectId{};
    auto record = db->OpenForRead<host::BlockRecord>(*block);
    if (!record)
        return host::ObjectId{};
    const host::ObjectIdList references = record->BlockReferenceIds();
    // With two references nothing here tells which one belongs to the part, so neither is taken
    // and only the part itself is redrawn.
    return references.size() == 1 ? references.front() : host::ObjectId{};
}

void RedrawWith3d(host::ObjectId part, host::RedrawMode mode)
{
    // The reference is looked up afresh on each call and not remembered from highlighting. The
    // setting, the block and its reference count have to be unchanged between the two calls for
    // the 3D reference to be unhighlighted too.
    const host::ObjectId view3d = Route3dReferenceOf(part);
    (void)host::Redraw(part, static_cast<int>(mode));
    if (!view3d.IsNull())
        (void)host::Redraw(view3d, static_cast<int>(mode));
}

}  // namespace

void RouteEdit_HighlightPart(host::ObjectId part)
{
    RedrawWith3d(part, host::RedrawMode::Highlight);
}

void RouteEdit_UnhighlightPart(host::ObjectId part)
{
    RedrawWith3d(part, host::RedrawMode::Unhighlight);
}

void RouteEdit_HighlightParts(const host::ObjectIdList& parts)
{
    for (host::ObjectId part : parts)
        RouteEdit_HighlightPart(part);
}

void RouteEdit_UnhighlightParts(const host::ObjectIdList& parts)
{
    for (host::ObjectId part : parts)
        RouteEdit_UnhighlightPart(part);
}
