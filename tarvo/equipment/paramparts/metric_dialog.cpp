// The registry of the variable-part dimension dialog.
#include "tarvo/equipment/paramparts/metric_dialog.h"

namespace tarvo::paramparts {
namespace {

MetricDialogRunner& Runner()
{
    static MetricDialogRunner runner;
    return runner;
}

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
