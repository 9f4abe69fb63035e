// Fuzz target: `skyvellum-calc planets DATABASE --names PLANET.NM` on files of any content. The input is
// split as for fuzz_planet_database: two bytes giving the length of the database part, the database, then
// the names file. The command must end with status 0 and one JSON document listing every counted planet,
// or with status 1 and a message naming the file; whatever bytes the names hold, the answer prints.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/subcommand.h"
#include "fuzz/check.h"
#include "fuzz/scratch_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const size_t dbLength = std::min<size_t>((data[0] + 256u * data[1]) & 0x3fffu, size - 2);
    const auto& dir = sky::fuzz::ScratchDirectory();
    const std::string database = (dir / "PDATA1.DAT").string();
    const std::string names = (dir / "PLANET.NM").string();
    sky::fuzz::WriteBytes(database, data + 2, dbLength);
    sky::fuzz::WriteBytes(names, data + 2 + dbLength, size - 2 - dbLength);

    CLI::App app;
    sky::cli::FileSubcommand planets = sky::cli::AddPlanetsSubcommand(app);
    // CLI11 takes the arguments in reverse order: planets DATABASE --names PLANET.NM
    std::vector<std::string> args = {names, "--names", database, "planets"};
    app.parse(args);

    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = planets.Run(sky::NumberFormat{});
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);

    if (status == sky::cli::kExitOk) {
        SKY_FUZZ_CHECK(err.str().empty(), "a listing that succeeds says nothing on standard error");
        const auto listing = sky::cli::Json::parse(out.str());
        SKY_FUZZ_CHECK(listing["PlanetCount"] == listing["Planets"].size(),
                       "the listing holds as many planets as its count says");
    } else {
        SKY_FUZZ_CHECK(status == sky::cli::kExitFileError, "a file that cannot be read ends with status 1");
        SKY_FUZZ_CHECK(out.str().empty(), "a refused file lists nothing");
        SKY_FUZZ_CHECK(err.str().find(database) != std::string::npos ||
                           err.str().find(names) != std::string::npos,
                       "the message names the file it refused");
    }
    return 0;
}
