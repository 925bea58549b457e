/*
 * Holds the --kind option and the error reporting shared by the scanning commands. The option
 * offers the kinds that can be found in text and turns a bad value into a usage error, while the
 * wrapper around a run turns other failures into a message and exit code 2.
 */
#include "commands/scan_options.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "command_line/usage_error.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

// The kinds text can hold, for help and completion.
std::vector<Choice> scanChoices() {
    std::vector<Choice> choices;
    for (const CheckKind& kind : checkKinds()) {
        if (!isFindable(kind)) continue;
        // The default is recognized by address, so defaultCheckKind must return a reference to an
        // element of checkKinds itself; a copy would leave no choice marked.
        choices.push_back({kind.name, "", kind.summary, &kind == &defaultCheckKind()});
    }
    return choices;
}

}  // namespace

Option scanKindOption(ScanKinds& kinds) {
    return {.name = "--kind",
            .value = "K[,K...]",
            .help = "what to look for, one kind or several parted by commas: {choices}",
            .choices = scanChoices(),
            .take = [&kinds](const std::string& value) {
                try {
                    kinds = scanKindsOf(value);
                } catch (const std::invalid_argument& error) {
                    throw UsageError("--kind: " + std::string(error.what()));
                }
            }};
}

void reportFailure(std::string_view command, std::string_view message) {
    try {
        writeAll(Stream::error, "diradez-cli: " + std::string(command) + ": " + std::string(message) + "\n");
    } catch (const std::exception&) {
        // Nowhere left to say it.
    }
}

int exitTwoOnFailure(std::string_view command, const std::function<int()>& run) {
    try {
        return run();
    } catch (const UsageError&) {
        // This handler has to stand before the general one, which would otherwise be free to
        // report a usage error as a failed run.
        throw;
    } catch (const std::exception& error) {
        reportFailure(command, error.what());
        return 2;
    }
}

}  // namespace diradez::cli
