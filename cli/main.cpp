// skyvellum-calc: the calculations of Skyvellum's windows for scripts and batch work. Stream subcommands
// read JSON objects from standard input (one per line, or one spread over several lines) and answer each
// with one compact JSON line; see the README for the contract.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/locale_format.h"
#include "cli/message_text.h"
#include "cli/output_check.h"
#include "cli/stream_runner.h"
#include "cli/subcommand.h"

using namespace sky::cli;

namespace {

int Run(int argc, char** argv) {
    CLI::App app{
        "The calculations of Skyvellum for scripts: economics, advise, population, fighters, planets, "
        "project, defence and minehit.",
        "skyvellum-calc"};
    app.set_version_flag("--version", std::string("skyvellum-calc ") + SKYVELLUM_VERSION);
    app.require_subcommand(1);
    std::string localeName;
    app.add_option("--locale", localeName,
                   "locale whose separators the texts use (default: \",\" and \".\")");

    std::vector<StreamSubcommand> streams = EconomicsSubcommands();
    for (auto& command : CombatSubcommands()) {
        streams.push_back(std::move(command));
    }
    std::vector<CLI::App*> streamApps;
    for (const auto& command : streams) {
        streamApps.push_back(app.add_subcommand(command.Name, command.Description));
        if (command.AddOptions) {
            command.AddOptions(*streamApps.back());
        }
    }
    FileSubcommand planets = AddPlanetsSubcommand(app);
    FileSubcommand project = AddProjectSubcommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return kExitOk;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return kExitOk;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        std::cerr << "skyvellum-calc: " << MessageText(error.what())
                  << "\nRun skyvellum-calc --help for the subcommands.\n";
        return kExitInputError;
    }

    sky::NumberFormat format;
    if (!localeName.empty()) {
        auto chosen = NumberFormatForLocale(localeName);
        if (!chosen) {
            std::cerr << "skyvellum-calc: unknown locale " << MessageText(localeName) << "\n";
            return kExitInputError;
        }
        format = *chosen;
    }
    for (const FileSubcommand* files : {&planets, &project}) {
        if (files->Command != nullptr && files->Command->parsed()) {
            return files->Run(format);
        }
    }
    for (size_t i = 0; i < streams.size(); ++i) {
        if (streamApps[i]->parsed()) {
            const std::string who = "skyvellum-calc " + streams[i].Name + ": ";
            // A closed or unreadable standard input would look like an empty stream: answered by nothing,
            // with success.
            if (std::string problem = StandardInputProblem(); !problem.empty()) {
                std::cerr << who << problem << "\n";
                return kExitFileError;
            }
            const int status = RunStream(streams[i], format, std::cin, std::cout, std::cerr);
            if (std::ferror(stdin) != 0) {
                std::cerr << who << "standard input could not be read to its end\n";
                return kExitFileError;
            }
            return status;
        }
    }
    return kExitInputError;
}

} // namespace

int main(int argc, char** argv) {
    int status = kExitInputError;
    try {
        status = Run(argc, argv);
    } catch (const std::exception& error) {
        // No input may end the program without a word; a fault of the program itself is told as such.
        std::cerr << "skyvellum-calc: internal error, please report it: " << error.what() << "\n";
        return kExitInternalError;
    }
    // Every answer must have reached the system: a full disk or a closed pipe is a failure, not success.
    // A stream that stopped for its output has told so already.
    if (std::string problem = status == kExitFileError ? std::string() : FinishStandardOutput();
        !problem.empty()) {
        std::cerr << "skyvellum-calc: " << problem << "\n";
        return kExitFileError;
    }
    return status;
}
