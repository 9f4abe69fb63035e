#include "cli/subcommand.h"
namespace sky::cli {
std::vector<StreamSubcommand> CombatSubcommands() { return {}; }
}
