/*
 * Writes small tables as .jsonl files, starts the engine on them and checks what the lookups
 * return, throw or log. Most cases go through LoadTables, which writes the files and their index,
 * restarts the engine and then adds the ConfigComponent. Faults met while loading are logged and
 * read back with TakeErrors, whereas faults of a single lookup are exceptions that Fails matches
 * by message.
 */
#include "data/config/config_helper.h"
#include "data/config/constants.h"
#include "data/data_fixture.h"
#include "data/registration.h"

namespace OrvModel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StrEq;

// Matches a callable that throws std::exception, or a type derived from it, whose message
// satisfies `text`.
template <class Matcher>
auto Fails(Matcher text) {
    return testing::ThrowsMessage<std::exception>(text);
}

/// A run on tables that the test writes.
class ConfigLoading : public support::CoreTest {
protected:
    void Register(CodeModule& module) override { RegisterData(module); }

    // Each key is a table's kind and each value the whole text of its file. {"Egg", ...} writes
    // Egg.jsonl and adds the index entry {"key": "Egg", "text": "Egg"}; a kind that is not passed
    // gets neither.
    void LoadTables(const std::map<std::string, std::string>& tables) {
        std::string entries;
        for (const auto& [kind, text] : tables) {
            files.Write(kind + ".jsonl", text);
            // Doubled braces are fmt's escape for literal ones. Argument 0 is the comma, left out
            // before the first entry, and argument 1 is the kind, used twice.
            entries += fmt::format(R"({0}{{"key": "{1}", "text": "{1}"}})", entries.empty() ? "" : ",", kind);
        }
        files.Write("Bundles/Independent/Config.json",
                    R"({"ReferenceCollector": {"data": [)" + entries + "]}}");
        RestartEngine();
        StartCore();
        // The cases query the tables right after this, so the files and the index must already be
        // in place.
        Game::Scene().AddComponent<ConfigComponent>();
    }
};

TEST_F(ConfigLoading, EveryLineThatIsNotBlankIsARecordInTheFilesOrder) {
    LoadTables({{"Egg",
                 "\n  \n{\"Id\": 9, \"Name\": \"蛋\", \"IncubationSpeed\": 1.5}\r\n\r\n {\"Id\": 2, "
                 "\"Other\": 1}"}});
    // Id 9 stands before 2 in the file and must stay there, so the rows are not sorted by id, and
    // GetOne gives the first of them. The unknown key "Other" and the missing fields of record 2
    // are accepted.
    EXPECT_THAT(Rows<Egg>(), ElementsAre(Field(&Egg::Id, 9), Field(&Egg::Id, 2)));
    EXPECT_EQ(Tables().GetOne(typeid(Egg))->Id, 9);
    EXPECT_EQ(GetConfig<Egg>(9)->Name, "蛋");
    EXPECT_EQ(GetConfig<Egg>(9)->IncubationSpeed, 1.5f);
}

TEST_F(ConfigLoading, WhatIsAbsentIsFalseAndNamesItselfOnUse) {
    LoadTables({});
    // Looking up a missing record does not throw. It gives a Record that tests false, and only
    // reaching through it raises the error with the table and the id.
    const Record<Chick> chick = GetConfig<Chick>(12);
    EXPECT_FALSE(chick);
    EXPECT_THAT([&] { return chick->Price; }, Fails(StrEq("the Chick table has no record 12")));
    EXPECT_ANY_THROW(Tables().GetOne(typeid(Chick)));

    // IConfig is no loaded table. Get throws for it, while TryGet and GetCategory answer null, so
    // callers of those two must test the result.
    EXPECT_THAT([] { Tables().Get(typeid(IConfig), 1); },
                Fails(StrEq("ConfigComponent not found key: OrvModel::IConfig")));
    EXPECT_EQ(Tables().TryGet(typeid(IConfig), 1), nullptr);
    EXPECT_EQ(Tables().GetCategory(typeid(IConfig)), nullptr);
}

TEST_F(ConfigLoading, ABadLineIsQuotedAndEndsTheLoading) {
    // The bad lines are a second record with Id 1, an object that is not closed and a Price given
    // as a string. The message must quote the line as it stands, down to the leading space and the
    // carriage return.
    for (const std::string line : {" {\"Id\": 1}\r", "{\"Id\": 2", "{\"Id\": 2, \"Price\": \"3\"}"}) {
        LoadTables({{"Chick", "{\"Id\": 1}"}, {"Egg", "{\"Id\": 1}\n" + line}});
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("the Egg table (" + (files.Path() / "Egg.jsonl").string() +
                                                ") cannot be read"),
                                      HasSubstr("parser json fail: " + line))));
        // Chick was read before the failure and keeps its record. Egg gets no category at all,
        // although its first line was good.
        EXPECT_TRUE(GetConfig<Chick>(1));
        EXPECT_EQ(Tables().GetCategory(typeid(Egg)), nullptr);
        EXPECT_EQ(Tables().GetCategory(typeid(Menu)), nullptr);
    }
}

TEST_F(ConfigLoading, AMissingFileIsNamedWithItsOwnTableAndNoOther) {
    files.Write("Chick.jsonl", R"({"Id": 1})");
    // Both tables are listed but only Chick has a file, so the one error must name Menu.
    files.Write("Bundles/Independent/Config.json", R"({"ReferenceCollector": {"data": [
                    {"key": "Chick", "text": "Chick"}, {"key": "Menu", "text": "Menu"}]}})");
    RestartEngine();
    StartCore();
    Game::Scene().AddComponent<ConfigComponent>();
    const std::string menu = (files.Path() / "Menu.jsonl").string();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("the Menu table (" + menu + ") is missing"),
                                                    Not(HasSubstr("Chick")))));
}

TEST_F(ConfigLoading, AReloadReplacesTheRecordsAndOldOnesStayUsable) {
    LoadTables({{"Chick", R"({"Id": 1, "Price": 6})"}});
    // This Record is held across the reload and must keep its data alive.
    const Record<Chick> old = GetConfig<Chick>(1);
    Game::EventSystem().Load();
    // The file has not changed, so the two records differ in identity and not in content.
    EXPECT_FALSE(GetConfig<Chick>(1) == old);
    EXPECT_EQ(old->Price, 6);
}

TEST_F(ConfigLoading, OnlyClientTablesAreLoadedAndEachMustBeATable) {
    struct NoTable {};
    CodeModule module;
    // Both names register the same type, which is no table. If the app types did not keep
    // ServerOnly out, it would log a second error and the match on a single one would fail.
    module.Add<NoTable>("ServerOnly", ConfigAttribute(AppType::ClientH | AppType::Gate));
    module.Add<NoTable>("NoTable", ConfigAttribute(AppType::ClientM));
    LoadTables({});
    Game::EventSystem().Add(DLLType::Hotfix, std::move(module));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("class: NoTable not inherit from ACategory")));
}

TEST_F(ConfigLoading, TheHelperSaysWhichFileItCouldNotLoad) {
    EXPECT_THAT([] { ConfigHelper::GetText("Egg"); }, Fails(StrEq("load config file fail, key: Egg")));
    EXPECT_THAT(ConfigHelper::GetGlobal, Fails(StrEq("load global config file fail")));

    // The lookup goes from the key GlobalProto in KV.json to the text "Global", and from there to
    // Global.txt.
    files.Write("Global.txt", "settings");
    files.Write("KV.json", R"({"ReferenceCollector": {"data": [{"key": "GlobalProto", "text": "Global"}]}})");
    LoadTables({});
    EXPECT_EQ(ConfigHelper::GetGlobal(), "settings");
}

TEST_F(ConfigLoading, ConstantsNameTheirRowWhenMalformedAndAreDrawnFromBothEnds) {
    LoadTables({{"Constant", R"({"Id": 17, "ChangLiang": "2.5"}
                                {"Id": 35, "ChangLiang": "first"}
                                {"Id": 36, "ChangLiang": "last"})"}});
    EXPECT_EQ(ConstantFloat(ConstantId::CustomerInterval), 2.5f);
    // "2.5" is a good float but no int, so the same row passes one reader and fails the other,
    // which names it.
    EXPECT_THAT([] { ConstantInt(ConstantId::CustomerInterval); }, Fails(HasSubstr("Constant 17")));
    std::set<std::string> drawn;
    // Rows 35 and 36 are the two ends of the range. With even draws, the chance that 50 of them
    // miss one end is 2 in 2^50.
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(RandomConstantText(ConstantId::FirstFreeBoxHint, ConstantId::LastFreeBoxHint));
    }
    EXPECT_THAT(drawn, ElementsAre("first", "last"));
}

}  // namespace
}  // namespace OrvModel
