#pragma once
// What differs between the compilers that build the core: g++ for the
// desktop, em++ for the browser (WebAssembly), mingw-w64 for Windows.
// Everything here gives the same results on each; only how it is spelled
// differs.

#include <cstring>
#include <type_traits>
#if __has_include(<bit>)
#include <bit>
#endif

// Marks a hot loop to be compiled for several instruction sets, the best
// chosen when the program loads. Only an ELF loader on x86-64 can choose
// (an indirect function); elsewhere the loop is compiled once for the
// target (WebAssembly SIMD where the build enables it). The results do not
// depend on the version chosen: every version keeps IEEE order of operations
// (no contraction, see the top CMakeLists).
#if defined(__x86_64__) && defined(__ELF__) && !defined(__EMSCRIPTEN__)
#define VELMORA_CPU_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define VELMORA_CPU_CLONES
#endif

// The bits of `from` read as a `To` of the same size (std::bit_cast, which
// em++ 3.1.6's library lacks).
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}
