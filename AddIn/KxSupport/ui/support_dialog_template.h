// Dialog 102 "可変部材", the support dialog's layout, and the ids of its controls.
#pragma once

#include "host/ui/dialog_template.h"

#include <array>

namespace kxsupport::dialog_ids {

// OnMessage tells the controls apart by these numbers alone, so no two controls may share one.
inline constexpr int kResource = 102;
inline constexpr int kTypeLabel = 1050;
inline constexpr int kType = 1048;
inline constexpr int kModel = 1001;
inline constexpr int kDataSheet = 1002;
inline constexpr int kNumber = 1047;
inline constexpr int kNonStandard = 1049;
inline constexpr int kMemberSet = 1026;
inline constexpr int kLevelLabel = 1043;
inline constexpr int kLevel = 1044;
inline constexpr int kDraw = 1046;
inline constexpr int kEnd = 1045;

// A new row needs its ids below, its tops in the layout and a larger field array in the dialog
// class, whose sizes 12 and 8 are written out there. Ids left out of a list would silently become
// 0.
inline constexpr size_t kParameterRows = 12;
inline constexpr size_t kMemberRows = 8;
// Label and field of a row share the index. The last two rows leave the run at 1057, so ids are
// looked up here and not computed.
inline constexpr std::array<int, kParameterRows> kParameterLabels = {
    1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020, 1022, 1057, 1059};
inline constexpr std::array<int, kParameterRows> kParameterFields = {
    1005, 1007, 1009, 1011, 1013, 1015, 1017, 1019, 1021, 1023, 1058, 1060};
inline constexpr std::array<int, kMemberRows> kMemberLabels = {1027, 1029, 1031, 1033,
                                                               1035, 1037, 1039, 1041};
inline constexpr std::array<int, kMemberRows> kMemberFields = {1028, 1030, 1032, 1034,
                                                               1036, 1038, 1040, 1042};

}  // namespace kxsupport::dialog_ids

namespace kxsupport {

host::DialogTemplate SupportDialogTemplate();

}  // namespace kxsupport
