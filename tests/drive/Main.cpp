// tuckaway-drive: runs the game with no display. It reads one command a line, and answers each with a line of JSON.

#include "drive/Commands.h"
#include "engine/core/Strings.h"
#include "engine/data/Json.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tuckaway;
    try {
        if (const auto options = Options::Parse(argc, argv, Options::Program::Driver)) {
            VirtualTime time = options->now ? VirtualTime(*options->now) : VirtualTime();
            GameDriver game(time, *options, FindContent());
            for (std::string line; std::getline(std::cin, line);) {
                if (!Trim(line).empty()) {
                    std::cout << WriteJson(RunCommand(game, line)) << std::endl;
                }
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tuckaway-drive: " << error.what() << '\n';
        return 1;
    }
}
