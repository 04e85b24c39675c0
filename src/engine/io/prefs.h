#pragma once

#include <string>
#include <string_view>

/// The device preferences: typed values by key, for the main thread. Until `Open` is called they live in memory only.
namespace reef::Prefs {

/// Loads the file and saves to it from now on. A missing or damaged file leaves every value at its default; a damaged
/// one is first copied to `path` + ".damaged", and stays in place until the next save replaces it.
void Open(const std::string& path);

/// An absent key, or one that was set with another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Replaces the file atomically, readable by its owner only, if anything has changed. A failure is logged.
void Save();
/// For the main loop: saves changes, but at most once a second, so that a dragged slider does not wear the disk.
void Pump();

}  // namespace reef::Prefs
