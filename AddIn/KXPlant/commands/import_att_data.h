// KX_STB_IMPORTDB: the selected equipment blocks take their attribute values and their component
// groups (K<group><item> items of KX_ATTR with FM_KOUSEIHIN_NO) from the facility database. Each
// block goes on its own; failures are counted and printed, and the others go on.
#pragma once

#include "AddIn/KXPlant/db/ado_database.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <string>
#include <vector>

namespace kxplant {

// A catalogue row: the attribute ID on the block and the T_SETUBI column it reads.
struct ImportColumn {
    std::wstring attributeId;
    std::wstring column;
    std::wstring value;
};

// A component as imported; code -1 when its data could not be read.
struct ImportComponent {
    int code = 0;
    int number = 0;
    host::StringList values{};  // the parameter values in parameter-number order
};

// The K-items of the components with a positive code, groups numbered from 1, each component's
// code item "K<g>01" and at most 98 value items "K<g>02" ... "K<g>99"; and the texts "<g>|<number>"
// of FM_KOUSEIHIN_NO.
host::StringList ComponentItems(const std::vector<ImportComponent>& components);
host::StringList ComponentLinks(const std::vector<ImportComponent>& components);
// Drops every K-item an import writes (groups of one digit or more), keeping element 0.
void RemoveComponentItems(host::StringList& record);

class CImportAttData {
public:
    CImportAttData();
    explicit CImportAttData(kxplant::db::Connector connector);
    ~CImportAttData();
    CImportAttData(const CImportAttData&) = delete;
    CImportAttData& operator=(const CImportAttData&) = delete;

    // Checks the settings (each refusal in its box), opens the connection and reads the drawing
    // number. False after showing why not.
    bool Connect();
    // Selection, catalogue, and every block imported; the drawing is locked only while it changes.
    void Run();

private:
    bool ReadCatalogue();
    // Failures of one block (0 when it imported whole); processed is set for an equipment block.
    int ImportOne(host::ObjectId id, bool& processed);
    bool ReadCommonValues(int number);
    bool WriteCommonValues(host::ObjectId id);
    int ReadComponents(int number, std::vector<ImportComponent>& components);
    bool ReadComponent(int number, ImportComponent& component);
    void WriteComponents(host::ObjectId id, const std::vector<ImportComponent>& components);

    std::unique_ptr<CAdoDatabase> m_db;
    std::vector<ImportColumn> m_catalogue;
    int m_drawingNumber = 0;
};

// The command handler.
void ImportSetubiAttributes();

}  // namespace kxplant
