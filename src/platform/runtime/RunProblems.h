#pragma once
// Failures of one launch that its exit status must show: an input script that was not used, a
// screenshot that was not saved. Services note them; the application shell reads them.
#include <string>
#include <vector>

namespace wr {

class RunProblems {
  public:
    /// Records a failure (also logged by whoever notes it).
    static void note(std::string what);
    /// Every failure noted since the last reset().
    static const std::vector<std::string>& list();
    /// Forgets the failures (a new launch).
    static void reset();
};

} // namespace wr
