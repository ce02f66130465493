// The shell's document reactor and double-click objects; the editor and database reactors have
// files of their own.
#include "tarvo/app/reactors.h"

#include "tarvo/app/modified_pieces.h"
#include "tarvo/app/selection_data.h"
#include "tarvo/app/shell/addin_hooks.h"

#include "host/base/text.h"

#include <algorithm>

CKXDocReactor::CKXDocReactor() = default;
CKXDocReactor::~CKXDocReactor() = default;

// The record of the document that became current is the one selections answer from.
void CKXDocReactor::OnBecameCurrent(host::Document& doc)
{
    tarvo::MakeSelectionDataCurrent(&doc);
}

void CKXDocReactor::OnToBeDestroyed(host::Document& doc)
{
    tarvo::RemoveSelectionData(doc);
}

CKXDbDoubleClickEdit::CKXDbDoubleClickEdit() = default;
CKXDbDoubleClickEdit::~CKXDbDoubleClickEdit() = default;

void CKXDbDoubleClickEdit::StartEdit(host::Entity&, const host::Point3d&) {}

void CKXDbDoubleClickEdit::FinishEdit() {}
