/*
 * Writes the man page by filling a template's markers with roff made from the program's tables. A
 * marker asks either for the synopsis of all commands or for the options of one command or of the
 * program itself. Text from the tables goes through one escaping function on its way into the
 * page, and the option help is composed by the shared optionHelp with roff styling.
 */
#include "docs/man_page.h"

#include <stdexcept>

#include "command_line/help_text.h"
#include "docs/template_markers.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kMarker = ".\\\" generated: ";

// Text for a line of running roff text: backslashes and minus signs escaped, a non-breaking
// space kept whole.
std::string roffText(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A non-breaking space takes two bytes in UTF-8, hence the extra step over the second one.
        if (text.substr(at).starts_with("\u00a0")) {
            out += "\\~";
            ++at;
        } else if (text[at] == '\\') {
            out += "\\e";
        } else if (text[at] == '-') {
            out += "\\-";
        } else if (text[at] == '\'') {
            // roff reads a plain apostrophe at the start of a line as a request and may print it
            // curly elsewhere; this escape gives the straight character.
            out += "\\(aq";
        } else {
            out += text[at];
        }
    }
    return out;
}

std::string boldWord(std::string_view word) {
    return "\\fB" + roffText(word) + "\\fR";
}

// An option as a tagged paragraph: its name (and value) as the tag, its help as the text.
std::string optionParagraph(const Option& option) {
    std::string tag;
    if (!option.shortName.empty()) {
        // BR alternates bold and roman, so the quoted comma is roman between two bold names: .BR
        // \-h ", " \-\-help
        tag = ".BR " + roffText(option.shortName) + " \", \" " + roffText(option.name);
    } else if (option.isFlag()) {
        tag = ".B " + roffText(option.name);
    } else {
        // BI sets its arguments bold and italic in turn without a space between them, so the space
        // before the value is put inside the quotes.
        tag = ".BI " + roffText(option.name) + " \" " + roffText(option.value) + "\"";
    }
    // Help's fragment as a sentence of the page; \& keeps a leading dot from being a request.
    std::string text = optionHelp(option, {roffText, boldWord});
    // Only a plain lower-case letter is raised; a text that opens with an escape such as a bold
    // word stays as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
    if (!text.ends_with('.')) text += '.';
    // TP takes the line after it as the tag and what follows as the indented text, so the order of
    // these lines matters.
    return ".TP\n" + tag + "\n\\&" + text + "\n";
}

std::string optionParagraphs(const std::vector<Option>& options) {
    std::string out;
    for (const Option& option : options)
        out += optionParagraph(option);
    return out;
}

std::string synopsis(const CommandTable& command) {
    std::string out = ".SY diradez\\-cli\n.B " + roffText(command.name) + "\n";
    for (const Option& option : commandOptions(command)) {
        if (option.isFlag()) {
            out += ".RB [ " + roffText(option.name) + " ]\n";
        } else {
            // The bracket opened on the first line closes on the second, which sets the value in
            // italics and the bracket in roman.
            out += ".RB [ " + roffText(option.name) + "\n.IR " + roffText(option.value) + " ]\n";
        }
    }
    if (!command.operands.empty()) out += ".RI [ " + roffText(command.operands) + " ]\n";
    // YS closes the block that SY opened, so that each command's synopsis stands by itself.
    return out + ".YS\n";
}

}  // namespace

std::string manPage(std::string_view pageTemplate, const ProgramTable& program) {
    return fillTemplate(pageTemplate, kMarker, [&](std::string_view what) {
        std::string out;
        if (what == "synopsis") {
            for (const ProgramCommand& command : program.commands)
                command.describe([&](const CommandTable& table) { out += synopsis(table); });
            return out;
        }
        constexpr std::string_view kOptionsOf = "options of ";
        // A marker without the prefix leaves name empty, which matches none of the commands and so
        // ends in the error below.
        const std::string_view name = what.starts_with(kOptionsOf) ? what.substr(kOptionsOf.size()) : "";
        if (name == "diradez-cli") return optionParagraphs(program.options);
        for (const ProgramCommand& command : program.commands) {
            if (command.name == name) {
                command.describe([&](const CommandTable& table) { out += optionParagraphs(commandOptions(table)); });
                return out;
            }
        }
        throw std::runtime_error("the man page's template asks for '" + std::string(what) +
                                 "', which is not 'synopsis' or 'options of' a command or diradez-cli");
    });
}

}  // namespace diradez::cli
