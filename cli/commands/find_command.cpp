#include "commands/find_command.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>

#include "command_line/command_line.h"
#include "command_line/format_option.h"
#include "command_line/whole_number.h"
#include "commands/scan_options.h"
#include "diradez/identifier_table.h"
#include "finding/found_writer.h"
#include "finding/line_position.h"
#include "finding/scanned_file.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

struct FindRequest {
    ScanKinds kinds = defaultScanKinds();
    Format format = Format::text;
    bool bom = false;
    bool counts = false;
    std::optional<unsigned> threads;
    std::vector<std::string> files;  // none: standard input
};

constexpr std::string_view kAbout =
    R"(Finds every valid identifier in each FILE, or in standard input when no FILE is
given (- names it too), and writes where each one stands, in input order.)";

// Help's text below the options; the kinds its examples name are the identifier table's.
std::string details() {
    const std::string person(kIdentifierRows[0].name);
    const std::string code(codeRows()[0].name);
    return R"(An identifier is found only as a whole token, a run of ASCII letters and digits
with anything else on both sides (spaces, punctuation, _, Chinese text: in
身分證A123456789號 the number is found), and only when it is valid: its check
digit holds. Letters of persons' numbers count in either case. A mobile barcode
is found as / and seven characters of its alphabet with none of it on either
side. Donation codes cannot be found: every short number would be one.

  text  FILE:LINE:COLUMN:KIND:TEXT per identifier, FILE on every line
  csv   a header file,line,column,kind,text, then one row per identifier
  json  {"file":...,"line":N,"column":N,"kind":...,"text":...} per line

LINE counts from 1; COLUMN is 1 plus the characters before the identifier on its
line (a byte that is not well-formed UTF-8 counts as one). TEXT is the identifier
as it stands in the input. With --count, one row per file: FILE:N in text, a
header file,count in csv, {"file":...,"count":N} in json.

Exit status: 0 when an identifier was found, 1 when none was, 2 when an input
could not be read (the others are still searched) or for a usage error.

Examples:
  diradez-cli find notes.txt
      notes.txt:3:12:)" +
           person + R"(:A123456789
  diradez-cli find --kind any,)" +
           code + R"( --count export.csv
      export.csv:1024)";
}

const std::string& detailsText() {
    static const std::string text = details();
    return text;
}

CommandTable findTable(FindRequest& request) {
    return {
        "find",
        kAbout,
        detailsText(),
        "FILE...",
        {
            scanKindOption(request.kinds),
            formatOption(request.format, {}),
            bomOption(request.bom),
            {.name = "--count",
             .help = "write how many identifiers each file holds instead of where they stand",
             .take = [&](const std::string&) { request.counts = true; }},
            {.name = "--threads",
             .value = "N",
             .help = "how many files are searched at once, {range} (default one per core, at most " +
                     std::to_string(kDefaultMostThreads) + "); the output is the same for any N",
             .range = Range{1, kMostThreads},
             .takeNumber = [&](std::uint64_t value) { request.threads = static_cast<unsigned>(value); }},
        },
        &request.files,
    };
}

// Writes a row for each identifier found in one input.
class FoundRows final : public ScanHandler {
public:
    FoundRows(std::string_view file, FoundWriter& writer, bool counts)
        : file_(file), writer_(writer), counts_(counts) {}

    void window(std::string_view window,
                std::uint64_t offset,
                std::uint64_t passedTo,
                std::span<const FoundIdentifier> found) override {
        found_ += found.size();
        if (counts_) return;
        for (const FoundIdentifier& identifier : found) {
            position_.advance(window, offset, identifier.start);
            writer_.found(file_, position_.line(), position_.column(), identifier.kind->name, identifier.text);
        }
        position_.advance(window, offset, passedTo);
    }

    std::uint64_t found() const { return found_; }

private:
    std::string_view file_;
    FoundWriter& writer_;
    bool counts_;
    LinePosition position_;
    std::uint64_t found_ = 0;
};

// What the run found, over every input.
struct FindResult {
    std::atomic<bool> found = false;
    std::atomic<bool> failed = false;
};

void findIn(const std::string& file,
            const FindRequest& request,
            const IdentifierScanner& scanner,
            Output& output,
            FindResult& result) {
    FoundWriter writer(request.format, request.counts, output);
    FoundRows rows(file, writer, request.counts);
    try {
        scanInput(file, scanner, rows);
    } catch (const std::exception& error) {
        reportFailure("find", error.what());
        result.failed = true;
        return;
    }
    if (request.counts) writer.count(file, rows.found());
    if (rows.found() > 0) result.found = true;
}

int find(FindRequest& request) {
    if (request.files.empty()) request.files.emplace_back(kStandardInputName);
    const IdentifierScanner scanner(request.kinds);
    FindResult result;
    Output output = standardOutput();
    if (request.bom) output.append(kByteOrderMark);
    FoundWriter(request.format, request.counts, output).writeHeader();
    const unsigned threads = request.files.size() > 1 ? threadCount(request.threads) : 1;
    if (threads == 1) {
        for (const std::string& file : request.files)
            findIn(file, request, scanner, output, result);
        output.flush();
    } else {
        output.flush();
        // Each file is a job; their rows go out in the order the files were named.
        OrderedJobsSettings jobs;
        jobs.threads = threads;
        jobs.laneMemory = std::size_t{1} << 20;
        jobs.destination = [](std::string_view block) { writeAll(Stream::output, block); };
        std::atomic<std::size_t> next = 0;
        runOrderedJobs(std::move(jobs), [&](JobLane& lane) {
            for (std::size_t file = next++; file < request.files.size() && !lane.stopped(); file = next++) {
                lane.begin(file);
                findIn(request.files[file], request, scanner, lane.output(), result);
                lane.end();
            }
        });
    }
    if (result.failed) return 2;
    return result.found ? 0 : 1;
}

}  // namespace

int runFind(std::vector<std::string> arguments) {
    FindRequest request;
    if (!readCommandLine(findTable(request), std::move(arguments))) return 0;
    checkBom(request.bom, request.format);
    return exitTwoOnFailure("find", [&] { return find(request); });
}

void describeFind(const std::function<void(const CommandTable&)>& show) {
    FindRequest request;
    show(findTable(request));
}

}  // namespace diradez::cli
