// The ordinary build's driver for a fuzz target: every file of the directories given is handed to the
// target once, as libFuzzer would hand it, so that the corpus kept in fuzz/corpus (the seeds and every
// input a fuzzer ever broke a property with) is replayed by the test suite on each build. A broken
// property aborts, as under the fuzzer, and fails the test.
//
//   replay_TARGET DIRECTORY...
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " DIRECTORY...\n";
        return 2;
    }
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(argv[i], error)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        if (error) {
            std::cerr << argv[0] << ": the corpus " << argv[i] << " cannot be read: " << error.message()
                      << "\n";
            return 1;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof()) {
                std::cerr << argv[0] << ": " << file << " cannot be read\n";
                return 1;
            }
            std::cerr << "replaying " << file.filename().string() << "\n";
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::cerr << argv[0] << ": no input to replay\n";
        return 1;
    }
    std::cout << "replayed " << replayed << " inputs\n";
    return 0;
}
