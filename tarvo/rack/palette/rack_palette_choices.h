// Choices other commands make on the cable-rack palette as the user would: the wiring system,
// the selections a rack part's file path names, the kind and material, and the mounting level.
// Each change is followed by the notification the palette takes from its own controls. Main
// thread only.
#pragma once

#include <string>

class CCRackView;

// The category and then the division whose texts begin with the ones given are selected; a
// found category is announced (its divisions are refilled) before the division is chosen, and
// the palette is refreshed keeping its mounting level. False when the category was not found.
bool SelectRackWiringSystem(CCRackView& palette, const std::wstring& category,
                            const std::wstring& division);

// For "...\<category>\<division>\<folder>\<file>": the category and division equal (any case)
// to those folder names, and in list 601 the first representation whose text occurs in the file
// name; each changed selection is announced. False, nothing changed, for a path with fewer
// parts or a part that is not a plain name.
bool SelectRackFromPartPath(CCRackView& palette, const std::wstring& path);

// A rack part chosen in the parts preview pane: the palette made when missing, its selections
// taken from the part's path and KX_VIEW_CRACK sent. 0; 1 when the palette cannot be made.
int ShowCRackViewForPart(const std::wstring& path);

// Kind and material selected by exact text, the materials refilled for the kind first. A kind
// that is not listed clears the material selection; false then, and false for a material that
// the kind does not list.
bool SelectRackKindMaterial(CCRackView& palette, const std::wstring& kind,
                            const std::wstring& material);

// The mounting level written into list 605 ("%g"; "0" in system mode): an equal item selected,
// else the number added in the list's order and selected, else the text typed; then the list's
// selection change (kill-focus when only typed) is posted.
void SetRackMountingLevel(CCRackView& palette, double level);
