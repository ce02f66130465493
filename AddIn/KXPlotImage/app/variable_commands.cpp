#include "AddIn/KXPlotImage/app/variable_commands.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/db/coded_value.h"
#include "host/editor/sysvars.h"

#include <cstdint>
#include <optional>

namespace kxplot {

namespace {

// Reads the variable and writes the same result record back with only its integer replaced;
// the value it had, or nothing when the read failed (the command then ends unreported).
std::optional<std::int16_t> ReplaceShortVariable(const wchar_t* name,
                                                 std::optional<std::int16_t> replacement)
{
    auto value = host::GetVar(name);
    if (!value || !std::holds_alternative<std::int16_t>(value->value))
        return std::nullopt;
    const std::int16_t had = std::get<std::int16_t>(value->value);
    if (replacement) {
        value->value = *replacement;
        (void)host::SetVar(name, *value);
    }
    return had;
}

}  // namespace

void OutputImageCommand()
{
    const auto had = ReplaceShortVariable(L"BACKGROUNDPLOT", std::int16_t{0});
    if (!had)
        return;
    AddInState().keptBackgroundPlot = *had;
    TypeCommand(L"KX_MAKEIMAGE\n");
    TypeCommand(L"KX_BGPLOT\n");
}

void BackgroundPlotBackCommand()
{
    (void)ReplaceShortVariable(L"BACKGROUNDPLOT", AddInState().keptBackgroundPlot);
}

void FileDialogOffCommand()
{
    if (const auto had = ReplaceShortVariable(L"FILEDIA", std::int16_t{0}))
        AddInState().keptFileDialog = *had;
}

void FileDialogBackCommand()
{
    (void)ReplaceShortVariable(L"FILEDIA", AddInState().keptFileDialog);
}

}  // namespace kxplot
