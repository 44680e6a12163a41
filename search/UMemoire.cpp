#include "search/UMemoire.h"

#if !__has_include(<memory_resource>)

#include <algorithm>
#include <memory>

namespace torvanel::pmr {

monotonic_buffer_resource::monotonic_buffer_resource(std::size_t tailleInitiale)
    : FTailleSuivante(std::max<std::size_t>(tailleInitiale, 1024)) {}

monotonic_buffer_resource::~monotonic_buffer_resource() {
  while (FDernier != nullptr) {
    TBloc* const precedent = FDernier->Precedent;
    get_default_resource()->deallocate(FDernier, FDernier->Taille, alignof(std::max_align_t));
    FDernier = precedent;
  }
}

void* monotonic_buffer_resource::do_allocate(std::size_t taille, std::size_t alignement) {
  void* libre = FLibre;
  if (FLibre == nullptr || std::align(alignement, taille, libre, FReste) == nullptr) {
    // A new block, large enough for the request whatever its alignment.
    const std::size_t besoin = sizeof(TBloc) + taille + alignement;
    while (FTailleSuivante < besoin) {
      FTailleSuivante *= 2;
    }
    void* memoire = get_default_resource()->allocate(FTailleSuivante, alignof(std::max_align_t));
    FDernier = ::new (memoire) TBloc{FDernier, FTailleSuivante};
    FLibre = static_cast<std::byte*>(memoire) + sizeof(TBloc);
    FReste = FTailleSuivante - sizeof(TBloc);
    FTailleSuivante *= 2;
    libre = FLibre;
    std::align(alignement, taille, libre, FReste);
  }
  FLibre = static_cast<std::byte*>(libre) + taille;
  FReste -= taille;
  return libre;
}

}  // namespace torvanel::pmr

#endif
