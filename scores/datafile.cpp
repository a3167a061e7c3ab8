/*
 * Carries the settings and score tables between the program's state and one fixed-size record on
 * disk. Loading fills a local buffer first and copies out of it only after a full read. Stored
 * settings are taken over unchecked, so ValidateSettings has to run before they are relied on.
 */
#include "scores/datafile.h"

#include "scores/datarecord.h"
#include "scores/safereplace.h"

namespace sumstack::scores {

std::optional<DataFileError> LoadDataFile(
    AppState& state, ScoreBook& book, const std::filesystem::path& path)
{
    DataRecordBytes bytes {};
    if (auto error = ReadFilePrefix(path, bytes))
        return error;
    const DataRecord record = ReadDataRecord(bytes);
    book.scoreTables = record.tables;
    // Kept only so that SaveDataFile can write the same block back.
    book.reservedBlock = record.reservedBlock;
    // The cast accepts any byte: a stored 9 becomes a Language value outside the valid range 1 to
    // 4.
    state.language = static_cast<Language>(record.language);
    state.screenMode = static_cast<ScreenMode>(record.screenMode);
    state.colourScheme = static_cast<ColourScheme>(record.colourScheme);
    return std::nullopt;
}

std::optional<DataFileError> SaveDataFile(
    const AppState& state, const ScoreBook& book, const std::filesystem::path& path)
{
    DataRecord record;
    record.language = static_cast<uint8_t>(state.language);
    record.screenMode = static_cast<uint8_t>(state.screenMode);
    record.colourScheme = static_cast<uint8_t>(state.colourScheme);
    record.marker3 = 1;
    record.marker4 = 1;
    record.reservedBlock = book.reservedBlock;
    record.tables = book.scoreTables;
    const DataRecordBytes bytes = WriteDataRecord(record);
    return ReplaceFileContents(path, bytes);
}

// Each setting is checked by itself, so a bad language does not reset a good colour scheme.
void ValidateSettings(AppState& state)
{
    const auto language = static_cast<int>(state.language);
    if (language < 1 || language > 4)
        state.language = Language::English;
    const auto scheme = static_cast<int>(state.colourScheme);
    if (scheme < 1 || scheme > 2)
        state.colourScheme = ColourScheme::Simple;
    const auto mode = static_cast<int>(state.screenMode);
    if (mode < 1 || mode > 2)
        state.screenMode = ScreenMode::Partial;
}

} // namespace sumstack::scores
