// KX_UPDATE_SETUBI: the drawing's selected equipment registered in the facility database in one
// transaction. New equipment gets a number (FM_SETUBI_NO on its block), a row, its component rows,
// a first history row and the link to the drawing; registered equipment has its rows updated. On
// any failure the database is rolled back and the blocks get back the records they had.
#pragma once

#include "AddIn/KXPlant/commands/block_records.h"
#include "AddIn/KXPlant/db/ado_database.h"

#include "host/db/ids.h"

#include <memory>
#include <string>

namespace kxplant {

// The worker of one run; it owns the connection, which closes with it.
class CAddSetubi {
public:
    CAddSetubi();
    // Connects through connector (tests hand in a backend of their own).
    explicit CAddSetubi(kxplant::db::Connector connector);
    ~CAddSetubi();
    CAddSetubi(const CAddSetubi&) = delete;
    CAddSetubi& operator=(const CAddSetubi&) = delete;

    // The whole command on the current drawing: connect, check the drawing, select, register,
    // commit or roll back, and tell the user.
    void Run();

private:
    enum class Outcome { NotEquipment, NoAttributes, Registered, Failed };

    bool Connect();
    bool CheckDrawing();
    void RegisterSelection(const host::ObjectIdList& ids);
    Outcome Register(host::ObjectId id);

    std::unique_ptr<CAdoDatabase> m_db;
    BlockRecordsBackup m_backup;
    std::wstring m_drawingNumber;
    int m_facilityCode = 0;
    int m_count = 0;
    bool m_linked = false;
    bool m_failed = false;
};

// The command handler.
void UpdateSetubi();

}  // namespace kxplant
