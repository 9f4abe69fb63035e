// The command-line companion's subcommands. A stream subcommand turns one JSON object of inputs into one
// JSON object of results; main reads the objects from standard input and writes one compact line each.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/json_writer.h"
#include "shell/core/number_format.h"

namespace sky::cli {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// An input that the calculation cannot take: an unknown key, a value of the wrong type or out of its
// range. The message names the field and what it accepts; the object gets no output line, and the
// program ends with status 2 once the stream is read.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One input as read (input_object.h).
class InputObject;

// Writes the answer to one input object into `answer`, a writer cleared for it. An InputError thrown
// part-way leaves a half-written answer, which the caller drops.
using ObjectHandler =
    std::function<void(const InputObject& input, const NumberFormat& format, JsonWriter& answer)>;

struct StreamSubcommand {
    std::string Name;
    std::string Description;
    ObjectHandler Handler;
    // Adds the subcommand's own options, when it has any; the handler reads their values.
    std::function<void(CLI::App& command)> AddOptions;
};

// Each subsystem contributes its subcommands here (economics_commands.cpp, combat_commands.cpp).
std::vector<StreamSubcommand> EconomicsSubcommands();
std::vector<StreamSubcommand> CombatSubcommands();

// A subcommand with arguments of its own (file names): it registers itself on the app, and `Run` is
// called when it was chosen; its result is the exit status (0, or 1 for a file that cannot be read).
struct FileSubcommand {
    CLI::App* Command = nullptr;
    std::function<int(const NumberFormat& format)> Run;
};

FileSubcommand AddPlanetsSubcommand(CLI::App& app);
FileSubcommand AddProjectSubcommand(CLI::App& app);

// Exit statuses scripts rely on.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitInputError = 2;
// A fault of the program itself (an exception no input should cause): told, never an abort.
inline constexpr int kExitInternalError = 3;

} // namespace sky::cli
