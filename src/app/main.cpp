#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/app.h"

int main() {
  try {
    bw::Engine engine(bw::DefaultEngineOptions());
    bw::StartApp();
    engine.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Brindlewick: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
