// The attributes and the layer of the route being drawn: the records the route attribute pane
// edits (kept in "<system folder>\経路属性\RootAttr.dat"), the attribute list of a part placed from
// a palette, and the layer and colour of the palette's route from the route-layer table. Main
// thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace host {
class Color;
}
class CDuctView;

// One record per source row after row 0 that splits at "|" into exactly seven fields f0 to f6:
// "00000000|0000|", f0 to f5 each followed by "|", "1|", f6, then the title of attribute f0 (the
// ID itself without a title). Other rows are skipped. records is replaced.
void DuctView_BuildRouteAttrRecords(const host::StringList& rows, host::StringList& records);

// "<system folder>\経路属性\RootAttr.dat"; empty without the system folder setting.
std::wstring DuctView_RouteAttrFilePath();

// Hands the route attribute pane the records of rows for route kind 1 (pipe) or 2 (duct), with
// the RootAttr.dat path, the title (route word + "経路") and caption (route word + "経路属性編集").
void DuctView_OpenRouteAttrPane(int routeKind, const host::StringList& rows);

// Keeps what the route attribute pane is given: the records, the path (the palettes delete that
// file when a new route starts), title and caption; then shows the pane with them, the title as
// the row text and the caption as the group name.
void RootAttrView_ShowRecords(const host::StringList& records, const std::wstring& path,
                              const std::wstring& title, const std::wstring& caption);

// Deletes RootAttr.dat of the route attribute folder; a missing file is no error. Only that file
// name in that folder is removed, never through a symbolic link: a linked folder is left alone,
// and a link of that name is removed itself, its target never. Nothing without the system
// folder setting. True when a file was removed.
bool DuctView_DeleteRouteAttrFile();

// The attribute list of a part about to be placed: the first record of the part attribute file
// (read at the scale of the route list's header, its third field) replaces out when a file is
// given; then the values of the part-attribute filter's IDs (RTPARTS of DuctRootAttr.Ini, and
// SPNM, SBNM, SNAM, SANM) are copied from the route attribute list.
void DuctView_BuildPartAttrList(const std::wstring& partAttrFile,
                                const host::StringList& routeAttrs, host::StringList& out);

// The IDs of the part-attribute filter: key ATTRID ("|"-separated) of section RTPARTS of
// "<system folder>\経路属性\DuctRootAttr.Ini", then SPNM, SBNM, SNAM and SANM.
host::StringList DuctView_PartAttrFilter();

// The layer and colour of the route keyed by key (the use folder of the palette's choice): in
// the customer variant RVM the palette's system record when it has a layer and colour, else the
// route-layer table's row whose key (column 6, ignoring case) equals the longest leading part of
// key. 0 when found; -1 with layer empty otherwise (no table, no row, an empty key).
int DuctView_GetRouteLayer(const CDuctView* palette, const std::wstring& key, std::wstring& layer,
                           host::Color& color);
