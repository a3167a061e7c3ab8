#pragma once

#include "engine/core/appstate.h"
#include "scores/datafileerror.h"
#include "scores/scorebook.h"

#include <filesystem>
#include <optional>

namespace sumstack::scores {

// The data file is looked up by this bare name in the current directory.
inline constexpr const char* DataFileName = "sumstack.dat";

// Reads the data file's first 2231 bytes (the file must exist and be writable; it is
// never created here). On success copies Language, ScreenMode and ColourScheme into
// state as they are stored (ValidateSettings repairs them), the four tables into
// book.scoreTables and the ReservedBlock into book.reservedBlock. On failure returns the
// error ("File not found", "File access denied", "Read beyond end of file", ...) and
// changes neither state nor book.
std::optional<DataFileError> LoadDataFile(
    AppState& state, ScoreBook& book, const std::filesystem::path& path = DataFileName);

// Writes the 2231-byte record: the three settings, 1 at offsets 3 and 4, the
// ReservedBlock and the four tables, whatever length the file had before. Where a new
// file with the old one's owner, group and bits can be made beside it, the old file is
// replaced only once the new one is safely on disk, and left as it was on failure;
// otherwise (a shared file, a folder the player may not write) the file is written in
// place. Returns the error of a failed write.
std::optional<DataFileError> SaveDataFile(
    const AppState& state, const ScoreBook& book, const std::filesystem::path& path = DataFileName);

// The start-up repair of the loaded settings: Language outside 1..4 becomes English,
// ColourScheme outside 1..2 becomes Simple, ScreenMode outside 1..2 becomes Partial.
void ValidateSettings(AppState& state);

} // namespace sumstack::scores
