/*
 * Turns the process arguments into options and runs the game with them; the game's result is the
 * exit code, while unreadable arguments print the usage and return 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Tavorin::App::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "tavorin: %s\n%s", error.c_str(), Tavorin::App::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Tavorin::App::Usage(), stdout);
        return 0;
    }
    return Tavorin::App::RunGame(*options);
}
