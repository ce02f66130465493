// The one owner of the chosen-part values.
#include "tarvo/common/chosen_part.h"

namespace tarvo {

ChosenPartValues& ChosenPart()
{
    static ChosenPartValues values;
    return values;
}

PreviewPaneStart& PreviewPaneStartValues()
{
    static PreviewPaneStart start;
    return start;
}

void ResetChosenPart()
{
    ChosenPart() = {};
    PreviewPaneStartValues() = {};
}

}  // namespace tarvo

namespace tarvo::equipment {

std::wstring& RiserPartPath()
{
    static std::wstring path;
    return path;
}

}  // namespace tarvo::equipment
