#include "AddIn/KXJWTrans/app/adjustment_chain.h"

#include "AddIn/KXJWTrans/app/user_messages.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/commands_core.h"

#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace kxjwtrans {

namespace {

namespace fs = std::filesystem;
using host::DocumentManager;

constexpr wchar_t kDone[] = L"ＪＷＣＡＤ→ＫＸ一括変換処理が正常終了しました。  ";

void Send(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(command, false, false, true);
}

// Tarvo's set-up skips the next drawing load; nothing when Tarvo.arx or the switch is missing.
void SkipTarvoSetUpOnce()
{
    if (auto dwgLoad = kxaddin::MainExportAs<kxaddin::exports::AddinDwgLoadFn>(L"KXAddinDwgLoad"))
        dwgLoad(0);
}

bool StillOpen(const host::Document* doc)
{
    const auto all = DocumentManager::Get().All();
    return doc != nullptr && std::find(all.begin(), all.end(), doc) != all.end();
}

// The drawing opened with the current document locked around it; null when it did not open.
host::Document* OpenDrawing(const fs::path& path)
{
    DocumentManager& documents = DocumentManager::Get();
    (void)documents.EnableActivation();
    host::Document* current = documents.Current();
    if (current != nullptr)
        (void)documents.Lock(*current);
    const auto opened = documents.Open(path);
    if (current != nullptr && StillOpen(current))
        (void)documents.Unlock(*current);
    return opened ? *opened : nullptr;
}

bool SaveOver(host::Document& doc, const fs::path& path)
{
    host::DocumentLock lock(doc);
    return DocumentManager::Get().SaveAs(doc, path).HasValue();
}

}  // namespace

AdjustmentChain& Chain()
{
    static AdjustmentChain chain;
    return chain;
}

void ChainOpenCommand()
{
    AdjustmentChain& chain = Chain();
    if (chain.index >= chain.paths.size()) {
        Inform(kDone);
        return;
    }
    SkipTarvoSetUpOnce();
    chain.opened = OpenDrawing(chain.paths[chain.index]);
    if (chain.opened != nullptr) {
        Send(L"KXJWTRANS_SAVE");
        return;
    }
    ++chain.index;
    Send(L"KXJWTRANS_OPEN");
}

void ChainSaveCommand()
{
    AdjustmentChain& chain = Chain();
    if (StillOpen(chain.opened) && chain.index < chain.paths.size() &&
        SaveOver(*chain.opened, chain.paths[chain.index])) {
        Send(L"KXJWTRANS_CLOSE");
        return;
    }
    ++chain.index;
    Send(L"KXJWTRANS_OPEN");
}

void ChainCloseCommand()
{
    AdjustmentChain& chain = Chain();
    if (StillOpen(chain.opened))
        (void)DocumentManager::Get().Close(*chain.opened, true);
    chain.opened = nullptr;
    ++chain.index;
    Send(L"KXJWTRANS_OPEN");
}

void ChainOpenSaveCommand()
{
    AdjustmentChain& chain = Chain();
    for (; chain.index < chain.paths.size(); ++chain.index) {
        const fs::path& path = chain.paths[chain.index];
        host::Document* opened = nullptr;
        // Only a file that reads as a drawing is opened.
        if (const auto file = host::dxf::DrawingFileToRead(path); file && host::dxf::Read(*file)) {
            SkipTarvoSetUpOnce();
            opened = OpenDrawing(path);
        }
        if (opened != nullptr && !SaveOver(*opened, path))
            opened = nullptr;  // left open, as a failed save leaves it; not closed by the chain
        if (chain.adjusted.size() <= chain.index)
            chain.adjusted.resize(chain.index + 1, nullptr);
        chain.adjusted[chain.index] = opened;
    }
    chain.paths.clear();
    Send(L"KXJWTRANS_ONLYCLOSE");
}

void ChainOnlyCloseCommand()
{
    AdjustmentChain& chain = Chain();
    const std::size_t end = std::min(chain.index, chain.adjusted.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (StillOpen(chain.adjusted[i]))
            (void)DocumentManager::Get().Close(*chain.adjusted[i], true);
        chain.adjusted[i] = nullptr;
    }
    Inform(kDone);
}

}  // namespace kxjwtrans
