// COPY (and DROPGEOM), MOVE, ROTATE (a viewport's clip boundary turns its viewport along),
// SCALE, MIRROR, ARRAY (rectangular, and -ARRAY), ERASE, EXPLODE and STRETCH.
#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/host_commands/stretch.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace host::commands {

namespace {

// Runs the commands that transform, copy, erase, explode or stretch chosen objects, and puts them
// on a command stack. A run checks for a writable drawing, takes the objects or the crossing
// window, asks for its values and then changes the drawing. Except in COPY, which places copies
// between prompts, the changes start after the last answer, so ending a prompt early leaves the
// objects as they were. The prompts' answers become one Matrix3d, which goes to TransformEntities
// or CopyEntities. Nothing is kept between runs.
constexpr CommandFlags kEdits = CommandFlags::UsePickSet;

// The drawing a command changes and the objects chosen in it.
struct Chosen {
    Database* db;
    ObjectIdList ids;
};

// nullopt ends the command: no writable drawing, or nothing selected.
std::optional<Chosen> ChooseObjects()
{
    // The drawing is checked before the selection, so the user isn't asked to pick objects that
    // could not be changed.
    Database* db = WritableDrawing();
    if (db == nullptr)
        return std::nullopt;
    auto ids = SelectObjects();
    if (!ids)
        return std::nullopt;
    // The id list moves into the result together with its database, because CopyEntities needs
    // both while TransformEntities takes the ids alone.
    return Chosen{db, std::move(*ids)};
}

void RunMove()
{
    auto chosen = ChooseObjects();
    if (!chosen)
        return;
    auto& [db, ids] = *chosen;
    auto displacement = AskDisplacement();
    if (!displacement)
        return;
    TransformEntities(ids, Matrix3d::Translation(*displacement));
}

// Copies to each second point until Enter or Exit.
void RunCopy()
{
    auto chosen = ChooseObjects();
    if (!chosen)
        return;
    auto& [db, ids] = *chosen;
    auto base =
        AskPoint(L"Base point [Displacement] <Displacement>: ", {}, L"Displacement");
    if (Ended(base.status))
        return;
    // Enter and the Displacement keyword both arrive here, since the statuses that end the command
    // were dealt with just above. The vector is then asked for directly, one copy is made and the
    // command is over.
    if (base.status != Status::Normal) {
        auto displacement = AskPoint(L"Displacement <0,0,0>: ");
        if (Ended(displacement.status))
            return;
        // The typed point is read as a vector from the origin. Enter gives the zero vector of the
        // prompt's default, so the copy lands exactly on its original.
        const Vector3d by = displacement.status == Status::Normal
                                ? displacement.value - Point3d::kOrigin
                                : Vector3d(0, 0, 0);
        (void)CopyEntities(*db, ids, Matrix3d::Translation(by));
        return;
    }
    // Each pass copies the original ids by the distance from the same base point, so the copies
    // don't build on one another. With base (1,1,0), second points (4,1,0) and (6,1,0) place
    // copies 3 and 5 to the right of the originals.
    for (bool first = true;; first = false) {
        auto second =
            AskPoint(first ? L"Second point <the first point is the displacement>: "
                           : L"Second point [Exit] <Exit>: ",
                     base.value, first ? L"" : L"Exit");
        if (Ended(second.status))
            return;
        if (second.status != Status::Normal) {
            // Enter means two things here. At the first second-point prompt the base point itself
            // serves as the displacement, so base (5,2,0) copies by 5 in X and 2 in Y. After one
            // copy has been made, Enter or Exit just ends the command.
            if (first && second.status == Status::None)
                (void)CopyEntities(*db, ids, Matrix3d::Translation(base.value - Point3d::kOrigin));
            return;
        }
        (void)CopyEntities(*db, ids, Matrix3d::Translation(second.value - base.value));
    }
}

// The objects, or with the Copy keyword copies of them, carried by m. copy says which.
void Apply(Database& db, const ObjectIdList& ids, const Matrix3d& m, bool copy)
{
    if (copy)
        (void)CopyEntities(db, ids, m);
    else
        TransformEntities(ids, m);
}

// ROTATE and SCALE: a base point, then the amount about it; the Copy keyword first switches to
// carrying a copy instead. ask reads the amount, matrixFor turns its answer into the matrix.
template <class MatrixFor>
void RunAboutBasePoint(const wchar_t* prompt, unsigned flags, const wchar_t* copyNotice,
                       Answer<double> (*ask)(const PromptOptions&), MatrixFor matrixFor,
                       void (*carried)(const ObjectIdList&, const Answer<double>&,
                                       const Point3d&) = nullptr)
{
    auto chosen = ChooseObjects();
    if (!chosen)
        return;
    auto& [db, ids] = *chosen;
    // kNoNull rules out Enter, so once Ended has been passed base.value is used without a further
    // status check.
    auto base = AskPoint(L"Base point: ", {}, {}, kNoNull);
    if (Ended(base.status))
        return;
    PromptOptions options;
    options.prompt = prompt;
    options.keywords = L"Copy";
    options.basePoint = base.value;
    // The caller's flags decide which amounts can come back. ROTATE passes 0 and has to deal with
    // Enter in its matrixFor, while SCALE shuts Enter out.
    options.flags = flags;
    bool copy = false;
    for (;;) {
        auto amount = ask(options);
        if (Ended(amount.status))
            return;
        if (amount.status == Status::Keyword) {
            // The keyword only sets the flag and asks for the amount again. It stays set for the
            // rest of the run, so typing Copy a second time changes nothing.
            copy = true;
            Print(copyNotice);
            continue;
        }
        Apply(*db, ids, matrixFor(amount, base.value), copy);
        // carried runs after the originals have been transformed, and is skipped for copies
        // because the originals then stayed where they were.
        if (carried != nullptr && !copy)
            carried(ids, amount, base.value);
        return;
    }
}

void RunRotate()
{
    RunAboutBasePoint(L"Angle [Copy] <0>: ", 0,
                      L"Rotating a copy of the selected objects.", PromptAngle,
                      [](const Answer<double>& angle, const Point3d& base) {
                          // Enter has the status of no value, so the angle is taken as 0 to match
                          // the prompt's default. The matrix then leaves points in place.
                          const double radians = angle.status == Status::Normal ? angle.value : 0.0;
                          return Matrix3d::Rotation(radians, Vector3d(0, 0, 1), base);
                      },
                      // A viewport's clip boundary turned takes its viewport along.
                      [](const ObjectIdList& ids, const Answer<double>& angle, const Point3d& base) {
                          // With Enter there is no turn to pass on, so the viewports are left
                          // alone.
                          if (angle.status == Status::Normal)
                              TurnViewportsWithBoundaries(ids, base, angle.value);
                      });
}

void RunScale()
{
    RunAboutBasePoint(L"Scale factor [Copy]: ", kNoNull | kNoZero | kNoNegative,
                      L"Scaling a copy of the selected objects.", PromptDistance,
                      [](const Answer<double>& factor, const Point3d& base) {
                          // factor.value is read without looking at the status because kNoNull
                          // keeps Enter out. The other two flags keep out zero, which would
                          // collapse the objects, and negative factors. A factor of 2 about base
                          // (1,1) carries the point (3,1) to (5,1).
                          return Matrix3d::Scaling(factor.value, base);
                      });
}

void RunMirror()
{
    auto chosen = ChooseObjects();
    if (!chosen)
        return;
    auto& [db, ids] = *chosen;
    auto first = AskPoint(L"Mirror axis, first point: ", {}, {}, kNoNull);
    if (Ended(first.status))
        return;
    auto second = AskPoint(L"Mirror axis, second point: ", first.value, {}, kNoNull);
    if (Ended(second.status))
        return;
    PromptOptions options;
    options.prompt = L"Remove the originals? [Yes/No] <No>: ";
    options.keywords = L"Yes No";
    auto erase = PromptKeyword(options);
    if (Ended(erase.status))
        return;
    // Only an explicit Yes transforms the originals themselves. No and Enter both make the last
    // argument true, which mirrors copies and keeps the originals.
    Apply(*db, ids, Matrix3d::Mirroring(first.value, second.value), erase.value != L"Yes");
}

// A count of rows or columns, 1 for Enter.
std::optional<int> AskCount(const wchar_t* prompt)
{
    PromptOptions options;
    options.prompt = prompt;
    // kNoNull is left out on purpose of the default: Enter has to get through so that it can be
    // turned into 1 below.
    options.flags = kNoZero | kNoNegative;
    auto count = PromptInt(options);
    if (Ended(count.status))
        return std::nullopt;
    return count.status == Status::Normal ? count.value : 1;
}

std::optional<double> AskSpacing(const wchar_t* prompt)
{
    PromptOptions options;
    options.prompt = prompt;
    // An answer is required because a spacing has no default. The sign is not restricted by these
    // flags, and a negative spacing lays the cells towards negative X or Y.
    options.flags = kNoNull;
    auto spacing = PromptDistance(options);
    if (Ended(spacing.status))
        return std::nullopt;
    return spacing.value;
}

// Rectangular arrays: rows along Y, columns along X; the originals are the first cell.
void RunArray()
{
    auto chosen = ChooseObjects();
    if (!chosen)
        return;
    auto& [db, ids] = *chosen;
    PromptOptions kind;
    kind.prompt = L"Array kind [Rectangular] <R>: ";
    kind.keywords = L"Rectangular";
    // Only the end of the command matters here. Rectangular is the sole keyword and also the
    // default, so the answer itself isn't looked at.
    if (Ended(PromptKeyword(kind).status))
        return;
    const auto rows = AskCount(L"Rows <1>: ");
    if (!rows)
        return;
    const auto columns = AskCount(L"Columns <1>: ");
    if (!columns)
        return;
    double rowSpacing = 0.0;
    double columnSpacing = 0.0;
    // A spacing is asked for only where there is more than one row or column. Otherwise it stays 0
    // and is multiplied only by index 0.
    if (*rows > 1) {
        const auto spacing = AskSpacing(L"Row spacing: ");
        if (!spacing)
            return;
        rowSpacing = *spacing;
    }
    if (*columns > 1) {
        const auto spacing = AskSpacing(L"Column spacing: ");
        if (!spacing)
            return;
        columnSpacing = *spacing;
    }
    // The offsets are measured from the originals, which fill cell 0,0, so that cell is skipped.
    // Two rows 10 apart and three columns 5 apart give five copies, at (5,0), (10,0), (0,10),
    // (5,10) and (10,10). One row and one column give none.
    for (int row = 0; row < *rows; ++row)
        for (int column = 0; column < *columns; ++column)
            if (row != 0 || column != 0)
                (void)CopyEntities(
                    *db, ids,
                    Matrix3d::Translation(Vector3d(column * columnSpacing, row * rowSpacing, 0.0)));
}

void RunErase()
{
    if (WritableDrawing() == nullptr)
        return;
    auto ids = SelectObjects();
    if (!ids)
        return;
    int refused = 0;
    for (const ObjectId id : *ids) {
        auto entity = OpenForWrite<Entity>(id);
        // An object that can't be opened for writing and one that refuses Erase count alike, and
        // the loop goes on to the rest.
        if (!entity || entity->Erase() != Status::Ok)
            ++refused;
    }
    if (refused > 0)
        Print(Format(L"%d could not be erased.", refused));
}

// Each entity's parts go to the block that held it, in its place.
void RunExplode()
{
    if (WritableDrawing() == nullptr)
        return;
    auto ids = SelectObjects();
    if (!ids)
        return;
    int refused = 0;
    for (const ObjectId id : *ids) {
        std::vector<std::unique_ptr<Entity>> parts;
        ObjectId owner;
        {
            // The inner scope ends the read access before the same entity is opened for writing
            // further down. An entity that can't be opened or exploded is counted and stays in the
            // drawing.
            auto entity = OpenForRead<Entity>(id);
            if (!entity || entity->Explode(parts) != Status::Ok) {
                ++refused;
                continue;
            }
            // The owner is noted while the entity is open, since the parts are appended after it
            // has been closed.
            owner = entity->BlockId();
        }
        for (auto& part : parts)
            (void)AppendTo(owner, std::move(part));
        if (auto entity = OpenForWrite<Entity>(id))
            (void)entity->Erase();
    }
    if (refused > 0)
        Print(Format(L"%d could not be exploded.", refused));
}

void RunStretch()
{
    if (WritableDrawing() == nullptr)
        return;
    Print(L"Pick with a crossing window what is to stretch.");
    auto window = SelectCrossingWindow();
    if (!window)
        return;
    auto displacement = AskDisplacement();
    if (!displacement)
        return;
    StretchEntities(*window, *displacement);
}

}  // namespace

void AddModifyCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"MOVE", kEdits, RunMove);
    AddHostCommand(stack, L"COPY", kEdits, RunCopy);
    // Dropping a selection from one place to another copies it; the prompts are COPY's.
    AddHostCommand(stack, L"DROPGEOM", kEdits, RunCopy);
    AddHostCommand(stack, L"ROTATE", kEdits, RunRotate);
    AddHostCommand(stack, L"SCALE", kEdits, RunScale);
    AddHostCommand(stack, L"MIRROR", kEdits, RunMirror);
    AddHostCommand(stack, L"ARRAY", kEdits, RunArray);
    // The command-line form of ARRAY: the same prompts, under its own global name.
    AddHostCommand(stack, L"-ARRAY", kEdits, RunArray);
    AddHostCommand(stack, L"ERASE", kEdits, RunErase);
    AddHostCommand(stack, L"EXPLODE", kEdits, RunExplode);
    // STRETCH is registered without UsePickSet because it needs the crossing window itself, which
    // a ready selection of objects does not supply.
    AddHostCommand(stack, L"STRETCH", CommandFlags::Modal, RunStretch);
}

}  // namespace host::commands
