/*
 * Runs the text commands of a playtest script against a Driver. RunScript reads lines, RunCommand
 * splits one into words and turns the outcome or any exception into an answer, and Evaluate finds
 * the command in kCommands, checks the number of words and runs it on a Call. Commands report
 * failure by throwing, and hand back a value through Call::Answer. A command can wrap another:
 * expect evaluates the words before its comparison.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <span>

#include "playtest/autoplay/player.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/starts.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using Words = std::span<const Word>;

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

/// One command as it is carried out: what it was given, and the value that it answers with.
struct Call {
    Driver& driver;
    // A view of words that RunCommand owns; it must not outlive the command.
    Words words;
    std::string value;

    // Does not check the index. The fewest words of the command vouch for the required ones; ask
    // Has before reading an optional one.
    const std::string& Text(std::size_t index) const { return words[index].text; }
    template <class Number = double>
    Number At(std::size_t index) const {
        return ParseNumber<Number>(Text(index));
    }
    // Takes two words, so a second point starts at index + 2, as in drag.
    engine::Vec2 Point(std::size_t index) const { return {At<float>(index), At<float>(index + 1)}; }
    bool Has(std::size_t index) const { return index < words.size(); }
    // Flattened, because the answer to a command has to fit on one line.
    void Answer(const auto& answer) { value = OnOneLine(fmt::format("{}", answer)); }
};

struct Command {
    std::string_view name;
    std::string_view usage;
    // Both limits leave out the command's own name.
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Call&);
};

// Declared early because Expect calls it, while it needs the table that holds Expect.
std::string Evaluate(Driver& driver, Words words);

// Quotes turn a comparison sign into plain text, so that it can be part of a command's arguments.
bool IsComparison(const Word& word) {
    return !word.isQuoted && (word.text == "==" || word.text == "!=" || word.text == "<" || word.text == ">");
}

// Equality compares text, so 1 and 1.0 differ; < and > compare numbers.
bool Holds(const std::string& actual, std::string_view comparison, const std::string& wanted) {
    if (comparison == "==" || comparison == "!=") {
        return (actual == wanted) == (comparison == "==");
    }
    const double difference = ParseNumber<double>(actual) - ParseNumber<double>(wanted);
    return comparison == "<" ? difference < 0 : difference > 0;
}

void Expect(Call& call) {
    // The first unquoted sign splits the line; any later one belongs to the wanted value.
    const auto comparison = std::ranges::find_if(call.words, IsComparison);
    if (comparison == call.words.begin() || comparison == call.words.end()) {
        throw Failure("expect needs a command, then ==, !=, < or >, then a value");
    }
    // May stay empty: a line that ends in == expects an empty value, which is what pref gives for
    // a key that is not stored.
    std::string wanted;
    for (const Word& word : Words(comparison + 1, call.words.end())) {
        // Words are joined by one space and flattened as Answer does it, so that both sides have
        // the same form.
        wanted += (wanted.empty() ? "" : " ") + OnOneLine(word.text);
    }
    // The inner command really runs, with all its effects and its own check of the number of
    // words.
    const std::string actual = Evaluate(call.driver, {call.words.begin(), comparison});
    if (!Holds(actual, comparison->text, wanted)) {
        throw Failure(fmt::format("expected {} '{}', but it is '{}'", comparison->text, wanted, actual));
    }
}

void Raise(Call& call) {
    std::vector<EventArgument> arguments;
    for (const Word& word : call.words.subspan(1)) {
        // Tested first, so that a quoted 5 or true arrives as text. The type matters, because the
        // driver passes it on to the handlers.
        if (word.isQuoted) {
            arguments.emplace_back(word.text);
        } else if (word.text == "true" || word.text == "false") {
            arguments.emplace_back(word.text == "true");
        } else if (const std::optional<int> number = ToNumber<int>(word.text)) {
            arguments.emplace_back(*number);
        } else {
            throw Failure(fmt::format("'{}' is no integer, true, false or quoted text", word.text));
        }
    }
    call.driver.Raise(call.Text(0), arguments);
}

void Network(Call& call) {
    if (call.Text(0) != "on" && call.Text(0) != "off") {
        throw Failure("the network is either on or off");
    }
    call.driver.SetNetwork(call.Text(0) == "on");
}

void Restart(Call& call) {
    // Without a date the clock is not set anew.
    call.driver.Restart(call.Has(0) ? std::optional(ParseDate(call.Text(0))) : std::nullopt);
}

void Until(Call& call) {
    call.driver.Until(call.Text(0), call.Has(1) ? call.At(1) : Driver::kDefaultPatience);
}

void Tree(Call& call) {
    // Goes to stderr, since a tree has many lines and the answers have one each. The answer itself
    // is a plain ok.
    fmt::print(stderr, "{}", call.driver.Tree(call.Has(0) ? call.Text(0) : ""));
}

// A command that never calls Answer leaves the value empty and is answered with ok alone.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Call& call) { call.driver.Wait(call.At(0)); }},
    {"until", "PATH [SECONDS]", 1, 2, Until},
    {"tap", "PATH", 1, 1, [](Call& call) { call.driver.Tap(call.Text(0)); }},
    {"tap-layer", "N", 1, 1, [](Call& call) { call.driver.TapLayer(call.At<int>(0)); }},
    {"tap-at", "X Y", 2, 2, [](Call& call) { call.driver.TapAt(call.Point(0)); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5,
     [](Call& call) { call.driver.Drag(call.Point(0), call.Point(2), call.At(4)); }},
    {"shown", "PATH", 1, 1, [](Call& call) { call.Answer(call.driver.Shown(call.Text(0))); }},
    {"text", "PATH", 1, 1, [](Call& call) { call.Answer(call.driver.Text(call.Text(0))); }},
    {"count-layer", "N", 1, 1, [](Call& call) { call.Answer(call.driver.CountLayer(call.At<int>(0))); }},
    {"pref", "KEY", 1, 1, [](Call& call) { call.Answer(call.driver.Pref(call.Text(0))); }},
    {"errors", "", 0, 0, [](Call& call) { call.Answer(call.driver.TakeErrors()); }},
    {"running", "", 0, 0, [](Call& call) { call.Answer(call.driver.IsRunning()); }},
    {"expect", "COMMAND == VALUE", 2, kAny, Expect},
    {"raise", "EVENT [ARGUMENT]...", 1, kAny, Raise},
    {"network", "on|off", 1, 1, Network},
    {"restart", "[YYYY-MM-DD]", 0, 1, Restart},
    {"shot", "FILE", 1, 1, [](Call& call) { call.driver.Shot().SavePng(call.Text(0)); }},
    {"tree", "[PATH]", 0, 1, Tree},

    // Players.
    {"enter", "", 0, 0, [](Call& call) { EnterShop(call.driver); }},
    {"autoplay", "SECONDS", 1, 1, [](Call& call) { autoplay::Player(call.driver).Play(call.At(0)); }},
    {"monkey", "SECONDS", 1, 1, [](Call& call) { PlayMonkey(call.driver, call.At(0)); }},
};

std::string Evaluate(Driver& driver, Words words) {
    // There has to be a first word: RunCommand drops blank lines, and Expect refuses a comparison
    // with nothing before it.
    const Command* command = std::ranges::find(kCommands, words.front().text, &Command::name);
    if (command == std::end(kCommands)) {
        throw Failure(fmt::format("there is no command '{}'", words.front().text));
    }
    Call call{driver, words.subspan(1)};
    if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
        throw Failure(fmt::format("usage: {} {}", command->name, command->usage));
    }
    command->run(call);
    return call.value;
}

}  // namespace

std::optional<std::string> RunCommand(Driver& driver, std::string_view line) {
    try {
        // Inside the try, so that a line that cannot be split is answered with an error as well.
        const std::vector<Word> words = SplitWords(line);
        if (words.empty()) {
            return std::nullopt;
        }
        const std::string value = Evaluate(driver, words);
        return value.empty() ? "ok" : "ok " + value;
    } catch (...) {
        // Catches everything, so that a failed command becomes an answer and the caller decides
        // whether to go on.
        return "error " + OnOneLine(engine::Describe(std::current_exception()));
    }
}

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, OnError onError) {
    bool passed = true;
    std::string line;
    // Lines without a command are counted too, so the number is that of the line in the script.
    // After a failure under OnError::Stop no further line is read.
    for (int number = 1; (passed || onError == OnError::GoOn) && std::getline(script, line); ++number) {
        if (const std::optional<std::string> answer = RunCommand(driver, line)) {
            // The flush lets a reader at the other end of a pipe see each answer before the next
            // command runs.
            answers << *answer << std::endl;
            // Values come after ok, so one that itself begins with error is not mistaken for a
            // failure.
            if (answer->starts_with("error")) {
                fmt::print(stderr, "playtest: line {} failed: {}\n", number, line);
                passed = false;
            }
            // Whoever reads the answers could not know how the rest went.
            if (!answers) {
                fmt::print(stderr, "playtest: cannot write the answer to line {}\n", number);
                passed = false;
                break;
            }
        }
    }
    // Comes before the count, so that errors logged while the game shuts down are included.
    driver.Quit();
    if (const int errors = driver.TakeErrors(); errors > 0) {
        fmt::print(stderr, "playtest: {} logged error(s) were not claimed\n", errors);
        passed = false;
    }
    return passed;
}

}  // namespace playtest
