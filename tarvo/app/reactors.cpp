// The shell's reactors in their start state.
#include "tarvo/app/reactors.h"

#include "tarvo/app/modified_pieces.h"
#include "tarvo/app/selection_data.h"
#include "tarvo/app/shell/addin_hooks.h"

#include "host/base/text.h"

#include <algorithm>

CKXEditorReactor::CKXEditorReactor() = default;
CKXEditorReactor::~CKXEditorReactor() = default;

void CKXEditorReactor::OnCommandWillStart(std::wstring_view globalName)
{
    // Prefixes such as the transparent "'" or the dialog-less "-" are not part of the name.
    const auto start = std::find_if(globalName.begin(), globalName.end(),
                                    [](wchar_t c) { return c >= L'0' && c <= L'z'; });
    m_commandName.assign(start, globalName.end());
    SetCurrentCmdName(m_commandName);
}

void CKXEditorReactor::OnCommandEnded(std::wstring_view)
{
    m_commandName.clear();
    // The watch callbacks write the values they noted while the command ran.
    RunPendingReactorWork();
}

void CKXEditorReactor::OnCommandCancelled(std::wstring_view)
{
    m_commandName.clear();
}

void CKXEditorReactor::OnCommandFailed(std::wstring_view)
{
    m_commandName.clear();
}

void CKXEditorReactor::OnBeginSave(host::Database& db, std::wstring_view)
{
    (void)tarvo::ReplaceElevations(db);
}

bool CKXEditorReactor::IsIfcImportRunning() const
{
    return host::CompareCaseless(m_commandName, L"AecifcImport") == 0;
}

CKXDocReactor::CKXDocReactor() = default;
CKXDocReactor::~CKXDocReactor() = default;


CKXDatabaseReactor::CKXDatabaseReactor() = default;
CKXDatabaseReactor::~CKXDatabaseReactor() = default;

void CKXDatabaseReactor::OnObjectAppended(const host::Database&, const host::DbObject& object)
{
    KxceComn_UpdateSelectionData(object);
}

void CKXDatabaseReactor::OnObjectModified(const host::Database&, const host::DbObject& object)
{
    KxceComn_UpdateSelectionData(object);
}

void CKXDatabaseReactor::OnObjectErased(const host::Database&, const host::DbObject& object, bool)
{
    KxceComn_UpdateSelectionData(object);
}

CKXDbDoubleClickEdit::CKXDbDoubleClickEdit() = default;
CKXDbDoubleClickEdit::~CKXDbDoubleClickEdit() = default;

void CKXDbDoubleClickEdit::StartEdit(host::Entity&, const host::Point3d&) {}

void CKXDbDoubleClickEdit::FinishEdit() {}
