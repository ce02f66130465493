#include "AddIn/WireBundle/common/document_lock.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

namespace wirebundle {

ScopedDocumentLock::ScopedDocumentLock(bool messages)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr) {
        if (messages)
            host::PrintF(L"\nERROR:ｶﾚﾝﾄﾄﾞｷｭﾒﾝﾄを取得出来ません。");
        return;
    }
    auto lock = std::make_unique<host::DocumentLock>(*doc, host::LockMode::Write);
    if (lock->status() != host::Status::Ok) {
        if (messages)
            host::PrintF(L"\nERROR:ﾄﾞｷｭﾒﾝﾄをﾛｯｸ出来ません。(%d)", static_cast<int>(lock->status()));
        return;
    }
    m_lock = std::move(lock);
}

ScopedDocumentLock::~ScopedDocumentLock() = default;

}  // namespace wirebundle
