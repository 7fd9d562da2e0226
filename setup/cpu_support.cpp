#include "setup/cpu_support.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace dusk {

CpuSupport QueryCpuSupport() {
  CpuSupport support;
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax, ebx, ecx, edx;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) support.sse = (edx >> 25) & 1u;
  // __get_cpuid checks the highest extended function before asking for it.
  if (__get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx)) support.amd3DNow = (edx >> 31) & 1u;
#endif
  return support;
}

}  // namespace dusk
