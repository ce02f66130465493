#include "AddIn/KXCeq/drive/normalize_import_dxf.h"

#include "AddIn/KXCeq/drive/exchange_messages.h"
#include "AddIn/KXCeq/export/export_dxf_rewrite.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kxceq {

namespace {

// Holds the current document's write lock for the scope, when there is a current document.
class CurrentDocumentLock {
public:
    CurrentDocumentLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock = std::make_unique<host::DocumentLock>(*doc);
    }

private:
    std::unique_ptr<host::DocumentLock> m_lock;
};

}  // namespace

int CeqImport_NormalizeDxf(std::wstring& path)
{
    if (path.empty())
        return -1;
    path = host::ToLowerAscii(path);
    const std::filesystem::path source = host::NormalizePath(path);
    // The copy's name comes from the lower-cased name, whatever case the file has on disk.
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring lowerName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::filesystem::path copy =
        FreeBackupName(source.parent_path() / host::ToPath(lowerName), L".dxf", L".dwg");

    const CurrentDocumentLock lock;
    auto read = host::dxf::Read(source);
    if (!read) {
        ShowExchangeMessage(host::Format(L"DXFファイルの読み込みが失敗。errcode = %d",
                                         static_cast<int>(read.error().status)) +
                                L"\n" + read.error().message,
                            host::MessageBoxIcon::Error);
        return -1;
    }
    // The copy keeps the folder text the caller gave; only its file name is the backup's.
    path = (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) +
           host::PathToText(copy.filename());
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    auto written = host::dxf::Write(read.value().db, copy, options);
    if (!written) {
        ShowExchangeMessage(host::Format(L"DXFファイルのバージョン変更が失敗。errcode = %d",
                                         static_cast<int>(written.error().status)),
                            host::MessageBoxIcon::Error);
        return -1;
    }
    return 0;
}

}  // namespace kxceq
