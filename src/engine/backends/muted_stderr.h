#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace bw {

// Throws away what is written to standard error while it lives. The system's display and sound libraries
// print pages about every device that they try and miss; the player needs only to hear whether one was found.
class MutedStderr {
 public:
  MutedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;
  ~MutedStderr() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace bw
