// Read-only tests on flexible-duct parts by their block names and parameter lists: the hopper
// kind, the reducer and tee codes and the third-arm value. Main thread only.
#pragma once

#include "host/db/ids.h"

// By block name: 2 "RBHPRR", 4 "RBHPHI", 1 any other "RBHP", else 0.
int KDuctCore_GetHopperKind(host::ObjectId id);
// "複線PG:" "LJD111" sets rectangular, "LJD411" sets round (each to 1, the other left). The
// result is 1 when either flag is set.
int KDuctCore_IsReducerPart(host::ObjectId id, int& round, int& rectangular);
// "複線PG:" "LJD140" 1, "LJD14A" 2, else 0.
int KDuctCore_GetTeeCode(host::ObjectId id);
// 1 when the "S3:" value reads as a non-zero number, else 0.
int KDuctCore_VizA3(host::ObjectId id);
