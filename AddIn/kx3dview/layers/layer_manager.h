// What the 3D layer manager (dialog 232 "３D画層管理") works on, apart from its window: the list of
// the drawing's layers with their marks, the preset buttons, applying the marks with the follow-up
// commands, and deleting the 3D model with its layers; the follow-up command lists that the
// layer-management command fills; and the choice of the 3D layer selection (dialog 211). Main
// thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Database;
}

namespace kx3d {

// One row of the manager.
struct ManagedLayer {
    std::wstring name;
    int on = 0;          // the mark: 1 = the layer is to be on
    int model = 0;       // the name begins with "_KX_3D" (any case)
    int insulation = 0;  // a model layer with "_保温材" after its first character
    int steel = 0;       // holds a structural member
    int element = 0;     // holds a 3D solid or another AEC object
    int deleted = 0;     // erased by the delete button
};

// The AEC kind of an object (ADTObjApi_Check: 1, 3, 5 members, 2, 4, 99 other AEC objects, 0
// none).
using AecKindOf = std::function<int(host::ObjectId)>;
// AecUtil's classifier.
AecKindOf AecUtilKinds();

// The key the list is sorted by: "~" + the name for a name beginning with an ASCII digit or
// letter (upper-cased when it begins with a lower-case letter), else the name itself.
std::wstring ManagedLayerKey(const std::wstring& name);
// The layers of the drawing as the manager lists them: xref layers ("|" after the first
// character) and program layers ("_KX_" but not "_KX_3D") left out, sorted by ManagedLayerKey,
// steel and element layers found by a scan of every entity.
std::vector<ManagedLayer> BuildManagedLayers(host::Database& db, const AecKindOf& aecKind);

// The preset buttons: mode 0 plan layers, 1 model layers, 2 both.
struct LayerPresetChoice {
    bool withoutInsulation = true;  // "保温材なし"
    bool withInsulation = false;    // "保温材付き"
    bool steel = true;              // "鋼材含む"
    bool aecElements = true;        // "ACA要素含む"
};
void ApplyLayerPreset(std::vector<ManagedLayer>& layers, int mode, const LayerPresetChoice& choice);

// Switches the drawing's layers as the entries say (program layers off when only model, steel or
// element layers are on, else on). 1 when a model layer is on, 0 when not, -1 when the layer
// table cannot be read (nothing changed).
int ApplyManagedLayers(host::Database& db, const std::vector<ManagedLayer>& layers);
// After applying: "REGEN" sent, "CANCELCMD" posted, then the 3D list when the result is not 0,
// else the 2D list.
void SendLayerFollowUps(int applied);

// Erases the entities on "_KX_3D*" layers (references with their block definitions, solids;
// frozen or locked layers thawed and unlocked for it and set back), then every unreferenced
// "_KX_3D" layer; the entries of erased layers are dropped from the list.
void DeleteModelLayers(host::Database& db, std::vector<ManagedLayer>& layers);

// The follow-up command lists of the manager: one process-wide pair, refilled by every run of
// the layer-management command.
struct LayerFollowUps {
    host::StringList plan;   // "2D画層管理"
    host::StringList model;  // "3D画層管理"
};
LayerFollowUps& LayerFollowUpLists();
// A settings value split at "," with every double quote removed from each piece; empty for an
// empty value.
host::StringList FollowUpCommandsOf(const std::wstring& value);
// Empties and refills both lists from the values of the two keys.
void FillLayerFollowUps(const std::wstring& planValue, const std::wstring& modelValue);

// The choice of the 3D layer selection: the selected rows' names in list order, and whether
// every row was selected (also for an empty list).
struct ChosenLayers {
    host::StringList names;
    bool all = true;
};
ChosenLayers ChooseLayers(const host::StringList& rows, const std::vector<bool>& selected);
// The rows of the 3D layer selection: the drawing's layers beginning "_KX_3D" (case-sensitive),
// sorted.
host::StringList ModelLayerRows(host::Database& db);

// Forgets the follow-up lists (the add-in's process state reset).
void ResetLayerManager();

}  // namespace kx3d
