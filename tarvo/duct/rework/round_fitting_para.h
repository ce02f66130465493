// A round fitting's parameter list edited in memory, then written back and the fitting drawn
// from it, as the round reworks change leg sizes. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

struct TeeLegSizes;
struct RoundResizeRows;

struct FittingPara {
    host::ObjectId fitting;
    host::StringList list;
    const RoundResizeRows* rows = nullptr;

    // rows chooses how the fitting is drawn (the duct's without them).
    explicit FittingPara(host::ObjectId id);
    FittingPara(host::ObjectId id, const RoundResizeRows& engineRows);
    std::wstring Get(const wchar_t* key) const;
    // The item read as a whole number (0 when missing).
    int Size(const wchar_t* key) const;
    void Set(const wchar_t* key, const std::wstring& value);
    // The three legs into the list and SSP1 ("%dx%dx%d"), then the fitting redrawn.
    void WriteLegs(const TeeLegSizes& legs);
    // Writes the list back and draws the fitting from it at its single-line scale through the
    // rows (the duct's: a single-line fitting is rebuilt by its kind, a double-line one
    // redrawn).
    void Redraw() const;
};

}  // namespace tarvo::duct
