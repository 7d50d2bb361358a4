#include "replayarguments.h"

#include <charconv>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain decimal number such as 0, 0.25 or .5; no sign, exponent, hex, inf or nan.
std::optional<double> parseDraw(const std::string& text)
{
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1 || text.back() == '.')
        return std::nullopt;
    double value = 0.0;
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::variant<std::vector<double>, std::string> parseDraws(const std::string& list)
{
    std::vector<double> draws;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma - start);
        const auto value = parseDraw(item);
        if (!value)
            return "bad draw '" + item + "' in --draws '" + list
                + "': each draw must be a decimal number such as 0.25";
        if (*value >= 1.0)
            return "draw '" + item + "' in --draws '" + list + "' is not in [0, 1)";
        draws.push_back(*value);
        if (comma == std::string::npos)
            return draws;
        start = comma + 1;
    }
}

std::optional<std::string> separatorProblem(const std::string& separator)
{
    if (separator.empty())
        return "the decimal separator must not be empty";
    for (const char c : separator) {
        if (isDigit(c) || c == '-' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "bad decimal separator '" + separator
                + "': it must not hold digits, '-' or control characters";
    }
    return std::nullopt;
}

std::optional<ReplayEvent> parseEvent(const std::string& text)
{
    if (text == "load")
        return ReplayEvent { ReplayEvent::Kind::Load, 0, text };
    if (text == "dblclick")
        return ReplayEvent { ReplayEvent::Kind::DblClick, 0, text };
    if (text.size() == 7 && text.starts_with("click:") && text[6] >= '0' && text[6] <= '4')
        return ReplayEvent { ReplayEvent::Kind::Click, text[6] - '0', text };
    return std::nullopt;
}

} // namespace

std::variant<ReplayArguments, std::string> parseReplayArguments(
    const std::vector<std::string>& args)
{
    ReplayArguments parsed;
    bool separatorGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            parsed.help = true;
            return parsed;
        }
        if (arg == "--decimal-separator" || arg == "--draws") {
            if (i + 1 == args.size())
                return "option '" + arg + "' needs a value";
            const std::string& value = args[++i];
            if (arg == "--draws") {
                if (parsed.draws)
                    return "option '--draws' is given twice";
                auto draws = parseDraws(value);
                if (auto* problem = std::get_if<std::string>(&draws))
                    return *problem;
                parsed.draws = std::get<std::vector<double>>(std::move(draws));
            } else {
                if (separatorGiven)
                    return "option '--decimal-separator' is given twice";
                if (auto problem = separatorProblem(value))
                    return *problem;
                parsed.decimalSeparator = value;
                separatorGiven = true;
            }
            continue;
        }
        if (arg.starts_with("-"))
            return "unknown option '" + arg + "'";
        const auto event = parseEvent(arg);
        if (!event)
            return "bad event '" + arg + "': expected load, click:0 to click:4, or dblclick";
        parsed.events.push_back(*event);
    }
    if (parsed.events.empty())
        return "no event given";
    return parsed;
}
