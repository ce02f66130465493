// The size change of a selection of pipe route parts.
#include "tarvo/pipe/edit/size_change_apply.h"

#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/change_undo_mark.h"
#include "tarvo/pipe/edit/reference_heights.h"
#include "tarvo/pipe/edit/run_size_change.h"
#include "tarvo/pipe/common/piece_notes.h"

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

// Applies a new size to a pipe run and decides whether the result may stay. A scope object holds
// annotations and 3D updates back while the gas check looks at the first part, the run is reworked
// and the touched parts are reduced to one entry per id. If gas rows were read, the touched parts
// that still exist are checked too, and one refusal steps back to the undo mark. A change that
// stays ends with the 3D queue emptied in a section drawing, or with the reference heights
// adjusted elsewhere.
constexpr wchar_t kSizeChangeNoGasSize[] = L"第一候補の中に合致するサイズがありません。";

void ShowSizeChangeNoGasSize()
{
    (void)host::ShowMessageBox({}, kSizeChangeNoGasSize, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// An id that cannot be opened counts as erased as well, so the callers skip it before reading its
// attributes.
bool SizeApplyErased(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return !entity || entity->IsErased();
}

// Keeps the annotations and suspends the 3D updates for the change; the annotations are given
// back however it ends, the 3D updates when asked for. The parts' connection marks are read once
// per definition while it lasts (the 3D update included), as the height change reads them.
class SizeChangeScope {
public:
    explicit SizeChangeScope(bool resume3D)
        : m_marks(host::WorkingDatabase()), m_resume3D(resume3D)
    {
        RuleComn_keepAnnotation(true);
        KxceComn_Suspend3D(1, true);
    }
    ~SizeChangeScope()
    {
        // Without resume3D the suspension outlasts this object, and lifting it is left to the
        // caller.
        if (m_resume3D)
            KxceComn_Suspend3D(0, true);
        RuleComn_keepAnnotation(false);
    }
    SizeChangeScope(const SizeChangeScope&) = delete;
    SizeChangeScope& operator=(const SizeChangeScope&) = delete;

private:
    // Members are destroyed after the destructor body, so the memo still exists while the 3D
    // updates are given back there.
    kxcomn::route::ConnectMarkMemo m_marks;
    bool m_resume3D;
};

struct GasRows {
    GasTable rows;
    ~GasRows() { KxComn_RemoveAllFree(rows); }
};

}  // namespace

void PipeComn_SizeChangeApply(const std::wstring& newSize, host::ObjectIdList moved,
                              std::vector<host::Point3d> points, host::ObjectIdList& parents,
                              host::ObjectIdList& branches, int keepEndFitting, bool resume3D,
                              host::ObjectIdList* changed, host::ObjectIdList* created,
                              bool* refused)
{
    (void)points;
    // Declared before the other locals so that it is destroyed last: the undo mark and the gas
    // rows are gone before the 3D updates resume.
    const SizeChangeScope scope(resume3D);
    // Read before the run is reworked, since the picked part may be changed or erased by then.
    const std::wstring reference =
        moved.empty() ? std::wstring{} : tarvo::pipe::PartAttribute(moved.front(), L"$TCB");
    GasRows gas;
    (void)PipeComn_ReadGasTable(gas.rows);
    host::StringList criteria;
    const host::ObjectId first = parents.empty() ? host::ObjectId{} : parents.front();
    // Refusal at this point comes before the undo mark and the rework, so there is nothing to take
    // back and parents keeps its contents.
    if (PipeComn_GetGasData(first, gas.rows, &criteria, nullptr, nullptr) == -1) {
        ShowSizeChangeNoGasSize();
        if (refused != nullptr)
            *refused = true;
        return;
    }
    tarvo::pipe::ChangeUndoMark mark(!gas.rows.empty());
    CPipeRoot root;
    root.mode = 1;
    host::ObjectIdList touched;
    (void)tarvo::pipe::ChangeRunSize(root, keepEndFitting != 0, newSize, parents, branches, created,
                                     touched);
    host::ObjectIdList unique;
    for (const host::ObjectId id : touched)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    parents.clear();
    // Sizes are compared as the numbers PipeComn_WideAtoi gives, so differing texts with the same
    // number match.
    const int wanted = PipeComn_WideAtoi(newSize.c_str());
    for (const host::ObjectId id : unique)
        if (!SizeApplyErased(id) &&
            PipeComn_WideAtoi(tarvo::pipe::PartAttribute(id, L"S120").c_str()) == wanted)
            parents.push_back(id);
    if (changed != nullptr)
        changed->insert(changed->end(), unique.begin(), unique.end());
    if (!gas.rows.empty()) {
        for (const host::ObjectId id : unique) {
            if (SizeApplyErased(id) || PipeComn_SelectGasData(id, criteria, gas.rows) != -1)
                continue;
            ShowSizeChangeNoGasSize();
            // The queued 3D work belongs to parts that the step back undoes; left in place, it
            // would still be queued when the scope resumes the 3D updates.
            tarvo::Queue3D().gbl3DParamList.clear();
            mark.GoBack();
            if (changed != nullptr)
                changed->clear();
            if (created != nullptr)
                created->clear();
            parents.clear();
            if (refused != nullptr)
                *refused = true;
            return;
        }
    }
    if (tarvo::pipe::InSectionDrawing())
        tarvo::Queue3D().gbl3DParamList.clear();
    else
        PipeComn_AdjustReferenceHeights(reference, unique, 1, 0.0);
}
