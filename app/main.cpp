/*
 * Passes the arguments after the program name to runMain and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Cli.h"

int main(int argc, char** argv) {
    return app::runMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
