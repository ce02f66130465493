/*
 * Runs the list import from start to end: find and check the definition, let the user choose a
 * workbook, read its rows and append them to the palette. The definition is settled before the
 * file dialog, so the user is not asked for a workbook that could not be read by it.
 */
#include "AddIn/KxAinKikiNo/import/list_import.h"

#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/import/import_definition.h"
#include "AddIn/KxAinKikiNo/import/workbook_import.h"
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "sheetlink/sheet_link.h"

#include "host/base/paths.h"
#include "host/ui/dialogs.h"

namespace kikino {

namespace {

void Tell(const CAinKikiNo& palette, unsigned textId)
{
    (void)host::ShowMessageBox(palette.Handle(), KikiNoText(textId), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

void ImportSymbolList(CAinKikiNo& palette)
{
    std::wstring system;
    std::optional<ImportDefinition> definition;
    // A missing or empty system folder setting leaves the definition unset, just as an unreadable
    // file does.
    if (kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system) && !system.empty())
        definition = ReadImportDefinition(NumberTablesFolder(host::ToPath(system)) /
                                          host::ToPath(L"機器番号設定.csv"));
    if (!definition)
        Tell(palette, text::kCannotReadDefinition);
    // A definition that could not be read also ends here, so its own message is followed by this
    // one.
    if (!definition || !definition->Valid()) {
        Tell(palette, text::kInvalidDefinition);
        return;
    }
    const auto chosen = host::RunFileDialog(
        {.extension = L".xls", .filter = L"Excel Files (*.xls)|*.xls||", .mustExist = true});
    // Cancelling the dialog ends the import without a message.
    if (!chosen || chosen->empty())
        return;
    CSheetLink book;
    const WorkbookRows read = ReadWorkbookRows(book, chosen->front(), *definition);
    // Rows are appended before the failure is looked at: when only closing the workbook failed,
    // the rows already read still reach the palette.
    palette.AppendImportedRows(read.rows);
    if (read.failureText != 0)
        Tell(palette, read.failureText);
}

}  // namespace kikino
