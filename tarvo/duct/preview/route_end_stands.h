// The stand symbol that the plan shows where a route part turns vertical, inserted with the
// part's records: its KX_LINK, its KX_ATTR with the level S401 and the vertical length S304, and
// a fresh KX_DUCTPARA list of the stand duct. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// The standard stand symbol by the part's material (DuctCore_MakeStandSymbol), turned by
// angleDeg, at insertion; level is the level at the symbol, otherLevel the other end's (S304 =
// otherLevel - level, negative for a drop). typeText is not read. 0 with newId the symbol added
// to model space; -1 with newId null and nothing written when it could not be made or
// added.
int DuctCore_InsertStandSymbol(double angleDeg, const host::Point3d& insertion, host::ObjectId part,
                               double level, double otherLevel, const std::wstring& typeText,
                               host::ObjectId& newId);

// The same with the stand block sized from the part (W S121 by H S122; half of D S120 for a
// round duct) and patterned by its use S303 (DuctCore_MakeStandBlock), turned by angleDeg.
int DuctCore_InsertStandBlock(double angleDeg, const host::Point3d& insertion, host::ObjectId part,
                              double level, double otherLevel, const std::wstring& typeText,
                              host::ObjectId& newId);

// Rewrites list (in: the part's list, out: the stand duct's list): part name 角立ﾀﾞｸﾄ or
// 丸立ﾀﾞｸﾄ, 単独配置: when the list held a non-zero value of it, 単線PG:StandDuct, the angles,
// the display factor, the branch form (bifurcation 0 直付), ARM1, ARML, 複線PG:立ﾀﾞｸﾄ, the
// material, 複線倍率:1.0 and W1, H1, D1 from the engine's size texts.
void DuctCore_MakeStandParaList(host::StringList& list, int rectangular, int bifurcation,
                                int material, double armDeg, double singleAngleDeg,
                                double doubleAngleDeg);
