#pragma once

#include <string>
#include <string_view>
#include <vector>

// Other programs of the desktop, run with an argument vector and never through a shell.

// The path of the program found along $PATH, or empty.
std::string findProgram(std::string_view name);

// Runs the program (argv[0] a path) with its arguments, its output dropped, and waits for it.
// Its exit status, or -1 when it could not be started or did not exit normally.
int runProgram(const std::vector<std::string>& argv);
