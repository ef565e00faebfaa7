// nf-save: a saved game to JSON and back.
//   nf-save export DATA_DIR [OUT.json]   (standard output without OUT)
//   nf-save import DATA_DIR IN.json      (replaces every entry of the store)
#include <fstream>
#include <iostream>

#include "engine/storage/SqliteKeyValueStore.h"
#include "tools/savejson/SaveJson.h"

namespace {

int Usage() {
  std::cerr << "usage: nf-save export DATA_DIR [OUT.json]\n"
               "       nf-save import DATA_DIR IN.json\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command != "export" && command != "import") return Usage();
  if (command == "import" && argc != 4) return Usage();
  auto store = nf::SqliteKeyValueStore::Open(argv[2]);
  if (!store) {
    std::cerr << "nf-save: cannot open the store in " << argv[2] << "\n";
    return 1;
  }
  if (command == "export") {
    const std::string text = SaveJson::Export(*store).dump(2) + "\n";
    if (argc < 4) {
      std::cout << text;
      return 0;
    }
    std::ofstream out(argv[3]);
    out << text;
    return out.good() ? 0 : 1;
  }
  std::ifstream in(argv[3]);
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    std::cerr << "nf-save: " << argv[3] << " is not JSON\n";
    return 1;
  }
  std::string error;
  if (!SaveJson::Import(document, *store, error)) {
    std::cerr << "nf-save: " << error << "\n";
    return 1;
  }
  return 0;
}
