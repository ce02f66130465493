/*
 * Supplies an empty selection-end handler; the record's state lives entirely in its public fields.
 */
#include "AddIn/KXIsoPipe/app/edit_record.h"

CIsoSSGetFilter::CIsoSSGetFilter() = default;

CIsoSSGetFilter::~CIsoSSGetFilter() = default;

void CIsoSSGetFilter::OnSelectionEnd(host::Status, unsigned, host::SelectionService&,
                                     host::SelectionSetName)
{
}
