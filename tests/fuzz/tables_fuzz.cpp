// The game's configuration tables: the bytes as the text of each table, read as a hot reload
// reads it (into an empty table, the old records back when it fails), so every table kind and
// every record type sees every input.
#include "data/game_tables.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  const std::string text = fuzz::text(data, size);
  for (const GameTable& table : GameTables()) (void)table.table->Reload(text, table.path);
  return 0;
}
