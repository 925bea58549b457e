#include "command_line/help_text.h"

#include <algorithm>
#include <vector>

#include "diradez/utf8.h"

namespace diradez::cli {
namespace {

constexpr std::size_t kWidth = 80;
// Where an option's help starts in its line: "  --kind K     national ...".
constexpr std::size_t kOptionHelpColumn = 15;

// A non-breaking space: it keeps "64 KiB" on one line, and prints as a space.
constexpr std::string_view kNoBreakSpace = "\u00a0";

// The text with every non-breaking space made a plain one.
std::string withPlainSpaces(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            plain += ' ';
            at += kNoBreakSpace.size();
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

// The words, filled into lines after the given prefixes (the first line's, then the rest's),
// each line within kWidth columns unless one word alone is wider. A word may hold spaces.
std::string fillWords(const std::vector<std::string>& words, std::string_view firstPrefix,
                      std::string_view restPrefix) {
    std::string out(firstPrefix);
    std::size_t column = displayWidth(firstPrefix);
    bool lineHasWord = false;
    for (const std::string& word : words) {
        const std::size_t width = displayWidth(word);
        if (lineHasWord && column + 1 + width > kWidth) {
            out += '\n';
            out += restPrefix;
            column = displayWidth(restPrefix);
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += withPlainSpaces(word);
        column += width;
        lineHasWord = true;
    }
    return out + '\n';
}

// The text's words, split at plain spaces, filled as fillWords fills them.
std::string fill(std::string_view text, std::string_view firstPrefix, std::string_view restPrefix) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return fillWords(words, firstPrefix, restPrefix);
}

std::string identity(std::string_view text) {
    return std::string(text);
}

// "  NAME" padded to column, then text filled after it; NAME on a line of its own when it
// leaves no room.
std::string listEntry(std::string_view name, std::size_t column, std::string_view text) {
    const std::string indent(column, ' ');
    std::string head = "  " + std::string(name);
    if (displayWidth(head) + 1 > column) return head + '\n' + fill(text, indent, indent);
    head.resize(column, ' ');
    return fill(text, head, indent);
}

// "--kind K"; in the option list, "-h, --help" for an option with a short name too.
std::string optionLabel(const Option& option, bool withShortName) {
    std::string label;
    if (withShortName && !option.shortName.empty()) label = std::string(option.shortName) + ", ";
    label += option.name;
    if (!option.isFlag()) label.append(" ").append(option.value);
    return label;
}

std::string optionList(const std::vector<Option>& options) {
    std::string list;
    for (const Option& option : options)
        list += listEntry(optionLabel(option, true), kOptionHelpColumn, optionHelp(option, {identity, identity}));
    return list;
}

// A text set off from what comes before by an empty line, each paragraph filled to kWidth
// columns but those with an indented line (a table, examples), which stand as written.
std::string section(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find("\n\n"), text.size());
        const std::string_view paragraph = text.substr(0, end);
        text.remove_prefix(std::min(end + 2, text.size()));
        out += '\n';
        if (paragraph.starts_with(' ') || paragraph.find("\n ") != std::string_view::npos) {
            out.append(paragraph).append("\n");
            continue;
        }
        std::string joined(paragraph);
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        out += fill(joined, "", "");
    }
    return out;
}

}  // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text.substr(at));
        const char32_t code = decodeCharacter(text.substr(at), length);
        // Hangul, the CJK blocks and the full-width forms take two columns.
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                          (code >= 0xFF00 && code <= 0xFF60) || (code >= 0x20000 && code <= 0x3FFFD);
        width += wide ? 2 : 1;
        at += length;
    }
    return width;
}

std::string optionHelp(const Option& option, const TextStyle& style) {
    constexpr std::string_view kChoices = "{choices}";
    constexpr std::string_view kRange = "{range}";
    bool anyMeaning = false;
    for (const Choice& choice : option.choices)
        anyMeaning = anyMeaning || !choice.meaning.empty();
    // With meanings: "a (the default): what a is; b: what b is"; without: "a, b or c".
    std::string choices;
    for (std::size_t i = 0; i < option.choices.size(); ++i) {
        const Choice& choice = option.choices[i];
        if (i > 0) choices += style.plain(anyMeaning ? "; " : i + 1 == option.choices.size() ? " or " : ", ");
        choices += style.literal(choice.word);
        if (!choice.alias.empty()) choices += style.plain(" or ") + style.literal(choice.alias);
        if (choice.isDefault) choices += style.plain(" (the default)");
        if (!choice.meaning.empty()) choices += style.plain(": ") + style.plain(choice.meaning);
    }
    std::string range;
    if (option.range) range = std::to_string(option.range->min) + " to " + std::to_string(option.range->max);
    std::string out;
    std::string_view help = option.help;
    for (std::size_t mark; (mark = help.find('{')) != std::string_view::npos;) {
        out += style.plain(help.substr(0, mark));
        help.remove_prefix(mark);
        if (help.starts_with(kChoices)) {
            out += choices;
            help.remove_prefix(kChoices.size());
        } else if (help.starts_with(kRange)) {
            out += style.plain(range);
            help.remove_prefix(kRange.size());
        } else {
            out += style.plain(help.substr(0, 1));
            help.remove_prefix(1);
        }
    }
    return out + style.plain(help);
}

std::string commandHelp(const CommandTable& command) {
    const std::string lead = "Usage: diradez-cli " + std::string(command.name) + " ";
    const std::vector<Option> options = commandOptions(command);
    std::vector<std::string> usage;
    for (const Option& option : options)
        usage.push_back(std::string("[").append(optionLabel(option, false)).append("]"));
    if (!command.operands.empty()) usage.push_back(std::string("[").append(command.operands).append("]"));
    return fillWords(usage, lead, std::string(displayWidth(lead), ' ')) + section(command.about) + "\n" +
           optionList(options) + section(command.details);
}

std::string programHelp(const ProgramTable& program) {
    std::size_t column = 0;
    for (const ProgramCommand& command : program.commands)
        column = std::max(column, 2 + command.name.size() + 3);
    std::string commands = "\nCommands:\n";
    for (const ProgramCommand& command : program.commands)
        commands += listEntry(command.name, column, command.summary);
    return "Usage: diradez-cli COMMAND [OPTION...]\n" + section(program.about) + commands + "\nOptions:\n" +
           optionList(program.options) + section(program.details);
}

}  // namespace diradez::cli
