// Memory that cannot be had, or a broken precondition in the library, stops
// the module without formatting a message as the library's own would: its
// printf is a quarter of the module, and the page has no console for it.
#include <cstddef>
#include <cstdlib>
#include <string>

void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  __builtin_trap();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
[[noreturn]] void std::__libcpp_verbose_abort(const char* /*format*/, ...) { __builtin_trap(); }
