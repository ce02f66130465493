// The steps of the record writer of committed flexible-duct parts, shared by its files.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CKDuctView;
struct dragdata;
struct KDuctCommitPass;
struct KDuctCommittedPart;

namespace tarvo::duct::flex {

// What the steps of one part share.
struct KDuctRecordRun {
    dragdata* drag = nullptr;
    const host::ObjectIdList* routeParts = nullptr;
    CKDuctView* palette = nullptr;
    const KDuctCommittedPart* part = nullptr;
    KDuctCommitPass* pass = nullptr;
    std::wstring blockName;
    host::StringList paraList;  // the route core's parameter list of the part's preview
    bool riserCommit = false;
};

// The part's KX_ATTR from its template, with the route memories kept after it.
void KDuctWriteAttributeRecord(KDuctRecordRun& run);

// The palette's division, use name (the use's folder), type and material texts.
std::wstring KDuctDivisionText(const CKDuctView& palette);
std::wstring KDuctUseNameText(const CKDuctView& palette);
std::wstring KDuctTypeText(const CKDuctView& palette);
std::wstring KDuctMaterialText(const CKDuctView& palette);

}  // namespace tarvo::duct::flex
