#pragma once
// A court file for the engine's own tests: one record "10" holding a two-character text and
// the line number, ten characters a line, closed by the trailer "99".

#include "export/engine/layout.h"

namespace lurpa::test {

inline constexpr auto kCamposDeTeste = std::to_array<exporter::Campo>({{"Texto", exporter::Tipo::S, 2}});
inline constexpr exporter::Registro kRegistroDeTeste{"10", kCamposDeTeste};
inline constexpr exporter::Registro kRegistrosDeTeste[] = {kRegistroDeTeste};
inline constexpr exporter::LayoutArquivo kLayoutDeTeste{"AAA", exporter::Entrega::Mensal, 10, kRegistrosDeTeste};
static_assert(kLayoutDeTeste.consistente());

}  // namespace lurpa::test
