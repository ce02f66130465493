// Out-of-line members of the backend interface, so that its vtable and type information live once.
#include "AddIn/KXPlant/db/db_backend.h"

#include "host/base/text.h"

namespace kxplant::db {

DbFailure::DbFailure(long code_, std::wstring source_, std::wstring meaning_,
                     std::wstring description_)
    : std::runtime_error(host::ToUtf8(description_)),
      code(code_),
      source(std::move(source_)),
      meaning(std::move(meaning_)),
      description(std::move(description_))
{
}

DbFailure::~DbFailure() = default;

DbBackend::~DbBackend() = default;

void DbBackend::SetStatementReuse(bool) {}

}  // namespace kxplant::db
