#pragma once

#include <map>
#include <string>

namespace reef {

/// Loads the store from the sources in content/, except for the tables whose texts are given. Needs no packed content.
void LoadTables(const std::map<std::string, std::string>& replaced = {});

/// A table with the real header and the given rows. A row names its cells by column, "key" for the first; cells that it
/// leaves out hold "0".
std::string TableWith(const std::string& name, std::initializer_list<std::map<std::string, std::string>> rows);

}  // namespace reef
