// The project store's management steps behind the main project dialog: deleting, renaming and
// copying a project (its file, or for RVM its folder, and for モルヴァン its folder of customer
// data below Custom), and the customer variants' current project. Each step answers 0 or the
// system's error code; none overwrites a project that exists, listed or not.
#pragma once

#include "AddIn/KXProject/project/project_paths.h"

#include <string>

namespace kxproject {

// Deletes the project name of store: its file, or for RVM its folder with everything inside; for
// モルヴァン also its folder below "<system>\Custom" (silently). 0 or the error code.
int DeleteProject(const std::wstring& store, const std::wstring& name, Variant variant);

// Renames the project's file (for RVM its folder) to newName; kFileExists (80) when a project of
// that name exists. For モルヴァン also its Custom folder (failures ignored) and the current
// project of mv.ini when it named the old project.
int RenameProject(const std::wstring& store, const std::wstring& oldName,
                  const std::wstring& newName, Variant variant);

// Copies the project (for RVM its folder, for モルヴァン its Custom folder first) to newName;
// kFileExists when a project of that name exists, which stays as it was.
int CopyProject(const std::wstring& store, const std::wstring& source, const std::wstring& newName,
                Variant variant);

// The customer variant's settings file of its current project: "<system>\Custom\RVM.ini" or
// "<system>\Custom\mv.ini"; empty for the standard variant.
std::wstring CurrentProjectFile(Variant variant);
// [プロジェクト] カレント of that file; empty when none.
std::wstring ReadCurrentProject(Variant variant);
bool WriteCurrentProject(Variant variant, const std::wstring& name);

}  // namespace kxproject
