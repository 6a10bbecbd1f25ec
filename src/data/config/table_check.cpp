/*
 * Checks the loaded tables against the code and against each other, stopping at the first fault
 * with a TableError. The stages build on one another: first the tables must be present, then the
 * constants must parse, then the fixed id ranges must be filled, and last the ids that rows give
 * of other rows must resolve. The later stages take their limits from constants that the earlier
 * ones have proved readable. Nothing is changed or kept; the checker only borrows the tables for
 * one call.
 */
#include "data/config/table_check.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "core/components/entity.h"
#include "data/config/columns.h"
#include "data/config/config_component.h"
#include "data/config/constants.h"
#include "data/config/table_error.h"
#include "data/packed_text.h"
#include "data/save/ids.h"
#include "engine/base/quote.h"

namespace OrvModel {
namespace {

constexpr int kMerchantLines = 13;
constexpr int kWorkerKinds = 5;
constexpr int kDecorationRowsPerBuilding = 20;

/// Walks the tables in the order in which the references between them run, and throws at the first fault.
class Checker {
public:
    explicit Checker(const ConfigComponent& tables) : tables_(tables) {}

    void Run() {
        // Goes first so that an absent table is reported as not loaded, and not as one that lacks
        // a record.
        EveryTableIsThere();
        Constants();
        Ids<Menu>(1, kRecipeCount);
        Ids<Staff>(1, kWorkerKinds);
        Ids<Merchanttalk>(1, kMerchantLines);
        // The last id is itself a constant: a LastMainTask of 12 demands tasks 1 to 12, without
        // gaps.
        Ids<Maintask>(1, ConstantInt(ConstantId::LastMainTask));
        Ids<ChickenShop>(1, ConstantInt(ConstantId::BoxCount));
        Ids<ChooseEvent>(1, ConstantInt(ConstantId::ChooseEventCount));
        References();
    }

private:
    template <class T>
    const T* Find(int id) const {
        // The pointer owns nothing and relies on the table to keep the row. It is null when there
        // is no such row, so each caller tests it before use.
        return static_cast<const T*>(tables_.TryGet(typeid(T), id).get());
    }

    // Being [[noreturn]], it may end a function that must return a value, as in ConstantRow and
    // ConstantAs.
    template <class T>
    [[noreturn]] static void Fail(std::string_view problem) {
        throw TableError(T::kKind, TableFile(T::kKind), problem);
    }

    void EveryTableIsThere() const {
        for (const auto& tableClass : Game::EventSystem().GetTypes<ConfigAttribute>()) {
            const auto table = tableClass.CreateInstance();
            if (table && !tables_.GetCategory(table->ConfigType()))
                throw TableError(table->Kind(), TableFile(table->Kind()),
                                 "was not loaded: the loading stopped at the fault logged before");
        }
    }

    /// The rows that the rules compute, `first` to `last`.
    template <class T>
    void Ids(int first, int last) const {
        for (int id = first; id <= last; ++id) {
            if (!Find<T>(id))
                Fail<T>(fmt::format("has no record {}, which the game needs", id));
        }
    }

    /// `from`'s field `field` names record `id` of the table of T.
    template <class T, class From>
    void Names(const From& from, std::string_view field, int id) const {
        // The blame goes to the table that holds the id, since that is where the dangling number
        // stands; the table that lacks the record is named only in the text.
        if (!Find<T>(id)) {
            Fail<From>(fmt::format("has record {} whose {} names {} {}, which the {} table lacks", from.Id,
                                   field, T::kKind, id, T::kKind));
        }
    }

    template <class T, class Each>
    void ForEach(Each each) const {
        for (const ConfigPtr& row : tables_.GetAll(typeid(T))) {
            const T& record = static_cast<const T&>(*row);
            // A TableError from Names is complete and leaves unchanged. Its handler must stand
            // before the one for std::exception, its base, or the message would be wrapped again
            // as a record that cannot be read. Other exceptions, such as a parser's
            // std::invalid_argument, gain the table and record id here.
            try {
                each(record);
            } catch (const TableError&) {
                throw;
            } catch (const std::exception& error) {
                Fail<T>(fmt::format("has record {} that cannot be read: {}", record.Id, error.what()));
            }
        }
    }

    const Constant& ConstantRow(ConstantId id) const {
        const Constant* row = Find<Constant>(static_cast<int>(id));
        if (!row)
            Fail<Constant>(fmt::format("has no record {}, which the game needs", static_cast<int>(id)));
        return *row;
    }

    template <class Parse>
    auto ConstantAs(ConstantId id, Parse parse) const {
        // Looked up outside the try, so that a missing row keeps its own message and is not
        // reported as a value of the wrong form.
        const Constant& row = ConstantRow(id);
        try {
            return parse(row.ChangLiang);
        } catch (const std::exception& error) {
            Fail<Constant>(fmt::format("has record {} whose value {} is not of its form: {}", row.Id,
                                       engine::Quote(row.ChangLiang), error.what()));
        }
    }

    // Hides the free ConstantInt inside this class, so that a bad number surfaces as a TableError
    // and is read from the tables under check.
    int ConstantInt(ConstantId id) const { return ConstantAs(id, PackedText::ParseInt); }

    void Constants() const {
        using enum ConstantId;
        for (const ConstantId id :
             {BoxRefreshesPerDay, UnlockedDishChance, CustomerChance, LastMainTask, BoxCount, TotalCustomers,
              CardPrize, ChooseEventCount, IdleHintInterval}) {
            // The result is dropped on purpose: parsing without an exception is the whole test.
            ConstantInt(id);
        }
        for (const ConstantId id : {CustomerInterval, HenTapBonus, EggTapBonus, CoopFullHintDelay}) {
            ConstantAs(id, PackedText::ParseFloat);
        }
        // Counts through the enum values 2 to 6, so the five level lists must keep consecutive
        // ids.
        for (int level = static_cast<int>(HenHouseLevels); level <= static_cast<int>(StreetLevels); ++level) {
            ConstantAs(static_cast<ConstantId>(level), ParseBuildingLevels);
        }
        // These rows hold free text, so they need only exist. The last pair spans 30 to 42, which
        // also covers ids without an enumerator, such as 31 and 38, that a random draw between a
        // first and a last hint can reach.
        for (const auto& [first, last] :
             {std::pair{HenHouseLook, StreetLook}, std::pair{CounterTemplate, CounterTemplate},
              std::pair{FirstRefusalHint, LastIdleHint}}) {
            for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
                ConstantRow(static_cast<ConstantId>(id));
        }
        // At least three entries are required: "5|8" is refused.
        ConstantAs(SignInRewards, [](std::string_view text) { return PackedText::ParseInts(text, '|', 3); });
        ConstantAs(TalkScripts, ParseRanges);
    }

    void References() const {
        ForEach<Chicken>([&](const Chicken& hen) {
            Names<Egg>(hen, "Material", hen.Material);
            if (hen.Spell != 0)
                Names<Spell>(hen, "Spell", hen.Spell);
        });
        ForEach<Egg>([&](const Egg& egg) { Names<Chick>(egg, "ChickId", egg.ChickId); });
        ForEach<Menu>([&](const Menu& dish) {
            for (const auto& [chick, count] : ParseAmounts(dish.Materials))
                Names<Chick>(dish, "Materials", chick);
            for (const int hen : ParseUnlockPrice(dish.Limit).hens)
                Names<Chicken>(dish, "Limit", hen);
        });
        const int refreshes = ConstantInt(ConstantId::BoxRefreshesPerDay);
        ForEach<ChickenShop>([&](const ChickenShop& box) {
            // A price for the day's start and one after each refresh.
            if (std::ssize(PackedText::ParseInts(box.Material)) <= refreshes) {
                // With 3 refreshes a day the list needs 4 prices: "10|20|30" has 3, and 3 <= 3
                // fails, while a fourth price passes.
                Fail<ChickenShop>(
                    fmt::format("has record {} with fewer prices in Material than the {} "
                                "refreshes of a day and its start",
                                box.Id, refreshes));
            }
            for (const auto& [hen, weight] : ParseAmounts(box.Probability))
                Names<Chicken>(box, "Probability", hen);
        });
        ForEach<Staff>([&](const Staff& worker) {
            // Level 0 counts too: a worker whose Spell is 10 needs rows 10, 11 and so on up to 10
            // + kTopWorkerLevel.
            for (int level = 0; level <= kTopWorkerLevel; ++level)
                Names<Spell>(worker, "Spell", worker.Spell + level);
        });
        ForEach<Xinshou>([&](const Xinshou& line) {
            Names<Staff>(line, "Role", line.Role);
            // Zero and negative values are codes, not ids, and looking them up would refuse a good
            // table.
            if (line.NextId > 0)
                Names<Xinshou>(line, "NextId", line.NextId);
        });
        ForEach<Decorate>([&](const Decorate& level) {
            if (level.TiHuang != 0)
                Names<Decorate>(level, "TiHuang", level.TiHuang);
            // Split keeps empty pieces, so an empty PeiJianMode still counts as one piece.
            if (PackedText::Split(level.PeiJianMode).size() != ParsePositions(level.Pos).size())
                Fail<Decorate>(
                    fmt::format("has record {} whose PeiJianMode and Pos differ in length", level.Id));
        });
        for (const auto& [level, values] : ConstantAs(ConstantId::HenHouseLevels, ParseBuildingLevels)) {
            if (values.effect > kNestCount) {
                Fail<Constant>(fmt::format(
                    "has record {} whose level {} offers {} nests, more than the {} of "
                    "the hen house",
                    static_cast<int>(ConstantId::HenHouseLevels), level, values.effect, kNestCount));
            }
        }
        for (int building = BuildingId::Kitchen; building <= BuildingId::Street; ++building) {
            // The same offset that BuildingLook uses, applied to the level lists.
            const auto levels = static_cast<ConstantId>(static_cast<int>(ConstantId::HenHouseLevels) +
                                                        building - BuildingId::HenHouse);
            for (const auto& [level, values] : ConstantAs(levels, ParseBuildingLevels)) {
                // Each building from Kitchen on has a block of 20 ids: level 3 of the kitchen is
                // row 3, and level 3 of the next building is row 20 + 3 = 23.
                const int row = (building - BuildingId::Kitchen) * kDecorationRowsPerBuilding + level;
                if (!Find<Decorate>(row))
                    Fail<Decorate>(fmt::format("has no record {}, which the game needs", row));
            }
        }
        const Spell* transformer = Find<Spell>(kTransformingSpell);
        // This spell is optional: without its row there is nothing to check.
        if (transformer)
            Names<Egg>(*transformer, "Special", transformer->Special);
        ForEachConstantReference();
    }

    // Runs after Constants, which has already parsed both texts. The parsing here is not wrapped
    // by ForEach or ConstantAs, so without that earlier pass a malformed text would leave as a
    // plain exception that names no table.
    void ForEachConstantReference() const {
        const Constant& rewards = ConstantRow(ConstantId::SignInRewards);
        for (const int reward : PackedText::ParseInts(rewards.ChangLiang)) {
            if (reward < kCoinItemId)
                Names<Chicken>(rewards, "ChangLiang", reward);
        }
        const Constant& scripts = ConstantRow(ConstantId::TalkScripts);
        for (const auto& [first, last] : ParseRanges(scripts.ChangLiang)) {
            for (int id = first; id <= last; ++id)
                Names<Talk>(scripts, "ChangLiang", id);
        }
    }

    static constexpr int kTransformingSpell = 3;
    // A reference, so the component must outlive the checker.
    const ConfigComponent& tables_;
};

}  // namespace

void CheckTables(const ConfigComponent& tables) {
    Checker(tables).Run();
}

}  // namespace OrvModel
