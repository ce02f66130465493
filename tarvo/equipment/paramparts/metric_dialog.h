// The variable-part dimension dialog (CWPMetricDlg, dialog 548 "可変部品") as the model-number
// editor runs it: what it is given and the model line it gives back. The shell registers the
// dialog (tarvo/ui/variablepart) at load; before that every run answers Cancel. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvo::paramparts {

struct MetricDialogRequest {
    std::wstring partPath;                 // the current variable part's table
    std::wstring modelLine;                // the row's model line, in the list file's format
    int nextSetNumber = 0;                 // the set number a new model gets
    std::vector<std::wstring> modelNames;  // the list's model names (only when adding)
    bool adding = false;
    bool modelEditing = true;  // the dialog's model-editing switch
};

struct MetricDialogAnswer {
    int result = 2;          // 1 confirmed (kIdOk), else Cancel
    std::wstring modelLine;  // the added or modified model when confirmed
};

using MetricDialogRunner = std::function<MetricDialogAnswer(const MetricDialogRequest&)>;

// Registered by the dimension dialog's owner; an empty runner withdraws it.
void SetMetricDialogRunner(MetricDialogRunner runner);
// The dialog run modally over the main frame; Cancel while none is registered.
MetricDialogAnswer RunMetricDialog(const MetricDialogRequest& request);

}  // namespace tarvo::paramparts
