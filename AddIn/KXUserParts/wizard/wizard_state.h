// What the registration wizard carries of the part being registered from one command to the
// next: the job, its step states, the part's names and paths, the master choice, the view, the
// drawing's entities, the connection points and the attribute rows. The wizard holds one; the
// pages, the drawing preparation and the step machines read and fill it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxup {

inline constexpr int kJobIndividual = 1;  // 個別
inline constexpr int kJobBatch = 2;       // 一括

// Step states: 0 not done, 1 under way, 2 done.
inline constexpr int kStepNotDone = 0;
inline constexpr int kStepUnderWay = 1;
inline constexpr int kStepDone = 2;

inline constexpr std::size_t kPointColumns = 10;  // kind, division, purpose, ... riser
using PointColumns = std::array<std::wstring, kPointColumns>;

// The files of the batch job's current maker view.
struct MakerViewFiles {
    std::wstring idxFolder;                         // the catalogue's folder
    std::wstring workFolder;                        // where a view's drawing is copied to be opened
    int view = 0;                                   // the current maker view, 1 to 6
    std::array<std::wstring, 6> drawingNames;       // each view's catalogue drawing
    std::array<std::wstring, 6> registrationNames;  // each view's part DXF name ("ABC-01.dxf")
    std::wstring copiedDrawing;                     // the copy in the work folder; empty when none
    std::wstring copiedDwgName;                     // the copy's .dwg companion
};

// A table file of the user-parts folder: its name, the folder and the whole path.
struct UserPartsTableFile {
    std::wstring name;
    std::wstring folder;
    std::wstring path;
};

// The batch job's 3D attributes: how each maker part is shown in 3D. The mode and the shape kind
// are kept from part to part; the rest is new for every part.
struct SolidAttributes {
    int mode = 0;       // 0 a ready 3D drawing (DWG), 1 a solid of given size
    int shapeKind = 0;  // 0 機器類 (a box), 1 円柱類 (a cylinder)
    std::wstring dwgPath, dwgName, dwgFolder;
    std::wstring width, depth, height;
    std::wstring shapeDrawing;  // 機器類.Dxf or 円柱類.Dxf
};

// The batch job's catalogue and the record being registered.
struct MakerBatchData {
    std::wstring idxPath, idxName, idxFolder;
    std::vector<host::StringList> idxRows;  // the kept lines, the header first
    int rowIndex = 0;                       // the current record; 0 before the first
    std::array<std::wstring, 6> values;     // maker code, category code, name 1 and 2, date, version
    std::array<bool, 6> viewsImported{};
    host::StringList categoryRow;           // the first eight fields of its 機器分類ｺｰﾄﾞﾏｽﾀ row
    host::StringList missingColumns;        // catalogue columns the IDX table lacks
    // The tables in memory.
    std::vector<host::StringList> categories;
    host::StringList makerCodes, makerNames;
    host::StringList catalogueIds, systemIds;
    std::vector<host::StringList> idxTable;
};

struct UserPartsWizardState {
    int jobKind = kJobIndividual;
    std::array<int, 10> stepStates{};  // steps 0 to 9 of the individual job
    bool existingPart = false;         // the part's table file existed after the name page

    // Part identity.
    std::wstring targetFolder;  // chosen in the folder step
    std::wstring partName;
    std::wstring levelName;      // the last folder level, the palette's group
    std::wstring tableFileName;  // "<part>.csv"
    std::wstring bareName;
    std::wstring tablePath;             // "<folder>\<part>.csv"
    std::wstring dxfBasePath;           // "<folder>\<part>", without view suffix or extension
    std::array<std::wstring, 3> spare;  // handed to the name page, not used by it

    // Master choice.
    std::wstring categoryFolder;
    std::wstring categoryTable;
    std::array<int, 5> categoryIndexes{};  // 分野, 大分類, 中分類, 小分類, 細分類

    int view = 0;  // 1 to 6; 0 not chosen
    host::ObjectIdList entities;

    // Points (their meaning belongs to the origin and connection-point step).
    host::ObjectId originId;
    host::Point3d origin;
    int currentPoint = 0;
    PointColumns currentColumns;
    std::vector<PointColumns> points;
    std::vector<PointColumns> registeredPoints;
    std::vector<int> pointFlags;
    PointColumns newPointDefaults;
    // The point step's own: the connection points as the drawing lists them, the counts taken
    // at the step's entry, the page's check boxes and the purpose text last picked.
    host::ObjectIdList connectionIds;
    std::vector<host::Point3d> connectionPositions;
    int pointsFound = 0;
    int registeredAtEntry = 0;
    int originSwitch = 0;
    int connectionSwitch = 0;
    std::wstring purposeText;
    std::wstring purposeString;

    host::StringList attributeRows;

    SolidAttributes solid;  // the batch job's 3D attributes
    MakerBatchData batch;
    MakerViewFiles maker;  // the batch job's (its other fields belong to the batch job)
    int catalogueStep = kStepNotDone;    // the batch job's catalogue-file step
    int batchCompletion = kStepNotDone;      // the batch job's completion
    std::array<std::wstring, 5> classNames;  // 分野 to 細分類 of a batch part
    UserPartsTableFile idxConversion;        // IDX属性KX属性変換.csv
    UserPartsTableFile equipmentClasses;     // 機器分類ｺｰﾄﾞﾏｽﾀ.csv
    UserPartsTableFile makerNames;           // ﾒｰｶｰ名ﾏｽﾀ.csv
};

// Clears every part field, keeping the job kind (the entry step of either job).
void ClearPartData(UserPartsWizardState& state);

}  // namespace kxup
