// The steps the stand symbol inserters share: adding a symbol reference to model space, the
// number texts of their levels, and writing a symbol's three records. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}  // namespace host

namespace tarvo::duct::preview {

// The stand symbols' single-line drawing mode and their direct (not forked) branch form.
inline constexpr int kStandSingleLine = 0;
inline constexpr int kStandDirectBranch = 0;

// Adds the reference (in no database) to model space of the working drawing, which takes it
// (RuleComn_addEntity). The new id; null when the drawing refused it: the reference is then
// gone, and its block definition with it unless something else refers to that definition.
host::ObjectId AddSymbolToModelSpace(std::unique_ptr<host::BlockReference> reference);

// A level or length as the stand records write it: with the real-precision setting not 0 with
// that many decimals (KxComn_RealFormat, rounded); with 0 the whole part, cut toward zero.
std::wstring StandNumberText(double value);

// KX_LINK, KX_ATTR and KX_DUCTPARA onto the symbol, each replacing what it held, the display
// refreshed. False when a record could not be written.
bool WriteStandRecords(host::ObjectId symbol, const host::StringList& links,
                       const host::StringList& attrs, const host::StringList& para);

// The material number of a parameter list (材質:, a whole number); 0 without the item.
int StandMaterial(const host::StringList& para);

// The object's record of the application; empty when it has none or cannot be read.
host::StringList ReadRecord(host::ObjectId id, const wchar_t* app);

}  // namespace tarvo::duct::preview
