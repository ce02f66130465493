// The main dialog bar's page by code.
#include "tarvo/app/bar/page_selection.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/duct_record_readers.h"

#include "host/base/format.h"

namespace tarvo::bar {
namespace {

constexpr int kEquipmentPartsType = 0;

// The null test comes first, so the later tests are made only on an id that refers to something.
bool LiveObject(host::ObjectId object)
{
    return !object.IsNull() && object.IsValid() && !object.IsErased();
}

// The support point of an equipment part at its connection point nearest to point.
bool SupportPointIsCircular(host::ObjectId object, const host::Point3d& point)
{
    // The lookup works on local copies, so the caller's point stays unchanged.
    host::Point3d at = point;
    host::Point3d nearest;
    int number = 0;
    host::ObjectId part = object;
    (void)KxComn_GetNearConnectPoint(part, at, nearest, &number);
    CAttributeData attributes;
    // Connection point 3 reads SPP3; when that is empty, the common SPPX value is used instead.
    std::wstring value = attributes.GetValueAttID(object, host::Format(L"SPP%d", number));
    if (value.empty())
        value = attributes.GetValueAttID(object, L"SPPX");
    if (value.empty())
        return false;
    host::StringList fields;
    if (KxComn_GetSplitString(value.c_str(), fields, nullptr, L",") != 0)
        return false;
    // The size test guards both index accesses: "D" alone gives false, and so does "D,角".
    return fields.size() >= 2 && fields[0] == L"D" &&
           fields[1].find(L"角") == std::wstring::npos;
}

}  // namespace

bool IsEditedDuctCircular(host::ObjectId object, const host::Point3d& point)
{
    // A null or erased object counts as not circular, so the duct page still opens.
    if (!LiveObject(object))
        return false;
    if (PipeComn_PgetPartsType(object) != kEquipmentPartsType)
        return DuctCore_IsRoundShape(object) != 0;
    return SupportPointIsCircular(object, point);
}

void SelectDlgBarPage(int code, int argument)
{
    // Uses only a bar that already exists.
    CTarvoDlgBar* bar = ExistingMainDialogBar();
    if (bar == nullptr || !bar->Handle().Exists())
        return;
    // Hidden before the switch, so kNoPage leaves the bar with no page showing.
    bar->HidePages();
    const DoubleClickState& clicked = DoubleClicks();
    switch (code) {
        case kNoPage:
            return;
        case 1:
        case kPipePageCode:
            bar->ShowPipePage(argument == 1);
            return;
        case 2:
            // A live last-clicked object overrides argument: with argument 1 and an object that is
            // not round, the page opens as not circular.
            bar->ShowDuctPage(LiveObject(clicked.lastObject)
                                  ? DuctCore_IsRoundShape(clicked.lastObject) != 0
                                  : argument == 1);
            return;
        case kDuctPageCode:
            // Here argument is ignored and equipment parts are judged by their support point,
            // which code 2 does not do.
            bar->ShowDuctPage(IsEditedDuctCircular(clicked.lastObject, clicked.lastPoint));
            return;
        case 3:
        case kWiringPageCode:
            bar->ShowWiringPage();
            return;
        case 4:
        case kCableRackPageCode:
            bar->ShowCableRackPage();
            return;
        case 5:
        case kBoxRoutePageCode:
            bar->ShowBoxRoutePage();
            return;
        case kConduitPageCode:
            bar->ShowConduitPage();
            return;
        case kBusDuctPageCode:
            bar->ShowBusDuctPage();
            return;
        default:
            bar->ShowSectionPage();
            return;
    }
}

}  // namespace tarvo::bar
