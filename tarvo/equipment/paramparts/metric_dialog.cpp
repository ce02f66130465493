// The registry of the variable-part dimension dialog.
#include "tarvo/equipment/paramparts/metric_dialog.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::paramparts {
namespace {

MetricDialogRunner& Runner()
{
    static MetricDialogRunner runner;
    return runner;
}

const StandInDeclaration kMetricDialogRegistry{StandInKind::Registry, "CWPMetricDlg::DoModalMode",
                                               owner::kVirtualGrid,
                                               [] { return static_cast<bool>(Runner()); }};

}  // namespace

void SetMetricDialogRunner(MetricDialogRunner runner)
{
    Runner() = std::move(runner);
}

MetricDialogAnswer RunMetricDialog(const MetricDialogRequest& request)
{
    const MetricDialogRunner& run = Runner();
    return run ? run(request) : MetricDialogAnswer{};
}

}  // namespace tarvo::paramparts
