// The outcome of an operation on a file: success, or a message for the player that names the file and
// says what is wrong with it.
#pragma once

#include <string>
#include <utility>

namespace sky {

struct Status {
    bool Ok = true;
    std::string Message;

    static Status Success() { return {}; }
    static Status Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return Ok; }
};

} // namespace sky
