// The current project and floor of the running host, what a change of project sets off, and the
// drawing scale kept in the drawing's summary information ("PSS") for the pipe palette. The
// palettes that react register their handlers here; main thread only.
#pragma once

#include "host/db/fwd.h"

#include <functional>
#include <string>

namespace tarvo {

// The current project name (set by KxceComn_SetCurrentProject) and floor name (set from KX_FLOOR
// whenever KxceComn_GetProject reads a drawing with the record).
std::wstring& CurrentProjectName();
std::wstring& CurrentFloorName();
// The current piping spec name (set by the pipe palette's spec mode and by the add-ins); empty
// for none.
std::wstring& CurrentSpecName();
// The name the spec readers look the current spec up by: an add-in may name the spec by the path
// of its file, whose folder and ".spec" go ("S1" for "...\スペック\S1.spec" and for "S1").
std::wstring CurrentSpecBaseName();

// What a change of the current project reloads: the pipe palette's floor lists, the design
// manager (told the address of the current project name) and the route palettes of the main
// dialog bar. Each is called with the new name; an empty function is skipped.
struct ProjectChangeHandlers {
    std::function<void(const std::wstring&)> pipePaletteFloors;
    std::function<void(const std::wstring*)> designManager;
    std::function<void()> routePalettes;
};
ProjectChangeHandlers& ProjectHandlers();

// The plan drawing's database when the current document is a linked section drawing; null
// otherwise. Installed by the section drawings' controller.
using SectionPlanLookup = std::function<const host::Database*()>;
void SetSectionPlanLookup(SectionPlanLookup lookup);

// Hands a drawing's scale to the pipe palette while the palette exists; empty otherwise.
using PipePaletteScaleHandler = std::function<void(double)>;
void SetPipePaletteScaleHandler(PipePaletteScaleHandler handler);

// Forgets the names and handlers (process reset).
void ResetCurrentProject();

}  // namespace tarvo

// Makes project the current project. With onlyWhenChanged set nothing happens when it is already
// current. In a linked section drawing the project is the plan drawing's, whatever is passed;
// nothing happens when the plan drawing has no frame.
void KxceComn_SetCurrentProject(const wchar_t* project, bool onlyWhenChanged);

// The drawing's "PSS" property (0 reads 1). Without it the main settings file's [環境設定] PSS,
// when a non-zero number, is stored in the drawing and returned; else 1. db null: the working
// drawing.
double KxceComn_GetDrawingScale(host::Database* db);
// Sets "PSS" to scale ("%.15g"), adding the property when missing.
void KxceComn_SetDrawingScale(double scale, host::Database* db);
// Hands db's drawing scale to the pipe palette when it exists (a document becoming current).
void KxceComn_SyncPipePaletteScale(host::Database* db);
