// A table that the game cannot start with is named, with its file, whatever is wrong with it.

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "data/config/table_check.h"
#include "data/config/table_error.h"
#include "data/data_fixture.h"
#include "data/registration.h"

namespace OrvModel {
namespace {

using testing::HasSubstr;

// Check writes and lists exactly these kinds. One left out would have no file and no index entry,
// and the shipped tables would no longer count as whole.
constexpr const char* kKinds[] = {
    "Chick",  "Chicken", "ChickenShop", "ChooseEvent", "Constant", "Counter", "Decorate",
    "Egg",    "Event",   "Ironsmith",   "Language",    "Maintask", "Menu",    "Merchanttalk",
    "Museum", "Smithy",  "Spell",       "Staff",       "Talk",     "Xinshou", "ZhaJi"};

// Returns the file's whole text, or an empty string if it cannot be opened.
std::string Shipped(const std::string& kind) {
    std::ifstream file(support::ShippedAssets() / "Bundles/Independent" / (kind + ".jsonl"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The shipped tables in a folder of the test's own, one of them changed.
class TableCheck : public support::CoreTest {
protected:
    void Register(CodeModule& module) override { RegisterData(module); }

    /// Loads and checks the tables, and gives what the check said of them; empty when they are whole.
    std::string Check(const std::string& changed, const std::function<std::string(std::string)>& change) {
        std::string entries;
        for (const std::string kind : kKinds) {
            // `change` is called only for the kind that is named, so an empty function is fine
            // when `changed` matches none.
            files.Write(fmt::format("Bundles/Independent/{}.jsonl", kind),
                        kind == changed ? change(Shipped(kind)) : Shipped(kind));
            entries += fmt::format(R"({0}{{"key": "{1}", "text": "Bundles/Independent/{1}"}})",
                                   entries.empty() ? "" : ",", kind);
        }
        files.Write("Bundles/Independent/Config.json",
                    R"({"ReferenceCollector": {"data": [)" + entries + "]}}");
        RestartEngine();
        StartCore();
        // A component of its own, not added to the scene, so a TableError from Load or from
        // CheckTables arrives in the catch below.
        ConfigComponent tables;
        try {
            tables.Load();
            CheckTables(tables);
        } catch (const TableError& error) {
            // Tested on each failure, whatever the case expects: the error's path must be that of
            // the kind it names.
            EXPECT_EQ(error.File(),
                      fmt::format("{}/Bundles/Independent/{}.jsonl", files.Path().string(), error.Kind()));
            return error.what();
        }
        return "";
    }

    // Captures by value, because the returned function outlives the arguments. It replaces every
    // match, and "$1" in `with` puts back the first group. In these patterns '.' stops at the end
    // of a line, so ".*\n?" takes out one record.
    static std::function<std::string(std::string)> Replace(const std::string& pattern,
                                                           const std::string& with) {
        return [=](const std::string& text) { return std::regex_replace(text, std::regex(pattern), with); };
    }
};

TEST_F(TableCheck, TheShippedTablesAreWhole) {
    EXPECT_EQ(Check("", {}), "");
}

TEST_F(TableCheck, EachFaultNamesItsTableAndWhatIsWrong) {
    // Each case damages one table; `said` is a part of the expected message, with "{}" where the
    // path goes. A pattern that matches nothing leaves the tables whole, so Check gives "" and the
    // case fails.
    const struct {
        const char* table;
        std::function<std::string(std::string)> change;
        const char* said;
    } cases[] = {
        {"Egg", Replace(R"("ChickId": 3\b)", R"("ChickId": 99)"),
         "the Egg table ({}) has record 1003 whose ChickId names Chick 99, which the Chick table lacks"},
        {"Menu", Replace(R"(\{"Id": 15,.*\n?)", ""),
         "the Menu table ({}) has no record 15, which the game needs"},
        {"Constant", Replace(R"x(("Id": 17,.*"ChangLiang": )"[^"]*")x", R"x($1"soon")x"),
         "the Constant table ({}) has record 17 whose value \"soon\" is not of its form"},
        {"Xinshou", Replace(R"("NextId": 2\b)", R"("NextId": 999)"), "whose NextId names Xinshou 999"},
        {"Spell", Replace(R"(\{"Id": 3010,.*\n?)", ""),
         "the Staff table ({}) has record 3 whose Spell names Spell 3010"},
        {"Chicken", Replace(R"(\n\{"Id": 2,)", "\n{\"Id\": 2"), "the Chicken table ({}) cannot be read"},
        {"Decorate", Replace(R"(\{"Id":46,.*\n?)", ""), "the Decorate table ({}) has no record 46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Check rewrites all the files and restarts the engine, so the damage of one case does not
        // reach the next.
        const std::string said = Check(c.table, c.change);
        const std::string file = fmt::format("{}/Bundles/Independent/", files.Path().string());
        std::string expected = c.said;
        for (std::size_t at = expected.find("{}"); at != std::string::npos; at = expected.find("{}")) {
            // Puts the path in place of the two characters "{}". Taking out Spell 3010 is reported
            // against Staff, the table that refers to it, so that case expects Staff.jsonl; the
            // others expect the file they changed.
            expected.replace(at, 2, file + (c.table == std::string("Spell") ? "Staff" : c.table) + ".jsonl");
        }
        EXPECT_THAT(said, HasSubstr(expected));
    }
}

}  // namespace
}  // namespace OrvModel
