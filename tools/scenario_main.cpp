// Runs one scenario file and prints its transcript: every step with its line number, every box and
// input box the game showed with its answer, and every check met or missed. Exit status 0 only when
// every check was met; 1 when something failed; 2 when the file cannot be read or is malformed.
#include "support/scenario.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: starweft-scenario [--quiet] FILE\n"
                 "  --quiet  print only what failed\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    std::string path;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--quiet")
            quiet = true;
        else if (!a.empty() && a[0] == '-')
            return usage();
        else if (path.empty())
            path = a;
        else
            return usage();
    }
    if (path.empty()) return usage();

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const auto script = sw::scenario::parseScenario(text.str());
    if (!script.errors.empty()) {
        for (const auto& e : script.errors)
            std::cout << path << ":" << e.line << ": error: " << e.text << "\n";
        std::cout << path << ": malformed, not run\n";
        return 2;
    }

    const auto outcome = sw::scenario::runScenario(script);
    if (quiet) {
        for (const auto& f : outcome.failures) std::cout << path << ":" << f.line << ": " << f.text << "\n";
    } else {
        std::cout << "scenario " << path << "\n";
        int last = -1;
        for (const auto& n : outcome.transcript) {
            char number[16];
            std::snprintf(number, sizeof number, "%4d  ", n.line);
            std::cout << (n.line != last ? number : "      ") << n.text << "\n";
            last = n.line;
        }
    }
    if (outcome.passed()) {
        if (!quiet) std::cout << "passed: " << outcome.met << " of " << outcome.checks << " checks met\n";
        return 0;
    }
    std::cout << path << ": FAILED: " << outcome.failures.size() << " failure(s); " << outcome.met << " of "
              << outcome.checks << " checks met\n";
    return 1;
}
