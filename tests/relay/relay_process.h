#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace sw::test {

// A program that relays lines (the headless relay, or the bare forwarder it is measured beside),
// started on an ephemeral port of 127.0.0.1 with its standard output in a file. It is stopped
// with SIGTERM when it goes.
class RelayProcess {
  public:
    // Starts `program --port 0 --bind 127.0.0.1` and waits (10 s at most) for the line that names its
    // port ("... port N").
    explicit RelayProcess(const std::string& program);
    ~RelayProcess();
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    int port() const { return port_; }
    bool alive() const;
    // Resident memory in kilobytes (0 when it is gone).
    long residentKb() const;
    // What it wrote so far.
    std::string log() const;
    // Waits (bounded) until its log holds the text.
    bool logShows(const std::string& text, std::chrono::milliseconds within) const;
    // SIGTERM and the exit status (-1 when it had to be killed).
    int stop();

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string logPath_;
};

// One TCP connection to 127.0.0.1 that speaks in lines. Every wait has a time limit.
class LineClient {
  public:
    explicit LineClient(int port);
    ~LineClient();
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    // Writes everything, waiting at most `within` for a peer that does not read; false on failure.
    bool sendRaw(const std::string& bytes, std::chrono::milliseconds within = std::chrono::seconds(5));
    bool sendLine(const std::string& text) { return sendRaw(text + "\n"); }
    // The next whole line, or nothing when none came in time or the connection ended.
    std::optional<std::string> readLine(std::chrono::milliseconds within);
    // Reads lines until one satisfies pred (it is returned), or time runs out.
    template <typename Pred>
    std::optional<std::string> readUntil(Pred pred, std::chrono::milliseconds within);
    // Reads to the end of the connection (the lines it held are returned); nothing when it did not
    // end in time.
    std::optional<std::vector<std::string>> readToEnd(std::chrono::milliseconds within);
    // The connection number from the relay's first roster, read on joining, as a client that never
    // says hello learns it.
    int join(std::chrono::milliseconds within = std::chrono::seconds(5));
    // Says hello (with a seat token, when given) and reads up to the seat the relay gives: its
    // connection number is returned, its token kept.
    int hello(const std::string& token = {}, std::chrono::milliseconds within = std::chrono::seconds(5));
    const std::string& token() const { return token_; }
    // Resets the connection at once (no orderly close).
    void reset();
    void close();
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
    std::string pending_;
    std::string token_;
    bool ended_ = false;
};

template <typename Pred>
std::optional<std::string> LineClient::readUntil(Pred pred, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        auto line = readLine(left);
        if (!line) return std::nullopt;
        if (pred(*line)) return line;
    }
}

} // namespace sw::test
