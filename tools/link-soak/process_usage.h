// How many descriptors the process holds and how much memory it has
// resident, to see that neither grows over the runs.
#pragma once

namespace k36::soak {

struct ProcessUsage {
  int descriptors = 0;   // entries of /proc/self/fd
  long residentKiB = 0;  // VmRSS of /proc/self/status
};

ProcessUsage measureUsage();

}  // namespace k36::soak
