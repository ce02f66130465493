// The shell's document reactor and double-click objects; the editor and database reactors have
// files of their own.
#include "tarvo/app/reactors.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/shell/addin_hooks.h"

#include "host/base/text.h"

#include <algorithm>

CKXDocReactor::CKXDocReactor() = default;
CKXDocReactor::~CKXDocReactor() = default;


CKXDbDoubleClickEdit::CKXDbDoubleClickEdit() = default;
CKXDbDoubleClickEdit::~CKXDbDoubleClickEdit() = default;
