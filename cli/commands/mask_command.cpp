#include "commands/mask_command.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "command_line/command_line.h"
#include "command_line/usage_error.h"
#include "commands/scan_options.h"
#include "diradez/hmac_sha256.h"
#include "diradez/stand_in.h"
#include "finding/scanned_file.h"
#include "output/standard_output.h"
#include "platform/named_file.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

enum class Replacement { stars, standIns };

// Both the help and the parsing of --with read this list, so a replacement added here appears in
// both. As a static it is built once, and the returned reference stays valid.
const std::vector<ValuedChoice<Replacement>>& replacementChoices() {
    static const std::vector<ValuedChoice<Replacement>> choices = {
        {{"stars", "",
          "keep the first two characters and the last, star the rest (A1*******9, 04*****2); an "
          "identifier shorter than 8 characters is starred whole",
          true},
         Replacement::stars},
        {{"stand-ins", "",
          "a valid identifier of the same kind, layout, region and sex (business numbers: the same rule), the "
          "same for the same key on every run; needs a key",
          false},
         Replacement::standIns},
    };
    return choices;
}

// The option table's actions write straight into this, and the values set here are what a run uses
// when an option is absent.
struct MaskRequest {
    ScanKinds kinds = defaultScanKinds();
    Replacement replacement = Replacement::stars;
    std::optional<std::string> keyFile;
    std::vector<std::string> files;  // none: standard input
};

constexpr std::string_view kKeyVariable = "DIRADEZ_MASK_KEY";
// A key file is a key, not data: anything longer is surely the wrong file.
constexpr std::size_t kLongestKey = 4096;

constexpr std::string_view kAbout =
    R"(Copies each FILE, or standard input when no FILE is given (- names it too), to
standard output byte for byte, except each valid identifier, found as find finds
it, which is starred or replaced by a stand-in.)";

constexpr std::string_view kDetails =
    R"(A stand-in is a valid identifier of the same kind, layout, region and sex (a
business number: valid under the same rules), the image of the original under a
keyed one-to-one map: the same key gives the same stand-ins on every run and in
every Diradez (so joins on a column still join), no two identifiers share one, no
identifier stands in for itself, and without the key nobody can go back. The key
is bytes: those of --key-file F less one trailing newline, else those of the
environment variable DIRADEZ_MASK_KEY; at least 16. It is never taken on the
command line, where process lists and shell histories would show it. Stand-ins
are written in upper case.

Exit status: 0 when every input was copied; 2 when an input could not be read
(the others are still copied) or for a usage error.

Examples:
  echo '身分證A123456789號' | diradez-cli mask
      身分證A1*******9號
  DIRADEZ_MASK_KEY=... diradez-cli mask --with stand-ins dump.sql > test-copy.sql)";

// The table keeps references into request (the actions' captures and the address of files), so
// request must outlive it.
CommandTable maskTable(MaskRequest& request) {
    return {
        "mask",
        kAbout,
        kDetails,
        "FILE...",
        {
            scanKindOption(request.kinds),
            {.name = "--with",
             .value = "R",
             .help = "what stands in place of an identifier: {choices}",
             .choices = choicesOf<Replacement>(replacementChoices()),
             .take =
                 [&](const std::string& value) {
                     request.replacement =
                         pickChoice<Replacement>("--with", replacementChoices(), value, "one of ", ", ");
                 }},
            {.name = "--key-file",
             .value = "F",
             .help = "read the key of --with stand-ins from the file F (its bytes less one trailing newline); "
                     "else it is the environment variable DIRADEZ_MASK_KEY",
             .take = [&](const std::string& value) { request.keyFile = value; }},
        },
        &request.files,
    };
}

// An option that would put the key itself on the command line.
void refuseKeyOnCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // What follows -- is an operand, so a file that is really called --key can still be named
        // there. --key-file passes the test below because it neither equals --key nor starts with
        // --key=.
        if (argument == "--") return;
        if (argument == "--key" || argument.starts_with("--key=")) {
            throw UsageError(
                "--key: a key is never taken on the command line, where process lists and shell "
                "histories show it; give --key-file F or set " +
                std::string(kKeyVariable));
        }
    }
}

std::string readKeyFile(const std::string& path) {
    NamedFile file(path);
    // One byte of room beyond the limit tells a file of exactly 4096 bytes from a longer one: got
    // reaches 4097 only for the latter, and no more than that is read.
    std::string key(kLongestKey + 1, '\0');
    std::size_t got = 0;
    // A read may bring fewer bytes than asked for, so reading goes on until the buffer is full or
    // a read brings nothing.
    while (got < key.size()) {
        const std::size_t read = file.read(key.data() + got, key.size() - got);
        if (read == 0) break;
        got += read;
    }
    if (got > kLongestKey)
        throw UsageError("--key-file: " + path + " holds more than " + std::to_string(kLongestKey) +
                         " bytes; a key file holds the key alone");
    key.resize(got);
    if (key.ends_with('\n')) key.pop_back();
    return key;
}

// Gets the key from its one source and checks its length. A key file wins, and the environment is
// then not consulted, even if the file turns out too short. The error messages give the source and
// the length but not the key itself.
std::string keyOf(const MaskRequest& request) {
    std::string key;
    std::string from;
    if (request.keyFile) {
        key = readKeyFile(*request.keyFile);
        from = "--key-file: " + *request.keyFile;
    } else if (const std::optional<std::string> variable = environmentVariable(std::string(kKeyVariable))) {
        key = *variable;
        from = std::string(kKeyVariable);
    } else {
        throw UsageError("--with stand-ins needs a key: give --key-file F or set " + std::string(kKeyVariable));
    }
    // The length counts after the trailing newline is gone: with the least of 16 that help states,
    // a file of 15 characters and a newline is refused.
    if (key.size() < kShortestStandInKey)
        throw UsageError(from + ": the key has " + std::to_string(key.size()) + " bytes; it needs at least " +
                         std::to_string(kShortestStandInKey));
    return key;
}

// Copies what it scans, each identifier found replaced.
class MaskedCopy final : public ScanHandler {
public:
    // A null key chooses stars. Output and key are borrowed, so both must outlive this object.
    MaskedCopy(Output& output, const KeyedHash* key) : output_(output), key_(key) {}

    // All positions count from the start of the input, and offset is that of the window's first
    // byte. With offset 0 and an identifier of 10 bytes at 3, bytes 0 to 2 are copied, the
    // replacement is appended, copied_ becomes 13, and the text from 13 up to passedTo follows.
    // This relies on found being in ascending order and on the window still holding the byte at
    // copied_.
    void window(std::string_view window,
                std::uint64_t offset,
                std::uint64_t passedTo,
                std::span<const FoundIdentifier> found) override {
        for (const FoundIdentifier& identifier : found) {
            copyTo(window, offset, identifier.start);
            output_.append(key_ ? standInOf(identifier.text, *identifier.kind, *key_)
                                : starredIdentifier(identifier.text));
            // Moves past the original text, whatever the length of its replacement, because
            // copied_ measures input and not output.
            copied_ = identifier.start + identifier.text.size();
        }
        copyTo(window, offset, passedTo);
    }

private:
    void copyTo(std::string_view window, std::uint64_t offset, std::uint64_t to) {
        // Nothing is left to copy when two identifiers touch or to lies behind copied_; without
        // this check the unsigned difference below would wrap to a huge length.
        if (to <= copied_) return;
        output_.append(
            window.substr(static_cast<std::size_t>(copied_ - offset), static_cast<std::size_t>(to - copied_)));
        copied_ = to;
    }

    Output& output_;
    const KeyedHash* key_;
    // The input position up to which everything has been written, as itself or replaced; it
    // carries over from one window to the next.
    std::uint64_t copied_ = 0;
};

int mask(MaskRequest& request) {
    std::unique_ptr<HmacSha256> key;
    // The key comes before any scanning, so a missing or short one ends the run with no output
    // written. Otherwise the pointer stays null, which MaskedCopy takes as stars.
    if (request.replacement == Replacement::standIns) key = std::make_unique<HmacSha256>(keyOf(request));
    if (request.files.empty()) request.files.emplace_back(kStandardInputName);
    const IdentifierScanner scanner(request.kinds);
    Output output = standardOutput();
    bool failed = false;
    for (const std::string& file : request.files) {
        // A new copy for each input, since positions start again at 0.
        MaskedCopy copy(output, key.get());
        try {
            ScannedInput(file).scan(scanner, copy);
        } catch (const std::exception& error) {
            // What was copied stays, and the next input follows.
            reportFailure("mask", error.what());
            failed = true;
        }
    }
    // Outside the loop's try, so a failure to write here reaches exitTwoOnFailure and gives exit
    // code 2.
    output.flush();
    return failed ? 2 : 0;
}

}  // namespace

int runMask(std::vector<std::string> arguments) {
    // Comes before parsing, so that an inline key gets the message that explains where a key
    // belongs.
    refuseKeyOnCommandLine(arguments);
    MaskRequest request;
    if (!readCommandLine(maskTable(request), std::move(arguments))) return 0;
    return exitTwoOnFailure("mask", [&] { return mask(request); });
}

// The request is a throwaway that lets the table be built without a run; it ends with this call,
// so show must not keep the table.
void describeMask(const std::function<void(const CommandTable&)>& show) {
    MaskRequest request;
    show(maskTable(request));
}

}  // namespace diradez::cli
