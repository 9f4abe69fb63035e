#include "cli/subcommand.h"
namespace sky::cli {
std::vector<StreamSubcommand> EconomicsSubcommands() { return {}; }
FileSubcommand AddPlanetsSubcommand(CLI::App&) { return {}; }
}
