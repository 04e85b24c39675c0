#pragma once

#include <cstdio>
#include <string>

namespace reef {

/// A free port of 127.0.0.1 at the moment of asking.
int FreePort();

/// A program in a process of its own, whose output is read line by line.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The zombie stays until the destructor, so its id is never another's.
    void Kill();
    int Id() const { return id; }

    /// False at the end of the output. A process that stays silent for long fails the test.
    bool ReadLine(std::string& line);
    /// Whether its output has ended, which it does when the process does; what it wrote meanwhile is kept for
    /// `ReadLine`.
    bool HasEnded();

private:
    std::FILE* output;
    int id = 0;
    std::string buffer;
    bool ended = false;
};

}  // namespace reef
