// A child process that a test talks to, killed at the end of the test if it is still running.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace clicker {

struct ProcessSettings {
    // On top of this process's own. A variable without a value is taken away.
    std::map<std::string, std::optional<std::string>> environment;
    // The whole of standard input.
    std::string input;
};

struct ProcessResult {
    // As a shell gives it: the exit status, 128 plus a fatal signal, or 127 if the program could not be started.
    int status = 0;
    // Standard output, less the lines already taken by ReadLine.
    std::string output;
    std::string errors;
};

class Process {
public:
    // The command is a program, by path or by name, and its arguments. It dies with the thread that starts it, so
    // even a test that crashes leaves nothing running.
    explicit Process(std::vector<std::string> command, const ProcessSettings& settings = {}) {
        std::vector<std::string> environment = EnvironmentOf(settings);
        const std::vector<char*> arguments = PointersTo(command);
        const std::vector<char*> variables = PointersTo(environment);
        const File input(memfd_create("input", MFD_CLOEXEC));
        Check(pwrite(input.descriptor, settings.input.data(), settings.input.size(), 0));
        const File outputEnd = output.Open();
        const File errorsEnd = errors.Open();

        id = Check(fork());
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(input.descriptor, STDIN_FILENO);
            dup2(outputEnd.descriptor, STDOUT_FILENO);
            dup2(errorsEnd.descriptor, STDERR_FILENO);
            execvpe(arguments.front(), arguments.data(), variables.data());
            _exit(127);
        }
    }

    ~Process() {
        Signal(SIGKILL);
        Reap();
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id; }

    void Signal(int signal) const {
        if (!status) {
            kill(id, signal);
        }
    }

    // Waits for the next line of standard output, and returns it without its line break; nothing once there is none.
    std::optional<std::string> ReadLine() {
        while (output.text.find('\n') == std::string::npos) {
            if (!output.IsOpen()) {
                return std::nullopt;
            }
            Collect();
        }
        std::string line = output.text.substr(0, output.text.find('\n'));
        output.text.erase(0, line.size() + 1);
        return line;
    }

    ProcessResult Wait() {
        while (output.IsOpen() || errors.IsOpen()) {
            Collect();
        }
        return {.status = Reap(), .output = output.text, .errors = errors.text};
    }

private:
    struct File {
        explicit File(int descriptor) : descriptor(Check(descriptor)) {}
        File(const File&) = delete;
        ~File() { close(descriptor); }

        int descriptor;
    };

    // A pipe from the child, and what has come through it.
    struct Capture {
        // Returns the child's end.
        File Open() {
            std::array<int, 2> ends{};
            Check(pipe2(ends.data(), O_CLOEXEC));
            source.emplace(ends[0]);
            return File(ends[1]);
        }

        bool IsOpen() const { return source.has_value(); }
        pollfd Watch() const { return {.fd = source ? source->descriptor : -1, .events = POLLIN}; }

        void Read() {
            std::array<char, 4096> buffer{};
            const ssize_t count = Check(read(source->descriptor, buffer.data(), buffer.size()));
            text.append(buffer.data(), count);
            if (count == 0) {
                source.reset();
            }
        }

        std::optional<File> source;
        std::string text;
    };

    template <typename Result>
    static Result Check(Result result) {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot run a child process");
        }
        return result;
    }

    static std::vector<std::string> EnvironmentOf(const ProcessSettings& settings) {
        std::vector<std::string> environment;
        for (char** inherited = environ; *inherited != nullptr; ++inherited) {
            const std::string entry = *inherited;
            if (!settings.environment.contains(entry.substr(0, entry.find('=')))) {
                environment.push_back(entry);
            }
        }
        for (const auto& [name, value] : settings.environment) {
            if (value) {
                environment.push_back(name + "=" + *value);
            }
        }
        return environment;
    }

    static std::vector<char*> PointersTo(std::vector<std::string>& words) {
        std::vector<char*> pointers;
        pointers.reserve(words.size() + 1);
        for (std::string& word : words) {
            pointers.push_back(word.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    // Reads both pipes, so that the child never blocks on one while we wait on the other.
    void Collect() {
        std::array watched{output.Watch(), errors.Watch()};
        Check(TEMP_FAILURE_RETRY(poll(watched.data(), watched.size(), -1)));
        if (watched[0].revents != 0) {
            output.Read();
        }
        if (watched[1].revents != 0) {
            errors.Read();
        }
    }

    int Reap() {
        if (!status) {
            int ending = 0;
            TEMP_FAILURE_RETRY(waitpid(id, &ending, 0));
            status = WIFSIGNALED(ending) ? 128 + WTERMSIG(ending) : WEXITSTATUS(ending);
        }
        return *status;
    }

    Capture output;
    Capture errors;
    pid_t id = 0;
    std::optional<int> status;
};

inline ProcessResult RunProcess(std::vector<std::string> command, const ProcessSettings& settings = {}) {
    return Process(std::move(command), settings).Wait();
}

}  // namespace clicker
