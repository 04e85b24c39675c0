#pragma once

#include <string_view>

#include "engine/text/tsv.h"

/// The game's static data. The records and their lookups are in the headers beside this one, by topic.
namespace reef::Config {

/// Replaces the store with a fresh load of every table. The first missing or malformed table stops the load with an
/// error: the tables before it stay filled and those after it empty.
void Init();
/// The same as Init.
void Reload();
/// Reloads the tables, then the fish types, the paths and the tracks.
void Reset();

/// Reads any tab-separated table, also one that the store does not load.
TsvTable LoadRawTable(std::string_view name);

}  // namespace reef::Config
