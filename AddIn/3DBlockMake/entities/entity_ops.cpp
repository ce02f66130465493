/*
 * Wraps the drawing operations used by block building and connection points: writing extended
 * data, labelling points, picking, scanning, erasing and testing layer locks. The functions work
 * on object ids and open each object just for the moment they need it. None of them keeps state
 * between calls. Results go back as ids, positions or status codes, and the layer lock test also
 * shows a message box.
 */
#include "AddIn/3DBlockMake/entities/entity_ops.h"

#include "AddIn/3DBlockMake/app/block_texts.h"
#include "hostutil/selection_scanner.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_lock.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace block3d {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";

// The message is posted, not sent, so this returns before the window has handled it. Without a
// current document or a view nothing happens.
void ActivateDrawingWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

}  // namespace

void WriteEquipmentLink(host::ObjectId entity)
{
    const host::StringList link = {kEquipmentLink};
    (void)ApiComn_appendAttributesArray(entity, kLinkApp, &link, true);
}

void WriteMasterAttributes(host::ObjectId entity, const std::wstring& masterCsv)
{
    // The reader is emptied and given its scale and height before the CSV is read; the table it
    // fills is then turned into record lists.
    CAttributeData attributes;
    attributes.FreeData(0);
    attributes.m_dScale = 1.0;
    attributes.m_dHeight = 1.0;
    (void)attributes.ReadData2(masterCsv, 0);
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    // Just the first list is used, and an empty or null one writes nothing. The lists are released
    // after the append, which still reads from the first of them.
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty())
        (void)ApiComn_appendAttributesArray(entity, kxcomn::kAttributeApp, lists.front(), true);
    KxComn_RemoveAllFree(lists);
}

host::ObjectIdList DrawPointNumbers(const std::vector<host::Point3d>& points)
{
    host::ObjectIdList labels;
    if (points.empty())
        return labels;
    (void)KxComn_createLayer(kConnectNoLayer, nullptr);
    // The number follows the point's index, not the count of labels made: if the second of three
    // labels cannot be added, the drawing shows 1 and 3 and two ids are returned.
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto label = std::make_unique<host::Text>(points[i], host::Format(L"%d", int(i + 1)),
                                                  kPointNumberHeight);
        (void)label->SetHorizontalMode(host::TextHorzMode::Left);
        (void)label->SetVerticalMode(host::TextVertMode::Bottom);
        (void)label->SetAlignmentPoint(points[i]);
        (void)label->SetLayer(kConnectNoLayer);
        (void)label->SetColorIndex(256);
        (void)label->SetLineWeight(host::LineWeight::ByLayer);
        host::ObjectId id;
        // Ownership passes to the drawing only on success; otherwise the unique_ptr deletes the
        // label at the end of the pass.
        if (RuleComn_addEntity(label.get(), &id) == 0) {
            (void)label.release();  // the drawing owns it now
            labels.push_back(id);
        }
    }
    return labels;
}

host::Status WaitForPick(const std::wstring& prompt)
{
    ActivateDrawingWindow();
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        // Any other status, such as that of an empty pick, goes round the loop and prompts again.
        if (answer.status == host::Status::Normal || answer.status == host::Status::Cancel ||
            answer.status == host::Status::Error)
            return answer.status;
    }
}

int ScanModelSpace(host::ObjectIdList& ids)
{
    ids.clear();
    CScan scan;
    (void)scan.Ssget();
    // Null ids are skipped, so the returned count is that of the ids stored and can be lower than
    // the scan's length.
    for (int i = 0; i < scan.GetLength(); ++i)
        if (const host::ObjectId id = scan.GetObjectId(i); !id.IsNull())
            ids.push_back(id);
    return static_cast<int>(ids.size());
}

int PointOrCircleCenter(host::ObjectId entity, host::Point3d& position)
{
    // Reset first, so a caller that ignores the -1 gets the origin and not a leftover position.
    position = host::Point3d{};
    if (auto point = host::OpenForRead<host::PointEntity>(entity)) {
        position = point->Position();
        return 0;
    }
    if (auto circle = host::OpenForRead<host::Circle>(entity)) {
        position = circle->Center();
        return 0;
    }
    return -1;
}

// Ids without a position leave no gap, so an index into positions need not match the same index in
// ids.
void PointPositions(const host::ObjectIdList& ids, std::vector<host::Point3d>& positions)
{
    positions.clear();
    for (host::ObjectId id : ids) {
        host::Point3d position;
        if (PointOrCircleCenter(id, position) == 0)
            positions.push_back(position);
    }
}

int EraseWithGroup(host::ObjectId entity)
{
    // The common library's eraser does exactly this: group membership, entity, unused block.
    return RuleComn_eraseAll(entity);
}

int CheckLayerLock(host::ObjectId layer)
{
    // The callback receives the name of the locked layer and only shows it; the return value is
    // that of the library test.
    return kxcomn::TestLayerUnlocked(layer, [](const std::wstring& name) {
        (void)host::ShowMessageBox({}, host::Format(BlockText(text::kLayerLocked), name), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    });
}

}  // namespace block3d
