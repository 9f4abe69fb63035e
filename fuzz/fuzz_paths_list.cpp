// Fuzz target: PATHS.LST of any content, read at start-up. The reader must never crash, must agree with
// the parser of the text, must leave both directories empty when it fails, and must name the file in its
// message; whatever it reads back must survive being written and read again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "fuzz/scratch_directory.h"
#include "shell/core/paths_list.h"
#include "shell/core/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sky;
    const auto& dir = fuzz::ScratchDirectory();
    fuzz::WriteBytes(dir / kPathsListName, data, size);

    SharedState state;
    state.StartDir = dir.string();
    state.PlanetsDir = "earlier planets directory";
    state.GameDir = "earlier game directory";
    const Status status = ReadPathsList(state);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PathsListItems items;
    const bool parsed = ParsePathsList(text, items);
    const auto holdsControl = [](const std::string& item) {
        return std::any_of(item.begin(), item.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    };
    if (parsed) {
        SKY_FUZZ_CHECK(!holdsControl(items.PlanetsDir) && !holdsControl(items.GameDir),
                       "no line end or other control character is ever part of a directory");
    }
    if (status.Ok) {
        SKY_FUZZ_CHECK(parsed, "a PATHS.LST read without complaint must hold two items");
        SKY_FUZZ_CHECK(state.PlanetsDir == items.PlanetsDir && state.GameDir == items.GameDir,
                       "the directories read must be the two items of the text");
    } else {
        SKY_FUZZ_CHECK(state.PlanetsDir.empty() && state.GameDir.empty(),
                       "a PATHS.LST that cannot be read must leave both directories empty");
        SKY_FUZZ_CHECK(status.Message.find(PathsListPath(state.StartDir)) != std::string::npos,
                       "the message must name the settings file");
    }

    // A directory without a double quote is stored in quotes, so it must come back exactly as it went.
    if (parsed && items.PlanetsDir.find('"') == std::string::npos &&
        items.GameDir.find('"') == std::string::npos) {
        PathsListItems again;
        SKY_FUZZ_CHECK(ParsePathsList(FormatPathsList(items.PlanetsDir, items.GameDir), again),
                       "the line written for two directories must read back");
        SKY_FUZZ_CHECK(again.PlanetsDir == items.PlanetsDir && again.GameDir == items.GameDir,
                       "the line written for two directories must read back as the same directories");
    }
    return 0;
}
