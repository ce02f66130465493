// The pipe palette's riser placement (button 364 "竪管配置"): the riser drawing for the
// palette's single or double line and the equipment placement that places it.
#pragma once

#include <string>
#include <vector>

#include "host/base/text.h"

class CPipeView;

// Chooses the riser drawing, makes it the riser part and sends KX_PIPE_STAND. A riser whose
// drawing is missing is made from the base drawing of its name (the view suffix left out)
// scaled by the size's second value (PipeView_MakeScaledRiser); nothing is sent when neither
// exists.
void PipeView_PlaceRiser(CPipeView& palette);

// The real-size riser drawing of the size: "<system>\立管\<field 7>.dxf" of the size-table row
// whose first field equals size (any case; rows of fewer than 7 fields do not match). 0 with
// the path, 1 (path emptied) without such a row.
int PipeView_GetRealSizeRiserFile(const std::vector<host::StringList>& sizeRows,
                                  const std::wstring& systemFolder, std::wstring& path,
                                  const std::wstring& size);

// The base drawing scaled about the origin by factor, written as the ".dxf" of the twin's name
// as a new file (never over one that is there) and the twin answered; when the parts folder
// cannot take it (or the name is taken), a private copy in the host's temporary folder is
// answered instead. Empty when the base cannot be read or no copy can be written.
std::wstring PipeView_MakeScaledRiser(const std::wstring& base, const std::wstring& twin,
                                      double factor);

// The ".dwg" twin of a riser drawing and its base (the view suffix from the last "-" to the last
// "." left out): "A\B-01.dxf" gives "A\B-01.dwg" and "A\B.dwg".
void PipeView_RiserDrawingTwins(const std::wstring& drawing, std::wstring& twin,
                                std::wstring& base);
