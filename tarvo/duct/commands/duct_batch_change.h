// The batch change of a drawn duct route (KX_DUCT_CHANGE): the duct palette's current route
// settings given to every part of a picked route or of the stretch between two picked pieces,
// then the route rebuilt at the drawing's display scale. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CDuctView;

namespace tarvo::duct {

// The palette values a run gives the parts it changes.
struct BatchChangeValues {
    std::wstring division, use, useCode, type, material, system, hatchPattern, partsTable;
    std::wstring singleLinetype, singleLineWeight, doubleLinetype, doubleLineWeight;
    int busDuct = 0;
    double ductScale = 1.0;  // 1 when the setting is 0
};

// The route values of the palette, the bus-duct mode and the duct scale setting.
BatchChangeValues ValuesOf(const CDuctView& palette);

// The run of the command with the values given: the selection, the check of every part's layer,
// the records and the rebuild.
void RunBatchChange(const BatchChangeValues& values);

// The eleven-field KX_LINK record of a changed part, each field followed by "|": kind 2, the
// palette's division, use and use code, an empty field, field5, the palette's single-line
// linetype, singleWeight, the palette's double-line linetype, doubleWeight and the part's kept
// double-line flag.
std::wstring BatchChangeLinkRecord(const BatchChangeValues& values, const std::wstring& field5,
                                   const std::wstring& singleWeight,
                                   const std::wstring& doubleWeight,
                                   const std::wstring& doubleLineFlag);

// The attribute template of a changing part: partsTable for route pieces and stand symbols;
// for fittings "<folder>\<SANM>.csv" in the route-parts index folder ([環境設定] 経路部品索引),
// "Y字管" standing for "T字管" when "A2:" is 45, else the same name in the route-parts folder
// ([環境設定] 経路部品); with a shape change the counterpart's table of that path.
std::wstring BatchChangeTemplateOf(host::ObjectId part, const std::wstring& partsTable);

// The display factor of the rebuild for drawing scale s: s in [1, 30) and [100, 200) as it is,
// [30, 100) times 1.25, any other times 0.8; divided by 100.
double BatchChangeDisplayFactor(double scale);

// The first part of the list on a locked layer; the null id when every layer is usable. Checked
// for the whole stretch before any record changes, so a refused run leaves every part as it was.
host::ObjectId FirstLockedPart(const host::ObjectIdList& parts);

}  // namespace tarvo::duct

// KX_DUCT_CHANGE: picks one route piece (the whole route changes) or, with [ｵﾌﾟｼｮﾝ] CHDUCT on, a
// start and an end piece (only the stretch between them), rewrites every changing part's
// KX_LINK, KX_ATTR and KX_DUCTPARA from the palette and rebuilds the route. A part on a locked
// layer refuses the whole run before anything changes. Nothing without a palette.
void DuctView_ChangeRoute();
