// Whatever its file held, a store keeps what it read and what it is given next.

#include <fstream>

#include "engine/core/Report.h"
#include "engine/files/Store.h"
#include "support/TemporaryFolder.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    setReportHandler([](const std::string&) {});
    const TemporaryFolder folder;
    const std::string file = folder / "store.json";
    std::ofstream(file, std::ios::binary) << std::string_view(data, size);

    Store first(file);
    first.set("added", 7);
    const Store second(file);
    if (second.getInt("added", 0) != 7 || second.getString("id", "") != first.getString("id", ""))
        std::abort();
    return 0;
}
