#pragma once

#include <gmock/gmock.h>

#include "Bake.h"
#include "support/TemporaryFolder.h"
#include "support/Text.h"

namespace bake {

/// A source that the baker must refuse, and what it must say about it.
struct Fault {
    std::string content;
    std::string reason;
};

/// A folder of sources to write in, and one to bake them to.
class Bakery : public testing::Test {
protected:
    Bakery() {
        // Two overlapping squares and one apart, on a sheet whose bottom-left corner is (-100, 100).
        put("art/shapes.svg", drawing(R"(<rect id="part-1" x="10" y="20" width="20" height="20" fill="#f00"/>
                                         <rect id="part-2" x="20" y="30" width="40" height="40" fill="#00f"/>
                                         <rect id="apart" x="-80" y="0" width="10" height="20" fill="#0f0"/>)"));
    }

    static std::string drawing(const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 0 200 100">)" + body + "</svg>";
    }

    [[nodiscard]] fs::path source(const std::string& name) const { return root_ / "sources" / name; }
    [[nodiscard]] fs::path baked(const std::string& name) const { return root_ / "out" / name; }

    void put(const std::string& name, const std::string& content) { writeFile(source(name), content); }
    void edit(const std::string& name, const std::string& from, const std::string& to) {
        put(name, replaced(readFile(source(name)), from, to));
    }

    Report tryToBake(const std::string& version = "") { return bakeAssets(source(""), baked(""), version); }

    /// Returns how many files were made anew.
    size_t bake() {
        const Report report = tryToBake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.written;
    }

    /// Puts each fault in turn into the source `name`, and expects an error with that name and the reason.
    void expectRefused(const std::string& name, const std::vector<Fault>& faults) {
        using namespace testing;
        for (const auto& [content, reason] : faults) {
            put(name, content);
            EXPECT_THAT(tryToBake().errors, Contains(AllOf(StartsWith(name + ": "), HasSubstr(reason))))
                << content;
        }
        fs::remove(source(name));
    }

private:
    TemporaryFolder root_;
};

}  // namespace bake
