// The information check's texts of one entity as text: the three lines composed from its
// attribute values by the choices of the information-check dialog, the wire texts of a wiring
// route, and the rules they share (missing values, the two-decimal cut, the parameter look-up).
// No drawing: values come through a look-up the caller gives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kxreport {

// The dialog's check boxes.
struct InfoChoices {
    bool size = false, height = false, quantity = false, section = false, workItem = false,
         material = false, sw = true, airVolume = false;
};

// What one run of the information check reads once.
struct InfoRun {
    InfoChoices choices;
    bool switchMode = false;     // SW_REPORTCHECK "ON"
    bool airVolumeMode = false;  // customer RVM
    bool ormund = false;         // customer オルムンド
    bool pipeBSize = false;      // the main plug-in's pipe B-size option
    int switchPosition = 2;      // SW_PLOTLOCATION
    double textHeight = 1.0;
    double widthFactor = 1.0;
    // 属性IDパラメータ.csv: attribute id, parameter code, parameter name.
    std::vector<std::vector<std::wstring>> parameters;
};

enum InfoMode { kInfoRoute = 0, kInfoSymbol = 1, kInfoEquipment = 2, kInfoSwitch = 3 };

// Empty, "-" or "－".
bool IsMissingValue(const std::wstring& value);
// Cut three characters after the first "." (2500.456 gives 2500.45), never rounded; the whole
// text, however long.
std::wstring CutToTwoDecimals(const std::wstring& value);
// The name of the first row of the table whose id and trimmed code match; empty when none, when
// the matching row has no name column or the name is missing.
std::wstring LookUpParameterName(const std::vector<std::vector<std::wstring>>& table,
                                 const std::wstring& id, const std::wstring& code);

using AttributeLookUp = std::function<std::wstring(const std::wstring& id)>;

struct InfoLines {
    std::wstring line1, line2, line3;
};
// The entity's kind (0 to 6, -1 without KX_LINK; 3 for an ETAT-marked one) and whether it is
// ETAT-marked decide what is read; entries are the texts of its KX_ATTR data (for line 3).
// nullopt when the size is asked of a duct that is neither rectangular nor round.
std::optional<InfoLines> ComposeInfoLines(int kind, bool etatMarked, int mode,
                                          const AttributeLookUp& value,
                                          const std::vector<std::wstring>& entries,
                                          const InfoRun& run);

// The wire texts of a wiring route: one per MW02, MW03, … value up to the first empty one.
std::vector<std::wstring> WireTexts(const AttributeLookUp& value, const InfoRun& run);

// The modes a run writes for an entity of this part name and ETAT value.
std::vector<int> InfoModesOf(const std::wstring& partName, int etat, bool switchMode);

// The text angle of a route piece whose direction is angleDeg, in [0, 360): rounded half up to
// a whole degree, turned by 180 when 90 < t <= 270 so that the text reads upright, then brought
// into [0, 360) (a piece at 120 degrees gives 300, at 360 gives 0).
double RouteTextAngle(double angleDeg);

}  // namespace kxreport
