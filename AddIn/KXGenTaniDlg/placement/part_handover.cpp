/*
 * Holds at most one hand-over in a single static record, shared by the code that hands over a part
 * and the code that places it. A non-null document in the record stands for a write lock that is
 * still to be given back.
 */
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"

#include "host/editor/document_manager.h"

namespace gentani {

namespace {

PartHandOver& Pending()
{
    static PartHandOver pending;
    return pending;
}

}  // namespace

bool HandOverPart(host::Document& document, const std::wstring& symbolPath,
                  const std::wstring& tablePath, const std::wstring& tooltip)
{
    // Releasing first keeps the old lock from being lost when the record is overwritten below.
    ReleaseHandOver();
    if (host::DocumentManager::Get().Lock(document, host::LockMode::Write) != host::Status::Ok)
        return false;
    Pending() = {symbolPath, tablePath, tooltip, &document};
    return true;
}

const PartHandOver& PendingHandOver()
{
    return Pending();
}

void ReleaseHandOver()
{
    PartHandOver& pending = Pending();
    // The lock is given back while the record still names the document; the reset then makes a
    // second call do nothing.
    if (pending.document != nullptr)
        (void)host::DocumentManager::Get().Unlock(*pending.document);
    pending = PartHandOver();
}

}  // namespace gentani
