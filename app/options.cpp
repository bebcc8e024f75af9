/*
 * Reads the arguments in one pass from left to right and fills an Options value. A flag with a
 * value takes the next argument through ValueOf, which also moves the loop's index, and numbers
 * and times then go through a parser that checks the whole text. The first bad argument throws
 * std::invalid_argument, so a caller never gets a half-filled result. A repeated flag overwrites
 * the earlier value.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace app {

namespace {

// Moves the caller's index onto the value, so the loop's own ++i then goes on to the next flag. A
// next argument that begins with "--" counts as missing: "--seed --headless" fails here. "-5" and
// an empty string get through and are left to the caller to judge.
const std::string& ValueOf(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw std::invalid_argument(args[i] + " needs a value");
    return args[++i];
}

double ParseSeconds(const std::string& flag, const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a leftover error would otherwise
    // reject a good number.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "10s" leaves end on the s. It also
    // reads "inf" and "nan", hence the isfinite test.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) || value <= 0.0)
        throw std::invalid_argument(flag + " takes a positive number of seconds, not '" + text + "'");
    return value;
}

uint32_t ParseSeed(const std::string& flag, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // strtoull takes a minus sign and wraps: "-18446744073709551615" would come out as 1.
    // 4294967296 fits its result type and is caught only by the last comparison.
    if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0 || value > UINT32_MAX)
        throw std::invalid_argument(flag + " takes a whole number from 0 to 4294967295, not '" + text + "'");
    return static_cast<uint32_t>(value);
}

}  // namespace

engine::DateTime ParseUtcMoment(const std::string& flag, const std::string& text) {
    std::string plain = text;
    // The ISO form: a T between date and time and a Z for UTC.
    if (plain.size() == 20 && plain[10] == 'T' && plain[19] == 'Z') {
        // The 20 characters become 19, so both spellings share the one format below.
        plain[10] = ' ';
        plain.pop_back();
    }
    engine::DateTime moment;
    if (plain.size() != 19 || !engine::DateTime::TryParseExact(plain, "yyyy-MM-dd HH:mm:ss", moment))
        throw std::invalid_argument(flag + " takes a UTC time like 2027-01-01T10:00:00Z or '2027-01-01 10:00:00', not '" +
                                    text + "'");
    return moment;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--seconds")
            o.seconds = ParseSeconds(a, ValueOf(args, i));
        else if (a == "--data-dir") {
            o.dataDir = ValueOf(args, i);
            if (o.dataDir->empty()) throw std::invalid_argument("--data-dir needs a directory");
        } else if (a == "--replay") {
            o.replay = ValueOf(args, i);
            if (o.replay->empty()) throw std::invalid_argument("--replay needs a file");
        } else if (a == "--screenshot") {
            o.screenshot = ValueOf(args, i);
            if (o.screenshot->empty()) throw std::invalid_argument("--screenshot needs a file");
        } else if (a == "--utc-start")
            o.utcStart = ParseUtcMoment(a, ValueOf(args, i));
        else if (a == "--seed")
            o.seed = ParseSeed(a, ValueOf(args, i));
        else
            throw std::invalid_argument("unknown flag '" + a + "' (see --help)");
    }
    // Tested after the loop, so the order of the two flags makes no difference.
    if (o.screenshot && o.headless)
        throw std::invalid_argument("--screenshot draws in the window, so it can't go with --headless");
    return o;
}

const char* UsageText() {
    return "Usage: frostworks [flags]\n"
           "  With a display (DISPLAY or WAYLAND_DISPLAY) the game opens a window and is played\n"
           "  with the mouse; without one, or with --headless, it runs headless.\n"
           "  --headless        run without a window at a fixed 1/60 s step and print a summary\n"
           "  --seconds N       how many seconds of game time to run (headless default 10, or\n"
           "                    until the replay has ended and one more second has passed);\n"
           "                    in the window: close it after N seconds\n"
           "  --replay FILE     play the touches of an input replay file\n"
           "  --screenshot FILE draw the frame --seconds N in (default as headless) into a PNG\n"
           "                    and exit; needs a display (xvfb-run will do)\n"
           "  --data-dir DIR    where the saved game, analytics and notifications live\n"
           "                    (default $XDG_DATA_HOME/frostworks, else ~/.local/share/frostworks)\n"
           "  --seed N          seed the random generator (default: from the clock)\n"
           "  --utc-start TIME  start the wall clock at TIME (UTC, 2027-01-01T10:00:00Z or\n"
           "                    '2027-01-01 10:00:00'); headless it then moves only with game\n"
           "                    time, in the window with the real clock (default: the system time)\n"
           "  --help            show this text\n";
}

}  // namespace app
