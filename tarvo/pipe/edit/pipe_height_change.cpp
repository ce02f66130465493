// The height change of a selection of pipe route parts.
#include "tarvo/pipe/edit/pipe_height_change.h"

#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/level_change45.h"
#include "tarvo/pipe/edit/level_regeneration.h"
#include "tarvo/pipe/edit/reference_heights.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/change_queue_3d.h"

#include "kxcomn/data/route/connect_mark_memo.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/tables.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace {

constexpr wchar_t kHeightChangeNoGasSize[] = L"第一候補の中に合致するサイズがありません。";

void ShowNoGasSize()
{
    (void)host::ShowMessageBox({}, kHeightChangeNoGasSize, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// The parts the change queue holds, each once, in queue order.
host::ObjectIdList QueuedParts()
{
    host::ObjectIdList ids;
    for (const KX3DParam& entry : tarvo::Queue3D().gbl3DParamList)
        if (std::find(ids.begin(), ids.end(), entry.id) == ids.end())
            ids.push_back(entry.id);
    return ids;
}

// Suspends the 3D updates and keeps the annotations for the change; both are given back when
// it ends, however it ends. The connection marks of each part block are read once for the
// change (a block rebuilt in it is read again).
class HeightChangeScope {
public:
    HeightChangeScope() : m_marks(host::WorkingDatabase())
    {
        RuleComn_keepAnnotation(true);
        KxceComn_Suspend3D(1, true);
    }
    ~HeightChangeScope()
    {
        KxceComn_Suspend3D(0, true);
        RuleComn_keepAnnotation(false);
    }
    HeightChangeScope(const HeightChangeScope&) = delete;
    HeightChangeScope& operator=(const HeightChangeScope&) = delete;

private:
    kxcomn::route::ConnectMarkMemo m_marks;
};

// The gas table read for the change, freed when it ends.
struct HeightChangeGasTable {
    GasTable rows;
    ~HeightChangeGasTable() { KxComn_RemoveAllFree(rows); }
};

}  // namespace

void PipeComn_PipeHeightChange(double height, host::ObjectIdList located,
                               std::vector<host::Point3d> points, host::ObjectIdList* parents,
                               host::ObjectIdList* branches)
{
    tarvo::pipe::ChangePipeHeight(height, std::move(located), std::move(points), parents, branches,
                                  {});
}

namespace tarvo::pipe {

void ChangePipeHeight(double height, host::ObjectIdList located, std::vector<host::Point3d> points,
                      host::ObjectIdList* parents, host::ObjectIdList* branches,
                      LevelChangeForm form)
{
    const std::wstring reference =
        located.empty() ? std::wstring{} : tarvo::pipe::PartAttribute(located.front(), L"$TCB");
    const HeightChangeScope scope;
    HeightChangeGasTable gas;
    (void)PipeComn_ReadGasTable(gas.rows);
    host::StringList criteria;
    const host::ObjectId firstParent =
        parents != nullptr && !parents->empty() ? parents->front() : host::ObjectId{};
    if (PipeComn_GetGasData(firstParent, gas.rows, &criteria, nullptr, nullptr) == -1) {
        ShowNoGasSize();
        return;
    }
    // A refusal later on takes back exactly this change, inside the command: the mark closes the
    // running command's undo groups, which are opened again.
    host::Database* db = host::WorkingDatabase();
    const int undoGroups = db != nullptr ? host::UndoGroupDepth(*db) : 0;
    if (db != nullptr && !gas.rows.empty()) {
        host::SetUndoMark(*db);
        for (int i = 0; i < undoGroups; ++i)
            host::BeginUndoGroup(*db);
    }
    CPipeRoot root;
    root.mode = 0;
    if (form.fortyFive)
        (void)MakeLevelChange45(root, height, located, std::move(points), parents, branches,
                                form.freeAngle, nullptr);
    else
        (void)RegenerateLevelFittings(root, height, located, std::move(points), parents,
                                      branches);
    if (!gas.rows.empty()) {
        for (host::ObjectId id : QueuedParts()) {
            if (id.IsErased() || PipeComn_SelectGasData(id, criteria, gas.rows) != -1)
                continue;
            ShowNoGasSize();
            tarvo::Queue3D().gbl3DParamList.clear();
            if (db != nullptr) {
                (void)host::UndoBackToMark(*db);
                for (int i = 0; i < undoGroups; ++i)
                    host::BeginUndoGroup(*db);
            }
            return;
        }
    }
    PipeComn_AdjustReferenceHeights(reference, QueuedParts(), 0, height);
}

}  // namespace tarvo::pipe
