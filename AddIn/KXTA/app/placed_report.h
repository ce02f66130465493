// The closing line of the checks and the sleeve commands: how many marks or sleeves the body
// placed, counted as the model-space entities on their layer that were not there before it (the
// marks or sleeves of an earlier run it erased are not counted).
#pragma once

#include <functional>

namespace kxta {

// Runs the body, then prints the text with this id, formatted with the count of the entities
// on the layer it added (also when none).
void RunAndReportPlaced(const wchar_t* layer, unsigned textId, const std::function<void()>& body);

}  // namespace kxta
