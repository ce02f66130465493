// The process-wide side database.
#include "tarvo/common/side_database.h"

namespace tarvo {

std::unique_ptr<host::Database>& SideDatabase()
{
    static std::unique_ptr<host::Database> database;
    return database;
}

}  // namespace tarvo
