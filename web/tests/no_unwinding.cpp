// The calculation's tests, built for WebAssembly under WASI, where the
// library has no unwinding: they throw only on a fault of their own (a row id
// that no paper has), and such a throw ends the run with a message.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" void* __cxa_allocate_exception(std::size_t size) noexcept { return std::malloc(size); }

extern "C" [[noreturn]] void __cxa_throw(void* /*exception*/, void* /*type*/,
                                         void (*/*destructor*/)(void*)) {
  std::fputs("calc_tests.wasm: a test threw, which WebAssembly here cannot unwind\n", stderr);
  std::abort();
}
