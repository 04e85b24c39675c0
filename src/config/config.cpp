/*
 * Fills the shared store `inst` from text assets. `Init` does the work, and `Reload` and `Reset`
 * both go through it. `LoadRawTable` bypasses the store and builds a table from the asset's text
 * at each call.
 */
#include "config/config.h"

#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "config/fish_type.h"
#include "config/store.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/base/members.h"
#include "engine/widgets/text.h"

namespace reef::Config {
namespace {

using ScriptRow = OrderedMap<std::string, std::string>;

/// Key to column name to cell.
OrderedMap<std::string, ScriptRow> RawTableForScripts(std::string_view name) {
    OrderedMap<std::string, ScriptRow> rows;
    const TsvTable table = LoadRawTable(name);
    for (const TsvRow& row : table.Rows()) {
        // Rows with the same key share one entry, so the later row's cells replace the earlier
        // one's.
        for (const auto& column : table.Columns()) rows[row.Key()][column] = row.Text(column);
    }
    return rows;
}

}  // namespace

void Init() {
    Text::SetTranslator([](std::string_view key) { return Str(key); });
    // Emptied first, so a load that stops early leaves no rows of the former one.
    inst = Store();
    inst.Load([](std::string_view name) { return Asset::LoadText(name); });
}

void Reload() { Init(); }

void Reset() {
    Init();
    FishType::Init();
    Path::Init();
    Track::Init();
}

TsvTable LoadRawTable(std::string_view name) {
    const auto text = Asset::LoadText(name);
    if (!text) Fail("table {} cannot be loaded", name);
    return {std::string(name), *text};
}

REEF_EXPOSE(Config, s) { s.Function("LoadRawTable", &RawTableForScripts); }

}  // namespace reef::Config
