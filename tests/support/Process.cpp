/*
 * Starts a program with fork and exec, its input and output going through files in a scratch
 * folder, so that no pipe can fill up and block either side. Reap alone collects the exit status
 * and keeps it, and the other methods ask through it.
 */
#include "support/Process.h"

#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ringpath {

std::string Process::Built(std::string_view program)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

Process::Result Process::Run(const std::vector<std::string>& command, std::string_view input)
{
    return Process(command, input).Wait();
}

Process::Process(const std::vector<std::string>& command, std::string_view input)
{
    streams.Write("input", input);
    streams.Write("output", "");
    const Path inputFile = streams.Path() / "input";
    const Path outputFile = streams.Path() / "output";

    // env applies any leading NAME=value words and then finds the program. The list is built
    // before the fork, so the child need not allocate.
    std::vector<const char*> words{"env"};
    for (const std::string& word : command)
        words.push_back(word.c_str());
    words.push_back(nullptr);

    id = fork();
    Require(id >= 0, "no process can be started");
    if (id != 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(open(inputFile.c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(open(outputFile.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    // Sharing one file offset keeps the two streams from overwriting each other.
    dup2(STDOUT_FILENO, STDERR_FILENO);
    execvp(words.front(), const_cast<char* const*>(words.data()));
    // Reached only when env itself cannot be started.
    _exit(127);
}

Process::~Process()
{
    // Asked first, so that it can clear up after itself.
    Signal(SIGTERM);
    // Up to 500 waits of 10 ms, about five seconds.
    for (int patience = 500; patience > 0 && IsRunning(); --patience)
        usleep(10'000);
    Signal(SIGKILL);
    Reap(0);
}

bool Process::IsRunning()
{
    Reap(WNOHANG);
    return !status;
}

void Process::Signal(int signal)
{
    // A collected process is not signalled, since its id may belong to another by then.
    if (IsRunning())
        kill(id, signal);
}

Process::Result Process::Wait()
{
    Reap(0);
    return {status.value(), Output()};
}

std::string Process::Output() const
{
    return Files::Read(streams.Path() / "output");
}

void Process::Reap(int options)
{
    int outcome = 0;
    // Under WNOHANG a running child gives 0 and leaves the status unset. SIGKILL gives 128 + 9 =
    // 137.
    if (!status && waitpid(id, &outcome, options) == id)
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
}

} // namespace ringpath
