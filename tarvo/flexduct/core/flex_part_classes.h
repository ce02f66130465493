// What kind of route part a flexible-duct object is, from its part name: the classifiers are the
// duct engine's (one table for both engines), beside the flexible-duct readers of the KX_LINK kind
// and the choice of the plan-symbol name of a fitting turned to a new orientation. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// Part kind: 0 "KK", 1 "RT", 2 to 12 the "RB" symbol families by their third letter (L 2, T 3,
// C 4, S 5, R 6, E 7, 4 8, 9 9, H 10, V 11, M 12), 13 end plates and insect screens, 14
// route-to-route connections, 15 other fittings, 999 an "RB" fitting without KX_DUCTPARA, -1
// anything else. As DuctCore_GetPartKind.
int KDuctCore_GetPartKind(host::ObjectId id);
// As KDuctCore_GetPartKind, but "RBS" splits into 5 ("-" or a digit fourth), 51 ("RBSL"), 52
// ("RBST") and 53 (other), and other fittings give 999. As DuctCore_GetPartKindDetail.
int KDuctCore_GetPartKindDetail(host::ObjectId id);

// The link kind of a KX_LINK first string: the digit that begins its eleventh "|" field (0 when
// that is no digit); 0 when the string has fewer than ten "|".
int KDuctCore_LinkFlagOfText(const std::wstring& first);
// KDuctCore_LinkFlagOfText of the object's KX_LINK record; 0 without the record.
int KDuctCore_GetLinkFlag(host::ObjectId id);

// The prefix of the new plan-symbol block of a fitting named oldName (prefixes compared ignoring
// case, first match): "RBL-" by its "A2:" item (not 90 with vsNo 1 or 2: "RB45L"; 90: RBSLU or
// RBSLD by angle and vsNo), "RBT-" (RBSTU, RBSTD or RBSTR by angle and vsNo), "RBTH-" RBSTH,
// "RBTD-" RBSTN, "RBHP-" RBHP, "RBSLU-" RBSLU, "RBSLD-" RBSLD. The angle is cut toward zero to a
// whole degree and must be 0, 90, 180 or 270 for the angle tables. Empty when nothing is chosen.
std::wstring KDuctCore_ChooseSymbolPrefix(const host::StringList& paraList,
                                          const std::wstring& oldName, int vsNo, double angle);
// newName := a block name no block of the drawing has yet, made of the chosen prefix and four
// digits (or "-" and a number). 0; -1 with newName unchanged when nothing is chosen or no free
// name can be formed (nothing is to be renamed or built then).
int KDuctCore_GetSymbolBlockName(const host::StringList& paraList, std::wstring oldName, int vsNo,
                                 double angle, std::wstring& newName);
