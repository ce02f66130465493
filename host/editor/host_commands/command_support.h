// What the host commands share: adding a command to the stack, the drawing they work on, the
// objects they act on (the pick-first set or a selection), points, and carrying entities by a
// matrix.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/editor/command_stack.h"
#include "host/editor/prompts.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host::commands {

// Adds a HOST command whose local name is its global name.
void AddHostCommand(CommandStack& stack, const wchar_t* name, CommandFlags flags,
                    std::function<void()> run);

// The current document's drawing, after checking that the command may change it; null (with a
// message, the command marked failed) when there is none or it is locked.
Database* WritableDrawing();

// A prompt's status other than Normal, None or Keyword ends the command; Cancel marks it
// cancelled.
bool Ended(Status status);

// The pick-first set when there is one, else "Pick objects: " until Enter. nullopt when the
// command should end: Esc (the command is marked cancelled) or nothing selected.
std::optional<ObjectIdList> SelectObjects(const std::wstring& prompt = {});

// A point answer; nullopt ends the command. Enter answers None with the point unset.
Answer<Point3d> AskPoint(const std::wstring& prompt, std::optional<Point3d> base = {},
                         const std::wstring& keywords = {}, unsigned flags = 0);

// Appends to the drawing's current space with the drawing's current layer, colour and linetype.
ObjectId AppendToCurrentSpace(Database& db, std::unique_ptr<Entity> entity);
// Appends to the block record owner.
ObjectId AppendTo(ObjectId owner, std::unique_ptr<Entity> entity);

// Carries each entity by m; prints how many could not follow.
void TransformEntities(const ObjectIdList& ids, const Matrix3d& m);
// Copies the entities into their drawing's current space and carries the copies by m.
ObjectIdList CopyEntities(Database& db, const ObjectIdList& ids, const Matrix3d& m);

// Base point, then second point (Enter there: the base point is the displacement), or the
// displacement itself ("Displacement" or Enter at the first prompt). nullopt when cancelled.
std::optional<Vector3d> AskDisplacement();

// One answer on the command line, blanks included, trimmed and with quotes around it dropped;
// nullopt when the prompt ended.
std::optional<std::wstring> AskName(const std::wstring& prompt);

// A file named on the command line: one answer, blanks included, quotes around it dropped, found
// case-insensitively. nullopt ends the command: the prompt ended, nothing was typed, or no such
// file exists (then "<what> not found: <name>" is printed and the command marked failed).
std::optional<std::filesystem::path> AskExistingFile(const std::wstring& prompt,
                                                     const std::wstring& what);

// A file name typed for a command: a relative one is taken beside the open drawing, as SAVEAS
// takes one (from the working folder when the drawing has no file yet), made absolute.
std::filesystem::path PathBesideDrawing(const std::wstring& name);

}  // namespace host::commands
