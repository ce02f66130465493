// Tarvo.arx for the stored flexible-duct fittings job: the plug-in's own code and start-up with
// one test command more, KXTEST_FLEX_REGEN. It asks for a picture file, regenerates in place every
// fitting reference of model space whose definition has a redraw function (the engine's current
// parameter list loaded from and stored back onto the reference's KX_DUCTPARA list), and pictures
// a contact sheet: every regenerated fitting's block turned by 0, 45 and 90 degrees on top of its
// own rotation, labelled with its single-line programme, block name and angle. The sheet's block
// is erased again, so the drawing keeps only the fittings. It prints what it did:
//   KXTEST_FLEX_REGEN: N regenerated, M without a redraw function, F failed, picture P
#include "kregen_stored_regen_run.h"
#include "kregen_stored_selectors.h"
#include "tarvo/app/entry.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/plansymbolsteps/sheet_grid.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_FLEXREGEN";
constexpr wchar_t kCommand[] = L"KXTEST_FLEX_REGEN";
constexpr wchar_t kSheetBlock[] = L"KXTEST_FLEX_SHEET";
constexpr wchar_t kProgrammeKey[] = L"単線PG:";
constexpr double kSheetAnglesDeg[] = {0.0, 45.0, 90.0};

struct RegeneratedFitting {
    host::ObjectId block;
    std::wstring name;
    std::wstring programme;
    double rotationDeg = 0.0;
};

std::wstring ProgrammeOf(host::ObjectId reference)
{
    host::StringList list;
    (void)tarvo::duct::ReadDuctParaRecord(reference, list);
    for (const std::wstring& item : list) {
        if (item.starts_with(kProgrammeKey))
            return item.substr(std::wstring_view(kProgrammeKey).size());
    }
    return L"?";
}

// The sheet pictured into file; false when it could not be drawn or written.
bool PictureSheet(host::Database& db, const std::vector<RegeneratedFitting>& fittings,
                  const std::wstring& file)
{
    host::ObjectId sheet;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::make_unique<host::BlockRecord>(kSheetBlock));
        if (!added)
            return false;
        sheet = *added;
    }
    bool placed = true;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(sheet);
        const tarvo::plansheet::SheetGrid grid;
        for (std::size_t row = 0; row < fittings.size(); ++row) {
            const RegeneratedFitting& fitting = fittings[row];
            for (int column = 0; column < 3; ++column) {
                const double angleDeg = kSheetAnglesDeg[column];
                const std::wstring label = fitting.programme + L" " + fitting.name + L" " +
                                           host::Format(L"%.0f", angleDeg) + L"°";
                placed = tarvo::plansheet::PlaceLabelledCell(
                             *block, grid, fitting.block,
                             tarvo::plansheet::Turn(fitting.rotationDeg, angleDeg), label,
                             static_cast<int>(row), column) == host::Status::Ok &&
                         placed;
            }
        }
    }
    host::DrawingPicture picture;
    picture.block = sheet;
    picture.size = {1200, static_cast<int>(400 * (fittings.size() + 1))};
    const auto written = host::WriteDrawingPicture(db, picture, host::ToPath(file));
    if (auto block = host::OpenForWrite<host::BlockRecord>(sheet))
        (void)block->Erase();
    return placed && written.HasValue();
}

void RegenerateStoredFittings()
{
    const auto file = host::PromptString({.prompt = L"Contact sheet: ", .allowSpaces = true});
    if (file.status != host::Status::Normal)
        return;
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr) {
        host::Print(std::wstring(L"\n") + kCommand + L": no drawing is open\n");
        return;
    }
    host::Database& db = document->GetDatabase();
    tarvo::testing::SetStoredRegenEngine();
    host::ObjectIdList ids;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    std::vector<RegeneratedFitting> done;
    int missing = 0;
    int failed = 0;
    for (const host::ObjectId id : ids) {
        RegeneratedFitting fitting;
        {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            fitting.block = reference->BlockRecordId();
            auto record = host::OpenForRead<host::BlockRecord>(fitting.block);
            if (!record)
                continue;
            fitting.name = std::wstring(record->Name());
        }
        const tarvo::testing::StoredSelector* row = tarvo::testing::StoredSelectorFor(fitting.name);
        if (row == nullptr) {
            ++missing;
            host::Print(L"\n" + std::wstring(kCommand) + L": " + fitting.name +
                        L" has no redraw function\n");
            continue;
        }
        const int result = tarvo::testing::RegenerateStoredFitting(id, *row);
        if (result != 0) {
            ++failed;
            host::Print(
                host::Format(L"\n%s: %s returned %d\n", kCommand, fitting.name.c_str(), result));
            continue;
        }
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            fitting.rotationDeg = reference->RotationRad() * 180.0 / std::numbers::pi;
        fitting.programme = ProgrammeOf(id);
        done.push_back(std::move(fitting));
    }
    const bool pictured = PictureSheet(db, done, file.value);
    host::Print(
        host::Format(L"\n%s: %d regenerated, %d without a redraw function, %d failed, "
                     L"picture %s\n",
                     kCommand, static_cast<int>(done.size()), missing, failed,
                     pictured ? L"written" : L"not written"));
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{kCommand, host::CommandFlags::Modal, RegenerateStoredFittings}});
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
