// The flexible-duct palette's rules that need no window: the lists it starts with, the level
// steps of its 90-degree buttons, the height-reference shift, the values its fields are set to
// when they lose the focus, the riser-connection counter and pop-up choices, and the line-type
// table it reads at start. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::flexduct {

// The lists filled at start, in their order: D (the Ormund variant puts "0" in front), FL
// (4250 down to -2000), W and H (100 to 2500 by 25, then 2550 to 2650), R.
host::StringList StartDiameters(bool ormund);
host::StringList StartLevels();
host::StringList StartSideSizes();
host::StringList StartRadii();

// The FL a 90-degree button gives: FL + (2 R + 200) up (direction 1), FL - (2 R + 200) down
// (direction -1), rounded half away from zero, "%d".
std::wstring LevelAfterBend(const std::wstring& level, const std::wstring& radius, int direction);

// The FL that keeps the duct where it was when the height reference changes from one of
// "上端", "中心", "下端" to another, for the duct height H; "%g". Unknown texts: FL unchanged.
std::wstring LevelForReference(const std::wstring& from, const std::wstring& to,
                               const std::wstring& level, const std::wstring& depth);

// The text a field holds after it lost the focus (D 11026, FL 11027, W 11029, H 11030,
// R 11045): D negative becomes "150" (Ormund "0"); W and H below 1 "400" and "300"; R below 1
// "1"; FL "%g"; the others "%d" of the whole value. Other ids: the text unchanged.
std::wstring NormalisedOnLeave(int controlId, const std::wstring& text, bool ormund);

// A number text made whole: a value with a fractional part becomes its integer part ("%d").
std::wstring WholeNumberText(const std::wstring& text);

// The riser-connection counter after a press of 11015: one higher, 0 after 59.
int NextRiserConnectMode(int mode);

// The mode and button label of a riser-connection choice (the folder's category and the file
// title after its display-name conversion); false for a pair that is not a choice.
bool RiserConnectChoice(const std::wstring& category, const std::wstring& title, int& mode,
                        std::wstring& label);

// The folder the riser-connection pop-up shows: "<system>\立管接続\ダクト\丸\" for a round
// route, "…\角直付\" for a rectangular one with shape index 0 and "…\角二又\" for any other.
std::wstring RiserConnectFolder(const std::wstring& systemFolder, bool rectangular,
                                int shapeIndex);

// The title a display-name table gives a file title: the field after one equal to it (ignoring
// case) in the "|"-separated table, else the title itself.
std::wstring DisplayTitle(const host::StringList& tableFields, const std::wstring& title);

// The line-type table of a file: each line "*NAME..." followed by a line beginning "A" gives the
// pair (name trimmed, the "A" line). A file that cannot be read leaves both lists empty.
void ReadLineTypeTable(const std::wstring& path, host::StringList& names,
                       host::StringList& patterns);

}  // namespace tarvo::flexduct
