/*
 * Reads a timed list of input events and replays it against a world. loadScript fetches the text,
 * parseScript takes it line by line, and the kVerbs table decides which arguments follow each
 * verb; a LineError thrown while a line is read ends the whole parse with one message.
 * ScriptPlayer::feed, called before each frame, then fires the due events in order. Pointer and
 * key verbs go to the Input system, while press, release and click go straight to the pointer
 * targets of a named object.
 */
#include "app/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/input/pointer_target.h"

namespace ks::app {

namespace {

using Verb = ScriptEvent::Verb;

// What follows a verb on its line.
enum class Args { None, Point, Key, Name };

// One row of the verb table, read in both directions: from word to verb when parsing, from verb to
// word in log messages. A new verb needs a row here and its handling in ScriptPlayer::fire.
struct VerbInfo {
    std::string_view word;
    Verb verb;
    Args args;
};

constexpr VerbInfo kVerbs[] = {
    {"touch", Verb::Touch, Args::Point},    {"drag", Verb::Drag, Args::Point},
    {"untouch", Verb::Untouch, Args::None}, {"keydown", Verb::KeyDown, Args::Key},
    {"keyup", Verb::KeyUp, Args::Key},      {"key", Verb::Key, Args::Key},
    {"press", Verb::Press, Args::Name},     {"release", Verb::Release, Args::Name},
    {"click", Verb::Click, Args::Name},
};

// A script is a hand-written or generated list of events; anything larger is a mistake (a device, a log).
constexpr long kMaxScriptBytes = 16L << 20;

// An event due at exactly the frame's time must fire in that frame despite rounding.
constexpr double kTimeSlack = 1e-6;

// A reason a line is refused.
struct LineError {
    // Holds no file name or line number; parseScript puts those in front.
    std::string reason;
};

// Returns a view into the caller's text, so that text must outlive it. The carriage return counts
// as blank, which lets files with CRLF line ends parse.
std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

// Cuts the first whitespace-separated word off `rest`.
std::string_view nextWord(std::string_view& rest) {
    // From " 1.5 touch 3 4" this returns "1.5" and leaves " touch 3 4"; the next call trims the
    // gap. When nothing is left the word is empty, which is how words() knows to stop.
    rest = trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

std::vector<std::string_view> words(std::string_view rest) {
    std::vector<std::string_view> out;
    for (std::string_view w = nextWord(rest); !w.empty(); w = nextWord(rest))
        out.push_back(w);
    return out;
}

float parseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters, overflow, "inf" and "nan" are all refused, so event times and positions
    // are finite.
    if (ec != std::errc() || at != end || !std::isfinite(value))
        throw LineError{"bad number '" + std::string(text) + "'"};
    return value;
}

const VerbInfo& findVerb(std::string_view word) {
    for (const VerbInfo& v : kVerbs)
        if (v.word == word)
            return v;
    throw LineError{"unknown verb '" + std::string(word) + "'"};
}

void expectCount(const VerbInfo& v, const std::vector<std::string_view>& args, size_t count,
                 const char* shape) {
    if (args.size() != count)
        throw LineError{std::string(v.word) + " takes " + shape + ", got " + std::to_string(args.size()) +
                        " argument" + (args.size() == 1 ? "" : "s")};
}

void readArguments(ScriptEvent& e, const VerbInfo& v, std::string_view rest) {
    switch (v.args) {
    case Args::None:
        expectCount(v, words(rest), 0, "no arguments");
        break;
    case Args::Point: {
        auto args = words(rest);
        expectCount(v, args, 2, "2 arguments (X Y)");
        e.position = Vec2(parseNumber(args[0]), parseNumber(args[1]));
        break;
    }
    case Args::Key: {
        auto args = words(rest);
        expectCount(v, args, 1, "1 argument (KEY)");
        auto key = keyFromName(args[0]);
        if (!key)
            throw LineError{"unknown key '" + std::string(args[0]) + "'"};
        e.key = *key;
        break;
    }
    case Args::Name:
        // The rest of the line is one name, so it may contain spaces: "click Start Button" looks
        // for "Start Button".
        e.name = std::string(trim(rest));
        if (e.name.empty())
            throw LineError{std::string(v.word) + " takes 1 argument (NAME), got 0 arguments"};
        break;
    }
}

ScriptEvent parseLine(std::string_view line, int number, float previousTime) {
    ScriptEvent e;
    e.line = number;
    std::string_view rest = line;
    std::string_view time = nextWord(rest);
    e.time = parseNumber(time);
    // Tested before the order check, which would also catch a negative time but describe it
    // wrongly. Equal times are allowed and keep their order in the file.
    if (e.time < 0.0f)
        throw LineError{"time " + std::string(time) + " is negative"};
    if (e.time < previousTime)
        throw LineError{fmt::format("time {} goes back before the previous event's {}", time, previousTime)};
    std::string_view verb = nextWord(rest);
    if (verb.empty())
        throw LineError{"missing verb after the time"};
    const VerbInfo& v = findVerb(verb);
    e.verb = v.verb;
    readArguments(e, v, rest);
    return e;
}

// The words come from string literals, so data() is null-terminated and can serve as a C string.
const char* verbWord(Verb verb) {
    for (const VerbInfo& v : kVerbs)
        if (v.verb == verb)
            return v.word.data();
    return "?";
}

// Opens without blocking (a FIFO would wait for a writer) and reads only a regular file of a sane size.
std::optional<std::string> readScriptFile(const std::string& path, std::string& error) {
    // Sets the error and returns nullopt, so that each failure below is a single return.
    auto refuse = [&](const std::string& why) {
        error = path + ": cannot read the script: " + why;
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(std::strerror(errno));
    // Closes the descriptor on every way out below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the file that is read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        return refuse(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return refuse("it is a folder");
    if (!S_ISREG(st.st_mode))
        return refuse("it is not a regular file");
    if (st.st_size > kMaxScriptBytes)
        return refuse(fmt::format("it is larger than {} MB", kMaxScriptBytes >> 20));
    std::string text;
    char buffer[65536];
    for (;;) {
        // A read may return less than the buffer holds, so only 0 means the end of the file. One
        // interrupted by a signal is simply tried again.
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(std::strerror(errno));
        if (n == 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (text.size() > static_cast<size_t>(kMaxScriptBytes))
            return refuse(fmt::format("it is larger than {} MB", kMaxScriptBytes >> 20));
    }
}

} // namespace

std::optional<Script> parseScript(std::string_view text, const std::string& fileName, std::string& error) {
    Script script;
    int number = 0;
    while (!text.empty()) {
        // Blank lines and comments are counted too, so the number in a message is the one an
        // editor shows.
        ++number;
        size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // A last line without a newline leaves an empty view, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        try {
            // The first event is compared with 0; later ones with the event before them, which
            // keeps the list sorted as feed needs it.
            float previous = script.events.empty() ? 0.0f : script.events.back().time;
            script.events.push_back(parseLine(line, number, previous));
        } catch (const LineError& e) {
            error = fileName + ":" + std::to_string(number) + ": " + e.reason;
            return std::nullopt;
        }
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    std::optional<std::string> text = readScriptFile(path, error);
    if (!text)
        return std::nullopt;
    return parseScript(*text, path, error);
}

// `frameTime` is the run time at the end of the coming frame. With frames of 1/60 s, an event at
// 0.02 waits through the first frame, which ends at 0.0167, and fires before the second, which
// ends at 0.0333.
void ScriptPlayer::feed(World& world, double frameTime) {
    // Releases the keys that a "key" verb put down in an earlier call, so each was held for a
    // frame. This comes before the new events, so the same key can go down again at once, and it
    // happens even while the world accepts no input.
    if (Input* input = world.system<Input>())
        for (Key k : pendingUps_)
            input->keyUp(k);
    pendingUps_.clear();
    // Events wait, in order, while the scene sets itself up; a press may start a respawn, so the
    // question is asked before each one.
    while (next_ < script_.events.size() && script_.events[next_].time <= frameTime + kTimeSlack &&
           world.acceptsInput())
        fire(world, script_.events[next_++]);
}

void ScriptPlayer::fire(World& world, const ScriptEvent& e) {
    // Sorted out before the Input lookup, so these verbs work in a world without an input system.
    if (e.verb == Verb::Press || e.verb == Verb::Release || e.verb == Verb::Click) {
        pressObject(world, e);
        return;
    }
    Input* input = world.system<Input>();
    if (!input) {
        log::warn("script line {}: no input system to {}", e.line, verbWord(e.verb));
        return;
    }
    switch (e.verb) {
    case Verb::Touch:
        // Touch, drag and untouch all use pointer 0, so a script has a single finger.
        input->pointerDown(0, e.position);
        break;
    case Verb::Drag:
        input->pointerMove(0, e.position);
        break;
    case Verb::Untouch:
        input->pointerUp(0);
        break;
    case Verb::KeyDown:
        input->keyDown(e.key);
        break;
    case Verb::KeyUp:
        input->keyUp(e.key);
        break;
    case Verb::Key:
        input->keyDown(e.key);
        // Going up in the same frame could hide the press from code that asks whether the key is
        // held, so the release waits for the next feed.
        pendingUps_.push_back(e.key);
        break;
    default:
        break;
    }
}

void ScriptPlayer::pressObject(World& world, const ScriptEvent& e) {
    Object* object = world.find(e.name);
    if (!object) {
        log::warn("script line {}: no active object called '{}' to {}", e.line, e.name, verbWord(e.verb));
        return;
    }
    // Collected first: a handler may add components to the object it was pressed on.
    std::vector<std::pair<Component*, PointerTarget*>> targets;
    for (auto& c : object->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->isActiveAndEnabled())
            targets.emplace_back(c.get(), t);
    // Only a warning: the loop below then has nothing to do and the script goes on.
    if (targets.empty())
        log::warn("script line {}: '{}' has no enabled control to {}", e.line, e.name, verbWord(e.verb));
    // Press sends only the down, release only the up, and click sends down, up and click to one
    // target before the next gets its turn. Each call has its own guard.
    for (auto [c, t] : targets) {
        if (e.verb != Verb::Release)
            world.guardedHook(*c, "pointerDown", [t] { t->pointerDown(); });
        if (e.verb != Verb::Press)
            world.guardedHook(*c, "pointerUp", [t] { t->pointerUp(); });
        if (e.verb == Verb::Click)
            world.guardedHook(*c, "pointerClick", [t] { t->pointerClick(); });
    }
}

} // namespace ks::app
