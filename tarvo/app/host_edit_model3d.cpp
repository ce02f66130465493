// Host edits of plan parts reported to the 3D view at the command's end.
#include "tarvo/app/host_edit_model3d.h"

#include "tarvo/app/reactors.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/records/program_blocks.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarvo {

namespace {

// The 3D view's change kind for an object whose old model is replaced.
constexpr int kChangedIn3D = 2;
// A plan part's 3D block is named after its handle: "_KX_3D" + handle.
constexpr std::wstring_view k3dBlockPrefix = L"_KX_3D";

bool IsOneOf(std::wstring_view command, const auto& names)
{
    return std::any_of(std::begin(names), std::end(names), [&](const wchar_t* name) {
        return host::CompareCaseless(command, name) == 0;
    });
}

bool IsHostEdit(std::wstring_view command)
{
    static constexpr std::array kEdits = {L"MOVE", L"ROTATE", L"SCALE", L"MIRROR", L"STRETCH"};
    return IsOneOf(command, kEdits);
}

bool HasModel3d(const host::Database& db, const std::wstring& handle)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    return table && table->Has(std::wstring(k3dBlockPrefix) + handle);
}

}  // namespace

void NoteForModel3d(CKXEditorReactor& editor, const host::DbObject& object)
{
    if (!IsHostEdit(editor.CommandName()) || object.IsErased() ||
        host::Cast<host::Entity>(&object) == nullptr || !IsProgramBlock(object))
        return;
    CKXEditorReactor::AppendOnce(editor.editedParts, object.Id());
}

void ReportEditedPartsToModel3d(CKXEditorReactor& editor)
{
    host::ObjectIdList changed;
    for (const host::ObjectId id : editor.editedParts) {
        host::Database* db = id.GetDatabase();
        if (db == nullptr || !host::OpenForRead<host::Entity>(id))
            continue;
        if (HasModel3d(*db, id.GetHandle().ToText()))
            changed.push_back(id);
    }
    editor.editedParts.clear();
    if (!changed.empty())
        KxceComn_Draw3DList(changed, kChangedIn3D, 1);
}

}  // namespace tarvo
