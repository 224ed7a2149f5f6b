/*
 * Runs the relay program as a child process and gives tests a plain TCP line client to talk to it.
 * RelayProcess sends the child's output into a temporary log file, reads the chosen port back from
 * that log, samples the child's memory from /proc, and stops it with SIGTERM, then SIGKILL.
 * LineClient holds one non-blocking loopback socket. Every send and read waits on poll against a
 * deadline. Received bytes pile up in a buffer that readLine splits at '\n'; readToEnd, join and
 * hello are built on top of that.
 */
#include "relay/relay_process.h"

#include "net/hello.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sw::test {

using namespace std::chrono;

RelayProcess::RelayProcess(const std::string& program) {
    // mkstemp needs a writable array and replaces the trailing XXXXXX in place, so path holds the
    // real file name afterwards.
    char path[] = "/tmp/starweft-relay-XXXXXX";
    const int out = ::mkstemp(path);
    if (out < 0) throw std::runtime_error("no log file for the relay");
    logPath_ = path;
    pid_ = ::fork();
    // In the child, stdout and stderr both go to the log file. Port 0 leaves the port choice to
    // the relay. If exec fails, _Exit(127) leaves without running the parent's test code or atexit
    // handlers.
    if (pid_ == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(), "--port", "0", "--bind", "127.0.0.1", nullptr);
        std::_Exit(127);
    }
    ::close(out);
    const auto end = steady_clock::now() + seconds(10);
    while (steady_clock::now() < end && alive()) {
        const std::string text = log();
        const auto at = text.find(" port ");
        // The newline must already follow " port ", so a number that is still being written is
        // never read; for "... port 40123\n", atoi reads 40123.
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            port_ = std::atoi(text.c_str() + at + 6);
            return;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    // Reached when ten seconds pass or the child dies before logging its port.
    stop();
    throw std::runtime_error("the relay did not start: " + log());
}

RelayProcess::~RelayProcess() {
    stop();
    if (!logPath_.empty()) ::unlink(logPath_.c_str());
}

bool RelayProcess::alive() const {
    // kill with signal 0 only checks that the process exists. waitpid with WNOHANG returns 0 while
    // it still runs, and it reaps a child that has exited, so that child counts as gone.
    return pid_ > 0 && ::kill(pid_, 0) == 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0;
}

long RelayProcess::residentKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

std::string RelayProcess::log() const {
    std::ifstream in(logPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The log is checked at least once even when within is zero, then re-read every 20 ms until the
// deadline.
bool RelayProcess::logShows(const std::string& text, milliseconds within) const {
    const auto end = steady_clock::now() + within;
    for (;;) {
        if (log().find(text) != std::string::npos) return true;
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(20));
    }
}

int RelayProcess::stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    const auto end = steady_clock::now() + seconds(10);
    // waitpid returns 0 while the child is still running; SIGKILL follows after ten seconds.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (steady_clock::now() >= end) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

LineClient::LineClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A relay that has stopped taking connections for a while leaves a connect waiting: it waits
    // five seconds at most.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    bool made = ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    if (!made && errno == EINPROGRESS) {
        pollfd p{fd_, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // Once poll reports the socket writable, SO_ERROR tells whether the connect succeeded.
        made = ::poll(&p, 1, 5000) == 1 && ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
               error == 0;
    }
    if (!made) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // TCP_NODELAY sends small writes, such as single-byte drips, at once instead of batching them.
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

LineClient::~LineClient() {
    close();
}

bool LineClient::sendRaw(const std::string& bytes, milliseconds within) {
    const auto end = steady_clock::now() + within;
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        // With MSG_NOSIGNAL, a peer that has closed yields an error rather than a SIGPIPE that
        // would end the test process.
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // A full send buffer (EAGAIN) or an interruption waits on POLLOUT until the deadline; any
        // other error fails the send.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(left));
    }
    // The result is true only when every byte was handed to the socket.
    return fd_ >= 0;
}

std::optional<std::string> LineClient::readLine(milliseconds within) {
    const auto end = steady_clock::now() + within;
    for (;;) {
        if (const auto nl = pending_.find('\n'); nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        // Complete buffered lines are still returned after the peer has closed; a trailing partial
        // line never is.
        if (fd_ < 0 || ended_) return std::nullopt;
        const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{fd_, POLLIN, 0};
        // A poll timeout loops back, and the recomputed time left then returns nullopt.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0)
            pending_.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            ended_ = true;
    }
}

// Returns the lines only if the peer closed before the deadline, and nullopt while it is still
// open.
std::optional<std::vector<std::string>> LineClient::readToEnd(milliseconds within) {
    const auto end = steady_clock::now() + within;
    std::vector<std::string> lines;
    for (;;) {
        const auto left = duration_cast<milliseconds>(end - steady_clock::now());
        if (auto line = readLine(left > milliseconds(0) ? left : milliseconds(0))) {
            lines.push_back(*line);
            continue;
        }
        if (ended_) return lines;
        if (steady_clock::now() >= end) return std::nullopt;
    }
}

int LineClient::join(milliseconds within) {
    const auto roster = readUntil([](const std::string& l) { return l.rfind("3/", 0) == 0; }, within);
    return roster ? std::atoi(roster->c_str() + 2) : 0;
}

int LineClient::hello(const std::string& token, milliseconds within) {
    // An empty token sends "30/<version>/"; otherwise it sends "30/<version>/<token>/".
    if (!sendLine("30/" + std::to_string(protocolVersion) + "/" + (token.empty() ? "" : token + "/")))
        return 0;
    const auto seat = readUntil([](const std::string& l) { return l.rfind("31/", 0) == 0; }, within);
    if (!seat) return 0;
    // For "31/5/abc/" the slash after the seat is at index 4, so the token is "abc" and atoi gives
    // seat 5. With no such slash, the token is empty.
    const std::size_t slash = seat->find('/', 3);
    token_ = slash == std::string::npos ? std::string()
                                        : seat->substr(slash + 1, seat->find('/', slash + 1) - slash - 1);
    return std::atoi(seat->c_str() + 3);
}

void LineClient::reset() {
    if (fd_ < 0) return;
    // Linger on with a zero timeout makes close reset the connection and drop any unsent bytes.
    const linger hard{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    close();
}

void LineClient::close() {
    if (fd_ >= 0) ::close(fd_);
    // Setting -1 makes a later close, or the destructor, do nothing.
    fd_ = -1;
}

} // namespace sw::test
