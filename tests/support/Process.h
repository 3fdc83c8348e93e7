#pragma once

#include "support/ScratchFolder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace ringpath {

/// Another program, running beside the test. It does not outlive this object, nor the test's own process.
class Process {
public:
    struct Result {
        /// 128 and the signal's number for a program that was killed.
        int status;
        /// Standard output and standard error together.
        std::string output;
    };

    /// Where one of our own programs was built.
    static std::string Built(std::string_view program);
    static Result Run(const std::vector<std::string>& command, std::string_view input = {});

    /// The command may begin with settings of the environment, such as "DISPLAY=:1".
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    void Signal(int signal);
    Result Wait();
    /// What it has written so far.
    std::string Output() const;

private:
    void Reap(int options);

    ScratchFolder streams;
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace ringpath
