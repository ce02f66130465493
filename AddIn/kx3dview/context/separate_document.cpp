// The holder of the separate 3D document.
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/window_handle.h"

namespace kx3d {

namespace {

// The document and its serial: a closed document's address may be taken by a later one.
struct RememberedDocument {
    host::Document* doc = nullptr;
    int serial = 0;
};

RememberedDocument& Remembered()
{
    static RememberedDocument remembered;
    return remembered;
}

}  // namespace

void RememberSeparate3dDocument(host::Document* doc)
{
    // The serial is read now, while the caller's pointer is valid; later the stored pointer is
    // compared but not followed until a listed document has matched it.
    Remembered() = doc != nullptr ? RememberedDocument{doc, doc->Serial()} : RememberedDocument{};
}

bool IsSeparate3dDocumentOpen()
{
    RememberedDocument& remembered = Remembered();
    if (remembered.doc == nullptr)
        return false;
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        // Address and serial must both match: if the remembered document had serial 4 and a later
        // one with serial 7 sits at the same address, the test fails. A document that is closing
        // or has lost its window counts as not open.
        if (doc == remembered.doc && doc->Serial() == remembered.serial && !doc->IsClosing() &&
            doc->ViewHandle().Exists())
            return true;
    }
    remembered = RememberedDocument{};
    return false;
}

host::Document* OpenSeparate3dDocument()
{
    return IsSeparate3dDocumentOpen() ? Remembered().doc : nullptr;
}

bool IsSeparate3dDocumentDatabase(const host::Database& db)
{
    const RememberedDocument& remembered = Remembered();
    if (remembered.doc == nullptr)
        return false;
    // Unlike the open test, this neither looks at closing or the window nor clears the holder, so
    // a database is still recognised while its document shuts down.
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (doc == remembered.doc && doc->Serial() == remembered.serial)
            return &doc->GetDatabase() == &db;
    return false;
}

unsigned long PlanDocumentIdentity(const host::Document& doc)
{
    // Printed with %lx, a serial of 26 gives "1a", so block N is named N_1a in the 3D document.
    return static_cast<unsigned long>(doc.Serial());
}

}  // namespace kx3d
