// Part drawings and fitting tables taken from the folders of the active piping spec: the table
// base of a fitting key, a part path moved into the spec's folder, and a preview text rewritten
// for it (marked "*SPEC"). Without an active spec nothing changes. Main thread only.
#pragma once

#include <string>

class CPipeView;
struct dragdata;

namespace tarvo::pipe {

// The spec folder of a fitting key from the spec's table entries (1 elbows, 2 tees, 3 the other
// parts; the text after an entry's last "," with "/" as "\"): "L", "LL" the elbow folder, "45L",
// "45LL" that folder with "45" before its last name, "T" the tee folder, "Y" that with "45", "S"
// entry 3, "SE" entry 3's folder followed by "SE"; empty for another key or an empty entry.
std::wstring SpecKeyFolder(const std::wstring& key, const std::wstring& elbows,
                           const std::wstring& tees, const std::wstring& others);

// Registers PipeComn_SpecTableFolder as the fitting look-ups' spec table (the plug-in's load).
void InstallSpecTableLookup();

}  // namespace tarvo::pipe

// The route-parts index folder, "\" and the key's spec folder, when a spec is active and that
// base with ".csv" exists; else empty.
std::wstring PipeComn_SpecTableFolder(CPipeView* palette, const std::wstring& key);
// With a spec active: a path whose key (the file name before its last "-") has a spec base
// becomes that base followed by the file name from that "-" on.
void PipeComn_SpecPartPath(CPipeView* palette, std::wstring& path);
// With a spec active: a preview text whose second word is a part path "<key>-<view>" of a key
// with a spec base gets that word as "<base>-<view>.dxf" and "*SPEC" after its last word.
void PipeComn_SpecDragText(dragdata* drag, std::wstring& text, CPipeView* palette);
