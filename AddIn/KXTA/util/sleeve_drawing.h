// Small drawing helpers of the sleeve, tag, mark and clear commands: the link item, one
// application's texts read and written, a text's width, an entity appended to model space, a
// list of entities erased, entities collected by class and layer, and the main plug-in's
// part-name query.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {
class Entity;
}

namespace kxta {

// Appends "$P01|<handle of id>|1|0|99|0|" (an empty handle when id cannot be opened); 1.
int AddLinkItem(host::ObjectId id, host::StringList& items);
// Every string of the application's extended data, in order; true when the object could be
// opened (also without such data).
bool ReadAppTexts(host::ObjectId id, host::StringList& texts, std::wstring_view app);
// Replaces the application's extended data by the texts; true when written.
bool WriteAppTexts(host::ObjectId id, const host::StringList& texts, std::wstring_view app);
// The width of the text as the host draws it in the style, height and width factor.
double TextWidth(host::ObjectId style, double height, double widthFactor, std::wstring_view text);

inline constexpr int kNoEntity = 15;           // AppendToModelSpace without an entity
inline constexpr int kNoWorkingDatabase = 124;  // nor a drawing
// 0 when the entity was appended to the current drawing's model space (id its new id), else
// the failure's number.
int AppendToModelSpace(std::unique_ptr<host::Entity> entity, host::ObjectId& id);
// Erases the entities in order; false at the first that cannot be opened for write (one on a
// locked layer), the ones before it staying erased.
bool EraseObjects(const host::ObjectIdList& ids);
// Appends every model-space entity whose class name and layer equal the given ones exactly; 1.
int CollectByClassAndLayer(std::wstring_view layer, std::wstring_view className,
                           host::ObjectIdList& ids);
// KXAddinGetRtKind's part name; false when the object cannot be opened or the export is missing.
bool GetRouteKindName(host::ObjectId id, std::wstring& name);

}  // namespace kxta
