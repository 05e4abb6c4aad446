/*
 * Runs one of two commands, baking the assets or drawing a contact sheet of baked pictures. The
 * exit status is 0 on success, 1 when something failed and 2 when the arguments fit neither
 * command.
 */
#include <iostream>

#include "Bake.h"
#include "ContactSheet.h"
#include "support/Text.h"

namespace {

constexpr const char* kUsage =
    "usage: boutique-bake bake SOURCES OUT\n"
    "       boutique-bake sheet ASSETS OUT.png PREFIX...\n";

int bakeAndReport(const std::string& sources, const std::string& out) {
    // On Linux this path is the running program itself, so a rebuilt baker counts as another
    // version and makes its files anew.
    const std::string version = bake::fingerprint(bake::readFile("/proc/self/exe"));
    const bake::Report report = bake::bakeAssets(sources, out, version);
    for (const std::string& error : report.errors) {
        std::cerr << "error: " << error << '\n';
    }
    std::cout << "Baked " << report.written << " of " << report.files << " files\n";
    // Faults in the sources give status 1 even though the sound files have been baked.
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "bake") return bakeAndReport(arguments[1], arguments[2]);
    // Four arguments are the least, so there is at least one prefix.
    if (arguments.size() >= 4 && arguments[0] == "sheet") {
        const std::vector<std::string> prefixes(arguments.begin() + 3, arguments.end());
        bake::writeFile(arguments[2], bake::contactSheet(arguments[1], prefixes).encoded());
        return 0;
    }
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "boutique-bake: " << error.what() << '\n';
    return 1;
}
