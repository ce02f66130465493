// Small helpers of the duct palette: the equipment-riser choices, the number comparison of its
// sorted lists, the type list selection, the hand-over of its commands to the main dialog bar
// and the system mode applied to its height controls. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/message.h"

#include <string>

class CDuctView;

// Fills list with the equipment-riser choices: 無, 振上げ４５°, 振下げ４５°, 振上げ９０°,
// 振下げ９０°.
void DuctView_GetRiserChoices(host::StringList& list);

// 1 when a > b, 0 when equal, -1 otherwise: the ascending order of the palette's number lists.
int DuctView_CompareDoubles(double a, double b);

// Selects text in the type list 430 and stores it in m_strType; a text not listed selects the
// first entry, whose text text then takes. An empty list (or none) changes nothing.
void DuctView_SelectTypeText(CDuctView* palette, std::wstring& text);

// Hands command to the duct page of the main dialog bar when the bar exists. Always 1.
int DuctView_ForwardToDialogBar(CDuctView* palette, host::WParam command);

// The system mode (KEITOU_MODE) on the palette: the FL list 406, EL list 460, floor list 443 and
// the buttons 438, 237 and 422 enabled only outside it; in it the FL becomes "0" in m_strFL and
// list 406, and the list's focus loss is posted so its clean-up runs; then the lists show the
// members and the FL row is selected. Nothing without a palette window.
void DuctView_ApplySystemMode(CDuctView* palette);

// The type names for the type list: with text empty, those the project file (none in bus-duct
// mode) records for the palette's division (list 401) and use (m_strUse), with folder the first
// type's folder "<standard parts><route folder>\<division>\<use>\<type>" when the standard-parts
// folder is set (else folder is emptied); with a text, the divisions of the folder text names
// below the standard-parts folder, folder the first one's path. The palette's route folder (or
// the bus-duct mode's default) becomes the engine's current one. Nothing without a palette.
void DuctView_ListTypeTables(CDuctView* palette, const std::wstring& text, host::StringList& names,
                             std::wstring& folder);

// Refills the type list 430 from DuctView_ListTypeTables (no text), selecting the entry equal to
// text (caseless), else the first, into m_strType; with no types the list and m_strType are
// emptied.
void DuctView_RefreshTypeList(CDuctView* palette, const std::wstring& text);
