// What a drawn part is to the IFC export (a straight piece, an elbow, a tee, a cross, a reducer,
// a valve, another fitting or a piece of equipment), told from its part name and records, and
// the typing row a part of that kind takes when Property.csv has none for it, so that no duct or
// pipe part stays a building-element proxy.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kxifc {

enum class ExportPartKind { Straight, Elbow, Tee, Cross, Reducer, Valve, Fitting, Equipment };

// routeKind: 0 equipment, 1 pipe, 2 duct (any other kind is read as a route). partName: the
// part's name (KX_ELEMENT element 0 of its block, else the block's name). attributes: its
// KX_ATTR record; ductPara: its KX_DUCTPARA record (empty for pipes). A part nothing tells
// apart is a Fitting.
ExportPartKind PartKindOf(int routeKind, std::wstring_view partName,
                          const host::StringList& attributes, const host::StringList& ductPara);

// The kind's word, as the condition source KX_PART of Property.csv compares it and the Common
// set's Part value of a default row gives it: "Straight", "Elbow", "Tee", "Cross", "Reducer",
// "Valve", "Fitting", "Equipment".
const wchar_t* PartKindWord(ExportPartKind kind);

// A Property.csv row (kind code, note, entity, type entity, predefined type, own set, the three
// Common values, no condition, name attribute SNAM) for a part of the route kind (0, 1 or 2) and
// part kind. code: the row's kind code (S, P, or the duct's shape code). The third Common value,
// the system code, is the duct's use (S303) or the pipe's material (S040) from attributes.
host::StringList DefaultTypingRow(int routeKind, const std::wstring& code, ExportPartKind kind,
                                  const host::StringList& attributes);

}  // namespace kxifc
