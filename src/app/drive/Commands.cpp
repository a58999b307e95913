/*
 * Runs text commands against a Driver, one to a line, and answers each with a line of JSON. The
 * first word picks a handler from a table, and the handler takes its arguments in order from the
 * same Call that collects its answer. Anything that goes wrong is thrown, and RunCommands turns it
 * into a failed answer before it goes on to the next line. Reading a local time from text stands
 * apart from this.
 */
#include "app/drive/Commands.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "app/drive/Answer.h"
#include "app/drive/Driver.h"
#include "app/drive/Selector.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"

namespace ember {
namespace {

constexpr std::string_view BLANKS = " \t";
/// Keeps coordinates and the clock where arithmetic on them is sound.
constexpr double LARGEST_NUMBER = 1e11;

/// One command as it runs: what is left of its line, and its answer so far.
class Call {
public:
    // Keeps only a view of the line, which must outlive the call.
    Call(Driver& target, std::string_view line) : driver(target), rest_(line) {}

    std::string Word() {
        // With nothing but blanks left the search gives npos, which the minimum cuts to the
        // remaining length. The word is then empty and counts as missing.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(BLANKS), rest_.size()));
        std::string word(rest_.substr(0, rest_.find_first_of(BLANKS)));
        if (word.empty()) throw std::runtime_error("an argument is missing");
        // Takes just one blank after the word, so that Verbatim keeps any others: "type  hi" with
        // two blanks types " hi".
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }
    /// The rest of the line as it stands, which may be nothing.
    std::string Verbatim() { return std::string(std::exchange(rest_, {})); }
    /// The rest of the line, without blanks around it.
    std::string Phrase() {
        if (IsBlank(rest_)) throw std::runtime_error("an argument is missing");
        return std::string(Trim(Verbatim()));
    }
    double Number() {
        const std::string word = Word();
        const auto number = ParseNumber(word);
        if (!number || std::abs(*number) > LARGEST_NUMBER)
            throw std::runtime_error("not a usable number: " + word);
        return *number;
    }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

    Driver& driver;
    Answer answer = Answer().Flag("ok", true);

private:
    std::string_view rest_;
};

void Set(Call& call) {
    const std::string key = call.Word();
    // Nothing after the key sets an empty text.
    call.driver.Set(key, call.Verbatim());
}

void Sample(Call& call) {
    static const std::map<std::string, SampleSave> SAMPLES{
        {"early", SampleSave::Early}, {"late", SampleSave::Late}, {"crowded", SampleSave::Crowded}};
    const std::string name = call.Word();
    if (!SAMPLES.contains(name)) throw std::runtime_error("there is no sample " + name);
    call.driver.Sample(SAMPLES.at(name));
}

void Wait(Call& call) {
    const double seconds = call.Number();
    if (seconds < 0) throw std::runtime_error("cannot wait backwards");
    call.driver.Wait(seconds);
}

void Drag(Call& call) {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const Vec2 from = call.Point();
    call.driver.Drag(from, call.Point());
}

void Dump(Call& call) {
    std::vector<Answer> objects;
    call.driver.GetEngine().Stage().ForEachActive([&](const Object& object) {
        // Leaves out whatever has no parent, such as the root of a tree.
        if (!object.Parent()) return;
        // The reference holds only until the next object is added, as the vector may then move its
        // elements.
        Answer& entry =
            objects.emplace_back().Text("path", object.Path()).Rectangle("rect", object.ScreenRect());
        // What an object lacks is left out here, whereas "get" answers null for a missing value.
        if (const auto text = TextOf(object)) entry.Text("text", text);
        if (const auto sprite = SpriteOf(object)) entry.Text("sprite", sprite);
        if (const auto action = ActionOf(object)) entry.Text("action", action);
    });
    call.answer.List("objects", objects);
}

void Stats(Call& call) {
    const Engine& engine = call.driver.GetEngine();
    call.answer.Text("scene", engine.SceneName())
        .Number("objects", static_cast<double>(engine.ObjectCount()))
        .Number("errors", engine.ErrorCount());
    if (engine.ErrorCount() > 0) call.answer.Text("lastError", engine.LastError());
    if (const auto unknown = call.driver.UnknownSprites(); !unknown.empty())
        call.answer.Text("unknownSprites", Join(unknown, " "));
}

void Picture(Call& call) {
    // The name is a single word; what follows may contain blanks.
    const std::string name = call.Word();
    call.driver.Picture(name, call.Phrase());
}

// clang-format off
const std::map<std::string, void (*)(Call&)> COMMANDS{
    {"set",     Set},
    {"get",     [](Call& call) { call.answer.Text("value", call.driver.Get(call.Word())); }},
    {"sample",  Sample},
    {"start",   [](Call& call) { call.driver.Start(); }},
    {"wait",    Wait},
    {"away",    [](Call& call) { call.driver.Away(call.Number()); }},
    {"tap",     [](Call& call) { call.driver.Tap(call.Phrase()); }},
    {"touch",   [](Call& call) { call.driver.Touch(call.Point()); }},
    {"drag",    Drag},
    {"type",    [](Call& call) { call.driver.Type(call.Verbatim()); }},
    {"dump",    Dump},
    {"stats",   Stats},
    {"shot",    [](Call& call) { call.driver.Shot(call.Phrase()); }},
    {"picture", Picture},
};
// clang-format on

Answer RunCommand(Driver& driver, std::string_view line) {
    Call call(driver, line);
    const std::string name = call.Word();
    if (!COMMANDS.contains(name)) throw std::runtime_error("there is no command " + name);
    COMMANDS.at(name)(call);
    return call.answer;
}

}  // namespace

// A failed command does not stop the ones after it, but makes the result false. Without any
// commands the result is true.
bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool bAllWell = true;
    for (std::string line; std::getline(commands, line);) {
        // Lines that end in CRLF keep the carriage return, which is not among BLANKS: "start"
        // would arrive as "start\r" and not be found.
        if (line.ends_with('\r')) line.pop_back();
        // Blank lines and comments get no answer at all.
        if (IsBlank(line) || Trim(line).starts_with('#')) continue;
        Answer answer;
        try {
            // When this throws, nothing is assigned, so the failed answer holds none of the
            // members gathered before.
            answer = RunCommand(driver, line);
        } catch (const std::exception& error) {
            answer.Flag("ok", false).Text("error", error.what());
            bAllWell = false;
        }
        // Whoever reads the answer may read the files next, or kill the game.
        driver.WaitUntilStored();
        // Flushes each answer, so that a program waiting at the other end of a pipe gets it at
        // once.
        answers << answer.Json() << std::endl;
    }
    return bAllWell;
}

std::optional<double> ParseLocalTime(const std::string& text) {
    constexpr int FIRST_YEAR_OF_TM = 1900;
    std::tm fields{};
    std::istringstream reader(text);
    // The length is checked because get_time accepts single digits and ignores what follows the
    // time: "2026-3-15T12:00:00" is one character short and is refused.
    if (text.size() != std::string_view("2026-03-15T12:00:00").size()) return std::nullopt;
    if (!(reader >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S"))) return std::nullopt;
    // The tm fields count years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    const DateTime time{
        FIRST_YEAR_OF_TM + fields.tm_year, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
        static_cast<double>(fields.tm_sec)};
    // A day that the month does not have would carry over into the next.
    return DateTime::FromSeconds(time.ToSeconds()) == time ? std::optional(time.ToSeconds()) : std::nullopt;
}

}  // namespace ember
