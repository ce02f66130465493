// Host edits and undo of plan parts reported to the 3D view at the command's end.
#include "tarvo/app/host_edit_model3d.h"

#include "tarvo/app/reactors.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/records/program_blocks.h"

#include "hostutil/blocks_core.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace tarvo {

namespace {

// The 3D view's change kind for an object whose old model is replaced.
constexpr int kChangedIn3D = 2;
// A plan part's 3D blocks are named after its handle: "_KX_3D" + handle, and its hidden-line
// block with "_H" after that.
constexpr std::wstring_view k3dBlockPrefix = L"_KX_3D";
constexpr std::wstring_view kHiddenLineSuffix = L"_H";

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

bool IsUndoCommand(std::wstring_view command)
{
    static constexpr std::array kUndo = {L"UNDO", L"U", L"REDO", L"MREDO"};
    return IsOneOf(command, kUndo);
}

// The plan part's handle a 3D block name carries; none for any other name.
std::optional<std::wstring> PartHandleOf3dBlock(const std::wstring& blockName)
{
    if (!blockName.starts_with(k3dBlockPrefix))
        return std::nullopt;
    std::wstring handle = blockName.substr(k3dBlockPrefix.size());
    if (handle.ends_with(kHiddenLineSuffix))
        handle.resize(handle.size() - kHiddenLineSuffix.size());
    return handle;
}

bool HasModel3d(const host::Database& db, const std::wstring& handle)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    return table && table->Has(std::wstring(k3dBlockPrefix) + handle);
}

}  // namespace

void NoteForModel3d(CKXEditorReactor& editor, const host::Database& db,
                    const host::DbObject& object)
{
    const std::wstring& command = editor.CommandName();
    const bool undoing = IsUndoCommand(command);
    if (undoing ? !host::IsUndoing(db) : !IsHostEdit(command))
        return;
    const auto* entity = host::Cast<host::Entity>(&object);
    if (entity == nullptr)
        return;
    const std::optional<std::wstring> blockName = hostutil::BlockNameOf(*entity);
    if (!blockName)
        return;
    if (const auto handle = PartHandleOf3dBlock(*blockName)) {
        if (undoing && std::find(editor.restored3dParts.begin(), editor.restored3dParts.end(),
                                 *handle) == editor.restored3dParts.end())
            editor.restored3dParts.push_back(*handle);
        return;
    }
    if (!object.IsErased() && IsProgramBlock(object))
        CKXEditorReactor::AppendOnce(editor.editedParts, object.Id());
}

void ReportEditedPartsToModel3d(CKXEditorReactor& editor)
{
    host::ObjectIdList changed;
    for (const host::ObjectId id : editor.editedParts) {
        host::Database* db = id.GetDatabase();
        if (db == nullptr || !host::OpenForRead<host::Entity>(id))
            continue;
        const std::wstring handle = id.GetHandle().ToText();
        const auto& restored = editor.restored3dParts;
        if (std::find(restored.begin(), restored.end(), handle) == restored.end() &&
            HasModel3d(*db, handle))
            changed.push_back(id);
    }
    editor.editedParts.clear();
    editor.restored3dParts.clear();
    if (!changed.empty())
        KxceComn_Draw3DList(changed, kChangedIn3D, 1);
}

}  // namespace tarvo
