/*
 * Passes the user's selection of layer sets on to commands that run in the drawing. Each operation
 * first puts its data where the command will look, the shared hand-over object or the stored layer
 * list, and sends the command last. A refusal returns before anything is sent, and the dialog's
 * model is read but not changed.
 */
#include "AddIn/KxXrefCommands/layerdialog/drawing_operations.h"

#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/layerdialog/ask_name.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layersets/layer_rows.h"
#include "AddIn/KxXrefCommands/layersets/name_list.h"
#include "hostutil/commands.h"

#include "host/base/resources.h"
#include "host/editor/document_manager.h"
#include "host/ui/list_view.h"

#include <algorithm>

namespace kxxref {

namespace {

// The first occurrence keeps its place; a repeat is dropped.
void AddOnce(host::StringList& names, const std::wstring& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

void Send(const wchar_t* command)
{
    // A command in progress is cancelled; the drawing's window is not activated; no echo.
    (void)ApiComn_sendCommand(command, true, false, true);
}

}  // namespace

// Goes from sets to group names, then from group names to layers. With set A holding group G1 and
// entries G2/x, G1/y, G1/z, G1/y, the result is y, z.
host::StringList ExtractionLayers(const host::StringList& sets, const LayerSetModel& model)
{
    host::StringList groups;
    for (const std::wstring& set : sets)
        for (const XrefLayerGroup& group : model.groups)
            if (NameListContains(group.setList, set))
                AddOnce(groups, group.name);
    host::StringList layers;
    for (const XrefLayerEntry& entry : model.entries)
        if (std::find(groups.begin(), groups.end(), entry.groupName) != groups.end())
            AddOnce(layers, entry.layerName);
    return layers;
}

bool ApplySelectedLayerSets(host::Window* owner, const host::ListView& sets,
                            const LayerSetModel& model)
{
    const host::ScopedResourceModule ours(host::ThisModule());
    LayerSetModel& handed = HandOver().applyModel;
    // Emptied before the selection is looked at, so a refused call cannot leave the model of an
    // earlier one behind.
    handed.Clear();
    const host::StringList selected = SelectedTexts(sets);
    if (selected.empty()) {
        Inform(owner, kNoSetToApplyMessage);
        return false;
    }
    handed = model;
    // The flag is written for each set, selected or not, so marks already in the dialog's model do
    // not carry over.
    for (XrefLayerSet& set : handed.sets)
        set.selected = std::find(selected.begin(), selected.end(), set.name) != selected.end();
    Send(L"KX_XREF_ENTCHANGE");
    return true;
}

bool ExtractSelectedLayerSets(host::Window* owner, const host::ListView& sets,
                              const LayerSetModel& model)
{
    const host::ScopedResourceModule ours(host::ThisModule());
    const host::StringList selected = SelectedTexts(sets);
    if (selected.empty()) {
        Inform(owner, kNoSetToExtractMessage);
        return false;
    }
    const host::StringList layers = ExtractionLayers(selected, model);
    if (layers.empty())
        return false;
    // The extraction reads the stored list: one not stored would extract other layers.
    if (StoreExtractionLayers(host::Join(layers, kRowSeparator)) == 0) {
        Inform(owner, kTargetLayersNotStoredMessage);
        return false;
    }
    // Set after the list is stored and before the command goes out, so the command finds both in
    // place.
    HandOver().sourceDocument = host::DocumentManager::Get().Current();
    Send(L"KX_XREF_CREATENEW");
    return true;
}

}  // namespace kxxref
