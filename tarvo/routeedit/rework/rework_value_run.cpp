// The value dialog run for the rework commands, with the height picks its 高 button asks for.
#include "tarvo/routeedit/rework/rework_value_run.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/routeedit/edit/height_pick.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/root_edit_value_settings.h"

int RouteEdit_RunHeightDialog(int mode, int routeKind, int shapeFlag, std::wstring& heightText,
                              std::wstring& widthText, std::wstring& rectHeightText,
                              std::wstring& sizeText, host::ObjectId part, int& differenceFlag,
                              int& confirmFlag, int* freeAngleFlag)
{
    namespace v = tarvo::routeedit::root_edit_value;
    heightText.clear();
    widthText.clear();
    rectHeightText.clear();
    sizeText.clear();
    CRootEditDlg2 dialog;
    int answer = dialog.DoModal(mode, routeKind, shapeFlag, part);
    while (answer == v::kAnswerPickHeight) {
        double height = 0.0;
        if (PickRouteHeight(height, nullptr))
            dialog.heightEntry = KxComn_RealFormat(height, -1, 1);
        answer = dialog.DoModal(mode, routeKind, shapeFlag, part);
    }
    differenceFlag = dialog.differenceFlag;
    confirmFlag = dialog.confirmFlag;
    if (freeAngleFlag != nullptr)
        *freeAngleFlag = dialog.freeAngleFlag;
    if (tarvo::routeedit::IsHeightValueMode(mode)) {
        const tarvo::routeedit::ValueDialogSettings settings =
            tarvo::routeedit::ReadValueDialogSettings();
        const bool elevations = settings.elRoute || settings.rvmElevation;
        heightText = elevations && (routeKind == v::kPipe || routeKind == v::kDuct)
                         ? dialog.convertedHeight
                         : dialog.heightEntry;
    } else if (tarvo::routeedit::IsRadiusValueMode(mode)) {
        sizeText = dialog.radiusEntry;
    } else if (routeKind != v::kPipe && shapeFlag != 0) {
        widthText = dialog.widthEntry;
        rectHeightText = dialog.rectHeightEntry;
    } else {
        sizeText = dialog.sizeEntry;
    }
    return answer;
}
