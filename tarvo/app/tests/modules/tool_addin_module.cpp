// KXToolAddIn.arx for the tests: the editing-tools add-in's two selection exports and its
// entity-tooltip query that the main plug-in looks up by name; getToolTip_Disp answers 1; the
// single-click mode (1 at load) and the quick selection of the dialog bar's menu, printing their
// calls. ToolSetselect2 prints its call and leaves every model-space entity
// that carries a link record as the pick-first set; kxceSSGet prints its call and answers a
// cancel, so a test sees which of the two the plug-in used.
#include "tarvo/app/tests/modules/export_only_module.h"

#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <string>

extern "C" [[gnu::visibility("default")]] int ToolSetselect2()
{
    host::Print(L"\nToolSetselect2");
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Cancel);
    host::ObjectIdList linked;
    if (auto model =
            host::OpenForRead<host::BlockRecord>(document->GetDatabase().ModelSpaceId()))
        for (const host::ObjectId id : model->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && !entity->XData(L"KX_LINK").empty())
                linked.push_back(id);
    document->SetPickFirst(linked);
    return static_cast<int>(host::Status::Normal);
}

extern "C" [[gnu::visibility("default")]] int kxceSSGet(const wchar_t*, const double*,
                                                        const double*, const host::CodedList*,
                                                        host::SelectionSetName&, int)
{
    host::Print(L"\nkxceSSGet");
    return static_cast<int>(host::Status::Cancel);
}

extern "C" [[gnu::visibility("default")]] int getToolTip_Disp()
{
    return 1;
}

namespace {
int singleClickMode = 1;  // what getToolAddInDClick answers: the last mode set
}  // namespace

extern "C" [[gnu::visibility("default")]] int getToolAddInDClick()
{
    return singleClickMode;
}

extern "C" [[gnu::visibility("default")]] void setToolAddInDClick(int mode)
{
    singleClickMode = mode;
    host::Print(L"\nsetToolAddInDClick " + std::to_wstring(mode));
}

extern "C" [[gnu::visibility("default")]] int ToolQuickSelect()
{
    host::Print(L"\nToolQuickSelect");
    return static_cast<int>(host::Status::Normal);
}
