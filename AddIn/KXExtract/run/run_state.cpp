/*
 * Keeps in one function-local static what has to outlast a single command. The document is stored
 * as a bare pointer that does not keep it open, so OwnDatabase goes through OwnDocument, which
 * first looks for it among the open documents.
 */
#include "AddIn/KXExtract/run/run_state.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace kxextract {

namespace {

struct HandOver {
    host::Document* own = nullptr;
    std::wstring framePath;
};

HandOver& Kept()
{
    static HandOver state;  // main thread only
    return state;
}

}  // namespace

void RecordOwnDrawing()
{
    Kept().own = host::DocumentManager::Get().Current();
}

host::Document* OwnDocument()
{
    host::Document* own = Kept().own;
    const auto all = host::DocumentManager::Get().All();
    // Only addresses are compared here; a pointer to a closed document is not followed.
    return own != nullptr && std::find(all.begin(), all.end(), own) != all.end() ? own : nullptr;
}

const host::Database* OwnDatabase()
{
    host::Document* own = OwnDocument();
    return own != nullptr ? &own->GetDatabase() : nullptr;
}

std::wstring& FramePath()
{
    return Kept().framePath;
}

void ResetRunState()
{
    Kept() = {};
}

}  // namespace kxextract
