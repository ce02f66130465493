/*
 * Finds a readable layer-set file for the dialog's opening, trying the remembered path and then
 * the default one.
 */
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"

namespace kxxref {

namespace {

bool ReadInto(const std::wstring& path, LayerSetModel& model)
{
    // Emptied before the path is even checked, so nothing from an earlier load survives a failure.
    model.Clear();
    if (!path.empty() && ReadLayerSetFile(host::PathArg(path), model))
        return true;
    model.Clear();  // a file without the signature may have left part of it read
    return false;
}

}  // namespace

std::wstring LoadLayerSetFileAtOpening(LayerSetModel& model)
{
    const std::wstring remembered = ReadXrefSetting(kPathSection, kOpenPathKey);
    if (ReadInto(remembered, model))
        return remembered;
    const std::wstring fallback = DefaultLayerSetFile();
    if (ReadInto(fallback, model)) {
        // Failing to remember the path costs only a message; the model is loaded, so the path is
        // still returned.
        if (!WriteXrefSetting(kPathSection, kOpenPathKey, fallback))
            host::Print(kOpenPathFailedLine);
        return fallback;
    }
    host::Print(kReadFailedLine);
    return {};
}

}  // namespace kxxref
