/*
 * Starts a helper program through a pipe, reads its output line by line and kills it on
 * destruction. ReadLine and HasEnded share one buffer and one end flag, so their calls can be
 * mixed.
 */
#include "tests/support/child_process.h"

#include <csignal>
#include <stdexcept>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace reef {
namespace {

constexpr int kSilentSeconds = 30;

}  // namespace

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the system choose; getsockname then reveals which port it was.
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

// The shell prints its own pid, and exec keeps that pid for the command, so Kill hits the command
// itself.
Process::Process(const std::string& command) : output(popen(("echo $$; exec " + command).c_str(), "r")) {
    std::string pid;
    if (!output || !ReadLine(pid)) throw std::runtime_error("cannot start " + command);
    id = std::stoi(pid);
}

Process::~Process() {
    // pclose waits for the exit, so the kill must come first.
    Kill();
    pclose(output);
}

void Process::Kill() { kill(id, SIGKILL); }

bool Process::ReadLine(std::string& line) {
    for (;;) {
        if (const size_t end = buffer.find('\n'); end != buffer.npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return true;
        }
        if (ended) return false;
        pollfd ready{fileno(output), POLLIN, 0};
        if (poll(&ready, 1, kSilentSeconds * 1000) != 1) throw std::runtime_error("the process went silent");
        char bytes[4096];
        const ssize_t count = read(fileno(output), bytes, sizeof bytes);
        // Sets the flag and returns false; an unfinished last line is not returned.
        if (count <= 0) return !(ended = true);
        buffer.append(bytes, static_cast<size_t>(count));
    }
}

bool Process::HasEnded() {
    pollfd ready{fileno(output), POLLIN, 0};
    // A zero timeout never blocks, and what is read stays available to ReadLine.
    while (!ended && poll(&ready, 1, 0) == 1) {
        char bytes[4096];
        const ssize_t count = read(fileno(output), bytes, sizeof bytes);
        if (count <= 0) ended = true;
        if (count > 0) buffer.append(bytes, static_cast<size_t>(count));
    }
    return ended;
}

}  // namespace reef
