#include "AddIn/KXIsoPipe/shared/hidden_marks.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace kxisopipe {

namespace {

void EraseMarksOfBlock(host::ObjectId block)
{
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (host::ObjectId member : members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (entity && host::EqualCaseless(entity->Layer(), KXHIDEMARK_LAYER))
            (void)entity->Erase();
    }
}

}  // namespace

void DropHiddenMarks(host::ObjectId part)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    if (!block.IsNull())
        EraseMarksOfBlock(block);
    const auto undoHide = kxaddin::MainExportAs<kxaddin::exports::UndoHideFn>(L"KXAddinUndoHide");
    if (undoHide == nullptr || undoHide(part) == 0)
        return;
    // Opening for write marks the part changed, so the host draws it anew.
    (void)host::OpenForWrite<host::Entity>(part);
}

}  // namespace kxisopipe
