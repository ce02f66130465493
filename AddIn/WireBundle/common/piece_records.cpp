/*
 * Moves wire bundles between the drawing and the list functions of wire_items. A write reads the
 * whole KX_ATTR list, edits that copy and stores it back in one call; a read stops at the copy.
 * Messages depend on the build, while the return value tells both builds the same.
 */
#include "AddIn/WireBundle/common/piece_records.h"

#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_texts.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"

namespace wirebundle {

std::wstring GetLinetypeName(host::ObjectId piece)
{
    auto entity = host::OpenForRead<host::Entity>(piece);
    return entity ? entity->Linetype() : std::wstring();
}

bool WriteWiresToPiece(BuildKind build, host::ObjectId piece, const std::vector<Wire>& wires)
{
    host::StringList items = AttributeItemsOf(piece);
    if (items.empty()) {
        if (build == BuildKind::Customer)
            host::PrintF(L"%s複数配線属性が設定取得出来ません。",
                         std::wstring(BuildTraitsOf(build).errorPrefix));
        return false;
    }
    // Only the copy changes here, so a failure in the store below returns with the colour not yet
    // restored. With no wires the list is stored back unchanged and the call still succeeds.
    const BundleWrite written = WriteBundle(build, wires, GetLinetypeName(piece), items);
    if (written.panelMissing && build == BuildKind::General)
        host::PrintF(L"%s", WireText(build, text::kPanelMissing));
    if (ApiComn_appendAttributesArray(piece, kxcomn::kAttributeApp, &items, true) != 0) {
        if (build == BuildKind::Customer)
            host::PrintF(L"%s複数配線属性が設定出来ません。",
                         std::wstring(BuildTraitsOf(build).errorPrefix));
        return false;
    }
    RestorePieceColor(piece);
    return true;
}

std::vector<Wire> ReadWiresOfPiece(BuildKind build, host::ObjectId piece)
{
    const host::StringList items = AttributeItemsOf(piece);
    if (items.empty())
        return {};
    // Tests that the item exists, not that it holds a text: an empty S3B9 gives no message, and
    // the wires are returned either way.
    if (build == BuildKind::General && !FindItem(items, kPanelId))
        host::PrintF(L"%s", WireText(build, text::kPanelMissing));
    return ReadBundle(items);
}

}  // namespace wirebundle
