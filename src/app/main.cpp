/*
 * Reads the command line, makes the engine, starts the game in it and runs it; a standard
 * exception on the way is printed and becomes a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  try {
    CLI::App options("Brindlewick: every step costs a year");
    options.add_flag_callback(
        "--verbose", [] { bw::Log::SetPrintLevel(bw::LogLevel::Info); }, "Print the whole log");
    // This macro returns from main by itself, after --help as well as after a bad option, so no
    // engine is made then.
    CLI11_PARSE(options, argc, argv);

    bw::Engine engine(bw::DefaultEngineOptions());
    bw::StartApp();
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Brindlewick: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
