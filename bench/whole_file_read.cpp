// Reading a file's bytes with one call; see whole_file_read.h.
#include "bench/whole_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace sky::bench {

size_t ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + path);
    }
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<size_t>(info.st_size);
    // Left uninitialised: the read writes every byte, and zeroing them first would be work no reader needs.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
    const ssize_t got = ::read(fd, bytes.get(), size);
    ::close(fd);
    if (got != static_cast<ssize_t>(size)) {
        throw std::runtime_error("cannot read " + path + " whole");
    }
    return size;
}

} // namespace sky::bench
