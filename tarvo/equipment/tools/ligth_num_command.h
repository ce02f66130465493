// KX_LIGTH_NUM: lighting fixtures numbered and counted in a table per room.
#pragma once

#include "tarvo/equipment/tools/fixture_count.h"

#include "host/db/entity.h"
#include "host/db/ids.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::equipment::tools {

// Runs the numbering dialog once; after a numbering or a placed table the command is sent again,
// so the dialog comes back until it is closed.
void RunLigthNumCommand();

// The fixtures among the objects the user selects (equipment whose SNAM is 照明器具), in
// selection order; -1 when the selection is cancelled.
int SelectLightingFixtures(host::ObjectIdList& fixtures);
// Gives the selected fixtures the number (S001) and keeps the number in the number file once.
// 0; -1 when the selection is cancelled or the file cannot be appended to.
int AssignFixtureNumber(const std::wstring& number);
// The room name from a picked text, or typed after the keyword I. 5100 (normal); -5001 after
// Enter (the name stays empty); -5002 when cancelled.
int PickRoomName(std::wstring& name);
// Counts the numbers of the selected fixtures into rows; 0, or -1 when cancelled.
int CountFixturesInto(std::vector<std::wstring>& rows, const std::wstring& roomName);
// The table of the laid-out rows: its outline alone for the preview, else a reference (not yet in
// the drawing) at the origin to a new "ROOM" block with the outline, the row lines and texts.
// 0, or -1 when no block could be made.
int MakeFixtureTable(std::unique_ptr<host::Entity>& entity, const FixtureTableLayout& layout,
                     double scale, bool preview);

}  // namespace tarvo::equipment::tools
