#pragma once
// Which of the two instruction-set options the processor can use, so the configuration
// program only enables the check boxes that would have an effect.

namespace dusk {

struct CpuSupport {
  bool sse = false;     // CPUID 1, EDX bit 25
  bool amd3DNow = false;  // CPUID 0x80000001, EDX bit 31
};

CpuSupport QueryCpuSupport();

}  // namespace dusk
