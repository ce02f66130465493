// Where the capacity add-in finds its tables and how large it draws, asked of the main plug-in
// at every use: an add-in without Tarvo.arx's exports works with no folder, scale 100, and sees
// no piece kind.
#pragma once

#include "host/db/ids.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kxec {

struct CircuitContext {
    std::wstring systemFolder;  // key ｼｽﾃﾑ of 環境設定; empty without the export
    double scale = 100.0;       // the drawing scale; 100 without it or for a value not above 0
};

CircuitContext ReadCircuitContext();

// The standard-parts folder (key 標準部品 of 環境設定); empty without the export.
std::wstring StandardPartsFolder();

// The KX_LINK kind of a piece: 0 for an appliance, -1 without a link or the export.
int PieceKind(host::ObjectId id);

// How the rules below learn a piece's kind: PieceKind, or a reader of the record in tests.
using PieceKindReader = std::function<int(host::ObjectId)>;

// folder "\" sub "\" name, a separator added only where the text lacks one.
std::wstring FileInFolder(std::wstring_view folder, std::wstring_view sub, std::wstring_view name);

// A file of the Custom folder below the system folder.
std::wstring CustomFile(const CircuitContext& context, std::wstring_view name);

}  // namespace kxec
