// The memory resources the search's tables are drawn from: the standard's <memory_resource>
// where the C++ library has it. The WebAssembly build's library (libc++ 13) has only the earlier
// draft of it, <experimental/memory_resource>, without a monotonic buffer; for that library the
// same names are made here from the draft, with a monotonic buffer of our own.
#pragma once

#if __has_include(<memory_resource>)

#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace torvanel::pmr {

using std::pmr::get_default_resource;
using std::pmr::memory_resource;
using std::pmr::monotonic_buffer_resource;
using std::pmr::polymorphic_allocator;
using std::pmr::unordered_map;
using std::pmr::vector;

}  // namespace torvanel::pmr

#else

#include <cstddef>
#include <experimental/memory_resource>
#include <experimental/unordered_map>
#include <experimental/vector>

namespace torvanel::pmr {

using std::experimental::pmr::get_default_resource;
using std::experimental::pmr::memory_resource;
using std::experimental::pmr::unordered_map;
using std::experimental::pmr::vector;
template <typename T = std::byte>
using polymorphic_allocator = std::experimental::pmr::polymorphic_allocator<T>;

// What the search needs of pmr::monotonic_buffer_resource: blocks taken from the default
// resource, each twice the last, handed out in order and given back all at once on destruction.
class monotonic_buffer_resource : public memory_resource {
 public:
  explicit monotonic_buffer_resource(std::size_t tailleInitiale);
  monotonic_buffer_resource(const monotonic_buffer_resource&) = delete;
  monotonic_buffer_resource& operator=(const monotonic_buffer_resource&) = delete;
  ~monotonic_buffer_resource() override;

 protected:
  void* do_allocate(std::size_t taille, std::size_t alignement) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const memory_resource& autre) const noexcept override { return this == &autre; }

 private:
  // Each block starts with the one taken before it, so that the destructor can walk them.
  struct TBloc {
    TBloc* Precedent;
    std::size_t Taille;
  };
  TBloc* FDernier = nullptr;
  std::byte* FLibre = nullptr;
  std::size_t FReste = 0;
  std::size_t FTailleSuivante;
};

}  // namespace torvanel::pmr

#endif
