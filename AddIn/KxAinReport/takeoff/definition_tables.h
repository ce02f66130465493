// The five definition tables of a take-off run, read from the standard-parts folder and the
// take-off folder into the work record, with the take-off folder and the CI-NET output switch
// read beside them.
#pragma once

namespace kxreport {

// Frees the five tables, reads the folders and the CI-NET switch through KXAddinGetConfigData
// and reads the tables in order. 0 on success; non-zero when the settings look-up is not bound
// or a table cannot be read, which ends the load with the tables before it loaded (the table's
// path is written to the error log).
int LoadDefinitionTables();

}  // namespace kxreport
