/*
 * Searches files or standard input for identifiers on several threads, yet writes the rows in
 * input order. find writes the header, then each thread runs FindRun::work, which claims jobs: a
 * whole stream goes to findWhole, a piece of a regular file to findInPiece. Scanning overlaps, but
 * the line position, the count and the failure mark of an input cut into pieces are touched only
 * in the job's turn. Two flags shared by all threads become the exit code once the threads are
 * done.
 */
#include "commands/find_command.h"

#include <atomic>
#include <exception>
#include <limits>
#include <optional>

#include "command_line/command_line.h"
#include "command_line/format_option.h"
#include "command_line/whole_number.h"
#include "commands/scan_options.h"
#include "diradez/identifier_table.h"
#include "finding/found_writer.h"
#include "finding/input_jobs.h"
#include "finding/line_position.h"
#include "finding/piece_scan.h"
#include "finding/scanned_file.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

// What one run is asked for. findTable's functions fill it, and FindRun keeps a reference to it,
// so it must stay unchanged while the threads run.
struct FindRequest {
    ScanKinds kinds = defaultScanKinds();
    Format format = Format::text;
    bool bom = false;
    bool counts = false;
    // Empty when --threads is not given; threadCount then picks the number.
    std::optional<unsigned> threads;
    std::vector<std::string> files;  // none: standard input
};

constexpr std::string_view kAbout =
    R"(Finds every valid identifier in each FILE, or in standard input when no FILE is
given (- names it too), and writes where each one stands, in input order.)";

// Help's text below the options; the kinds its examples name are the identifier table's.
std::string details() {
    // The examples take the first row of each table, so neither table may be empty.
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

// Built once and kept, so a table may refer to the text after findTable has returned.
const std::string& detailsText() {
    static const std::string text = details();
    return text;
}

// A regular file is scanned a piece of this size at a time, on every thread: about a quarter
// of a millisecond's work, long enough to outweigh handing it over.
constexpr std::size_t kPieceSize = std::size_t{256} << 10;

// The threads of a run that looks for the kinds the scanner looks for.
OrderedJobsSettings findJobs(std::optional<unsigned> threads, const IdentifierScanner& scanner) {
    // A thread needs its scanner's buffers besides its output, and laneMemory tells the engine how
    // much. The number of threads that fit the memory bound therefore depends on the kinds looked
    // for.
    OrderedJobsSettings jobs;
    jobs.threads = threadCount(threads);
    jobs.laneMemory = PieceScanner::memoryOf(scanner, kPieceSize);
    jobs.destination = [](std::string_view block) { writeAll(Stream::output, block); };
    return jobs;
}

// The most threads any run takes, whatever it looks for.
unsigned mostFindThreads() {
    // Asks for the largest unsigned number of threads, so that the memory bound and not the
    // request sets the result. The scanner is made for all kinds by joining their names with
    // commas and reading that list back as --kind would.
    const IdentifierScanner everyKind(scanKindsOf(scanKindNames(",")));
    return laneCount(findJobs(std::numeric_limits<unsigned>::max(), everyKind));
}

// The take functions write into request by reference, so it must outlive the table. A --threads
// value of at most kMostThreads (256) fits the unsigned it is narrowed to.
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
             .help = "how many threads search, {range} (default one per core, at most " +
                     std::to_string(kDefaultMostThreads) + "; a run starts at most " +
                     std::to_string(mostFindThreads()) +
                     ", as many as its memory bound holds); a regular file is shared among them a piece at "
                     "a time, a pipe read as it comes. The output is the same for any N",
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
        // Counting needs no positions, so the walk through the bytes is skipped altogether.
        if (counts_) return;
        for (const FoundIdentifier& identifier : found) {
            position_.advance(window, offset, identifier.start);
            writer_.found(file_, position_.line(), position_.column(), identifier.kind->name, identifier.text);
        }
        // Moves past the bytes after the last identifier, up to where the scan has got, so that
        // the next window goes on counting from there.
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

// One run of find over its inputs, on the threads of the ordered engine.
class FindRun {
public:
    FindRun(const FindRequest& request, const IdentifierScanner& scanner)
        : request_(request), scanner_(scanner), jobs_(request.files, kPieceSize) {}

    void work(JobLane& lane);

    // A run of one job needs no more threads than one.
    bool isOneJob() { return jobs_.isOneJob(); }

    // A failure outweighs a find: with one input unreadable and identifiers in another the result
    // is 2. Meant to be asked after the threads have finished.
    int exitCode() const {
        if (failed_) return 2;
        return found_ ? 0 : 1;
    }

private:
    void findWhole(RunInput& input, JobLane& lane);
    void findInPiece(const InputJob& job, PieceScanner& pieces, JobLane& lane);
    void finish(RunInput& input, FoundWriter& writer);
    void fail(RunInput& input, std::string_view why);

    const FindRequest& request_;
    const IdentifierScanner& scanner_;
    InputJobs jobs_;
    // Atomic because finish may run on several threads at once: findWhole calls it without waiting
    // for its turn. Both flags go from false to true and not back, so the order of the writes does
    // not matter.
    std::atomic<bool> found_ = false;
    std::atomic<bool> failed_ = false;
};

// Runs on each thread at the same time. The scanner of pieces belongs to one thread and is reused
// from job to job; with --count it is told that positions are not needed. Read failures are
// handled inside the two find functions, which then return normally, so the claimed ticket still
// reaches lane.end() and later jobs get their turn.
void FindRun::work(JobLane& lane) {
    PieceScanner pieces(scanner_, kPieceSize, !request_.counts);
    InputJob job;
    while (!lane.stopped() && jobs_.claim(job)) {
        lane.begin(job.ticket);
        if (job.whole)
            findWhole(*job.input, lane);
        else
            findInPiece(job, pieces, lane);
        lane.end();
    }
}

// A stream's rows go out as they are found, in its turn.
void FindRun::findWhole(RunInput& input, JobLane& lane) {
    FoundWriter writer(request_.format, request_.counts, lane.output());
    if (!input.opened) {
        lane.awaitTurn();
        fail(input, input.failure);
        return;
    }
    FoundRows rows(input.name, writer, request_.counts);
    try {
        input.opened->scan(scanner_, rows);
    } catch (const std::exception& error) {
        // Rows found before the failure stay written. finish is skipped, so with --count this
        // input gets no row.
        lane.awaitTurn();
        fail(input, error.what());
        return;
    }
    input.found = rows.found();
    finish(input, writer);
}

// A piece is scanned at once, and its rows written in its turn, when the pieces before it have
// told where it stands.
void FindRun::findInPiece(const InputJob& job, PieceScanner& pieces, JobLane& lane) {
    RunInput& input = *job.input;
    // Points at the result held by pieces, which stays good because this thread scans nothing more
    // until the rows are written.
    const PieceFound* piece = nullptr;
    std::string failure;
    try {
        piece = &pieces.scan(*input.opened, job.start, job.end);
    } catch (const std::exception& error) {
        // Kept for later: whether and when to report it is known only in this job's turn.
        failure = error.what();
    }
    lane.awaitTurn();
    // An earlier piece of this input failed and was reported. Without that piece the position here
    // is unknown, so this one is dropped silently, and the failure is told once.
    if (input.failed) return;
    if (piece == nullptr) {
        fail(input, failure);
        return;
    }
    FoundWriter writer(request_.format, request_.counts, lane.output());
    for (const FoundInPiece& found : piece->found) {
        const LinePosition position = input.position.after(found.position);
        writer.found(input.name, position.line(), position.column(), found.identifier.kind->name,
                     found.identifier.text);
    }
    // Must follow the loop, whose rows are measured from the start of this piece. The next piece's
    // turn starts from the new value.
    input.position = input.position.after(piece->end);
    input.found += piece->count;
    if (job.last) finish(input, writer);
}

// With --count a row is written even for zero identifiers, while only a find sets the flag for the
// exit code.
void FindRun::finish(RunInput& input, FoundWriter& writer) {
    if (request_.counts) writer.count(input.name, input.found);
    if (input.found > 0) found_ = true;
}

// In the input's turn, so that failures are told in input order; the run goes on with the next.
void FindRun::fail(RunInput& input, std::string_view why) {
    reportFailure("find", why);
    input.failed = true;
    failed_ = true;
}

int find(FindRequest& request) {
    // Must come before FindRun is made, which builds its jobs from this list.
    if (request.files.empty()) request.files.emplace_back(kStandardInputName);
    const IdentifierScanner scanner(request.kinds);
    Output output = standardOutput();
    if (request.bom) output.append(kByteOrderMark);
    FoundWriter(request.format, request.counts, output).writeHeader();
    // The threads write straight to the output stream, past this buffer, so the mark and the
    // header have to leave it before they start.
    output.flush();
    FindRun run(request, scanner);
    OrderedJobsSettings jobs = findJobs(request.threads, scanner);
    if (run.isOneJob()) jobs.threads = 1;
    runOrderedJobs(jobs, [&](JobLane& lane) { run.work(lane); });
    return run.exitCode();
}

}  // namespace

int runFind(std::vector<std::string> arguments) {
    FindRequest request;
    if (!readCommandLine(findTable(request), std::move(arguments))) return 0;
    checkBom(request.bom, request.format);
    // Only the search itself is wrapped: a failure there must give 2, because 1 means that nothing
    // was found.
    return exitTwoOnFailure("find", [&] { return find(request); });
}

// The request lives only for this call, so show must not keep the table.
void describeFind(const std::function<void(const CommandTable&)>& show) {
    FindRequest request;
    show(findTable(request));
}

}  // namespace diradez::cli
