/*
 * Runs the two pages as modal dialogs on the stack and maps their end codes to step results. The
 * view page's mapping is a separate function that needs no dialog.
 */
#include "AddIn/KXUserParts/wizard/page_runners.h"

#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/pages/layer_page.h"
#include "AddIn/KXUserParts/pages/view_page.h"
#include "AddIn/KXUserParts/prep/maker_view_files.h"

namespace kxup {

namespace {

constexpr int kCancelled = -5002;

}  // namespace

int ViewPageStepResult(int endCode)
{
    if (endCode == 1)
        return 0;
    if (endCode == 2)
        return -1;
    // The half-open range holds six codes: 16 passes through as a view, 17 falls to 1.
    if (endCode >= view_page::kFirstEndCode && endCode < view_page::kFirstEndCode + 6)
        return endCode;
    return 1;
}

int RunViewPage(int allViews)
{
    CUserPartsdlg2 page;
    return ViewPageStepResult(page.DoModal(allViews));
}

int RunLayerPage()
{
    CUserPartsdlg5 page;
    const int code = page.DoModal();
    switch (code) {
        case layer_page::kEndNext:
            CUserPartsdlg5::ShowAllLayers();
            return 0;
        case layer_page::kEndCancel:
            CUserPartsdlg5::ShowAllLayers();
            return -1;
        case layer_page::kEndBack:
            CUserPartsdlg5::ShowAllLayers();
            return 2;
        default:
            break;
    }
    // The layers are not all switched back on here, unlike after the three named codes.
    return WaitForEnter(LoadText(res::kWaitAfterCheck)) == kCancelled ? -1 : 1;
}

}  // namespace kxup
