// Records and line properties of a new flexible-duct part.
#include "tarvo/flexduct/rework/flex_record_writers.h"

#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/part_props.h"

// Passes a flexible-duct part's records and line properties on to the duct rework's shared bodies.
// The record writer fills in the two arguments its callers do not have, false and a closing null,
// and drops the result, so a caller cannot tell from it whether a record was written.
void KDuctCore_WriteLinkAndAttr(host::ObjectId part, int rectangular, int flexibleKind,
                                const std::wstring& partFile, const wchar_t* s501,
                                const wchar_t* s401, const wchar_t* ssp1, const wchar_t* s303,
                                const host::StringList* links, const wchar_t* svno)
{
    (void)tarvo::duct::WriteFittingRecords(part, rectangular, flexibleKind, false, partFile, s501,
                                           s401, ssp1, s303, links, svno, nullptr);
}

int KDuctCore_SetEntityProps(host::Entity* entity, const std::wstring& layer,
                             const std::wstring& linetype, int lineweight, int colour,
                             const std::wstring& secondLinetype, int secondLineweight,
                             int useSecond)
{
    // Unlike the record writer, this hands the shared result back unchanged.
    return DuctCore_SetPartProps(entity, layer, linetype, lineweight, colour, secondLinetype,
                                 secondLineweight, useSecond);
}
