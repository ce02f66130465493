// The two batches of the exchange dialog: the file list, then each listed file through its
// driver, asking before a target is overwritten, and the summary.
#include "AddIn/KXCeq/ui/ceq_dialog.h"

#include "AddIn/KXCeq/drive/conversion_drivers.h"
#include "AddIn/KXCeq/drive/exchange_messages.h"
#include "AddIn/KXCeq/drive/exchange_names.h"
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/ui/file_list_dialog.h"
#include "AddIn/KXCeq/ui/small_dialogs.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kxceq {

namespace {

// The current document's write lock for the whole batch, when there is a document.
class BatchLock {
public:
    BatchLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock = std::make_unique<host::DocumentLock>(*doc);
    }

private:
    std::unique_ptr<host::DocumentLock> m_lock;
};

enum class TargetAnswer { Convert, Skip, Stop };

// Asks before replacing an existing target unless "すべて上書き" was answered in this run.
TargetAnswer AskForTarget(ExchangeState& state, bool exists, int direction, host::Window* parent)
{
    if (!exists || state.OverwriteAnswer == 2)
        return TargetAnswer::Convert;
    state.BatchDirection = direction;
    if (AskOverwrite(state, parent) != host::kIdOk)
        return TargetAnswer::Stop;
    return state.OverwriteAnswer == 0 ? TargetAnswer::Skip : TargetAnswer::Convert;
}

void ShowSummary(int files, int failures, const wchar_t* allConverted)
{
    if (failures == 0)
        ShowExchangeMessage(allConverted, host::MessageBoxIcon::Information);
    else
        ShowExchangeMessage(host::Format(L"変換したいファイルは：%d \nその中で、失敗は：%d", files, failures),
                            host::MessageBoxIcon::Information);
}

void ReportFailure(const std::wstring& entry)
{
    ShowExchangeMessage(host::Format(L"%sの変換が失敗しました!", entry.c_str()),
                        host::MessageBoxIcon::Error);
}

// The file list of the direction; true when it ended with OK.
bool ChooseBatchFiles(ExchangeState& state, int direction)
{
    state.BatchDirection = direction;
    FileListDialog files(state);
    return files.RunModal() == host::kIdOk;
}

}  // namespace

int RunBatchDwgToCeq(ExchangeState& state, host::Window* parent)
{
    const BatchLock lock;
    if (!ChooseBatchFiles(state, 1))
        return 1;
    return ConvertBatchDwgToCeq(state, parent);
}

int ConvertBatchDwgToCeq(ExchangeState& state, host::Window* parent)
{
    state.OverwriteAnswer = 0;
    const host::StringList entries = state.BatchFileList;
    int files = 0;
    int failures = 0;
    for (const std::wstring& entry : entries) {
        if (entry.empty())
            continue;
        ++files;  // every entry counts, also one skipped below
        state.BatchDwgPath = entry;
        const ExportTargets targets = BatchExportTargets(state, entry);
        state.BatchCeqPath = targets.ceq;
        const bool exists = ExchangeFileExists(targets.dxf) || ExchangeFileExists(targets.ceq);
        const TargetAnswer answer = AskForTarget(state, exists, 1, parent);
        if (answer == TargetAnswer::Stop)
            return 1;
        if (answer == TargetAnswer::Skip)
            continue;
        state.BatchDirection = 1;
        if (ExportBatchDrawing(state, entry, targets) != 0) {
            ReportFailure(entry);
            ++failures;
        }
    }
    ShowSummary(files, failures, L"DWG→CEQ一括変換処理が正常終了しました");
    return 0;
}

int RunBatchCeqToDwg(ExchangeState& state, host::Window* parent)
{
    const BatchLock lock;
    if (!ChooseBatchFiles(state, 2))
        return 1;
    return ConvertBatchCeqToDwg(state, parent);
}

int ConvertBatchCeqToDwg(ExchangeState& state, host::Window* parent)
{
    state.OverwriteAnswer = 0;
    const host::StringList entries = state.BatchFileList;
    int files = 0;
    int failures = 0;
    for (const std::wstring& entry : entries) {
        if (entry.empty())
            continue;
        state.BatchDwgPath = BatchImportTarget(state, entry);
        // Our host writes the drawing as the DXF beside its name: that is the file to ask for.
        const bool exists = ExchangeFileExists(WrittenDrawingName(state.BatchDwgPath));
        const TargetAnswer answer = AskForTarget(state, exists, 2, parent);
        if (answer == TargetAnswer::Stop)
            return 1;
        if (answer == TargetAnswer::Skip)
            continue;
        ++files;  // only the entries the driver runs for
        state.BatchDirection = 2;
        if (ImportPair(state, entry) != 0) {
            ReportFailure(entry);
            ++failures;
        }
    }
    ShowSummary(files, failures, L"CEQ→DWG一括変換処理が正常終了しました");
    return 0;
}

}  // namespace kxceq
