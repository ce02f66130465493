// Whether a dialog template shows its texts whole with the fonts the host draws: the template is
// made into a window of its own, with its caption, and its controls are checked as
// control_text_fit.h describes. Lists are empty in a template, so the caller gives the texts
// they will hold.
#pragma once

#include "host/export.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/dialog_template.h"

#include <string>
#include <vector>

namespace host {

struct ListSample {
    int controlId = 0;
    std::vector<std::wstring> items{};
};

// A template of a child window (a palette's page) is checked as a captioned pop-up, where its
// first row would meet the caption. The window is gone when this returns.
HOST_API std::vector<ControlFitProblem> FindTemplateFitProblems(
    const DialogTemplate& dialogTemplate, const std::vector<ListSample>& lists = {});

// One line per problem: "template 400 control 409 "4000": text 28 px wide in 26 px".
HOST_API std::wstring DescribeFitProblems(const DialogTemplate& dialogTemplate,
                                          const std::vector<ControlFitProblem>& problems);

}  // namespace host
